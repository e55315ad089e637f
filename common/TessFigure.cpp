/*
 * Turns figures into text of at most three decimals; productText() rounds in whole numbers and
 * leaves values outside its range to text().
 */
#include "TessFigure.h"

#include <cmath>

namespace {

const double kLargestFigure = 1e15;
// Below this a product's millionths are a whole number a double holds exactly
// enough to round to.
const double kLargestExactProduct = 4e9;

QString withoutTrailingZeros(QString strText)
{
    // Needs a decimal point in the text, or "100" would become "1".
    while (strText.endsWith(QLatin1Char('0')))
        strText.chop(1);
    if (strText.endsWith(QLatin1Char('.')))
        strText.chop(1);
    return strText;
}

} // namespace

QString TessFigure::text(double dValue)
{
    // The negated comparison also catches NaN.
    if (!(dValue > 0) || !std::isfinite(dValue) || dValue >= kLargestFigure)
        return QString();
    return withoutTrailingZeros(QString::number(dValue, 'f', 3));
}

QString TessFigure::productText(double dProduct)
{
    if (!(dProduct > 0) || dProduct >= kLargestExactProduct)
        return text(dProduct);
    // 1195.2135 gives 1195213 thousandths and a rest of 500; the odd count goes up, to 1195.214.
    const long long nMillionths = std::llround(dProduct * 1e6);
    long long nThousandths = nMillionths / 1000;
    const long long nRest = nMillionths % 1000;
    if (nRest > 500 || (nRest == 500 && nThousandths % 2 != 0))
        ++nThousandths;
    if (nThousandths == 0)
        return QStringLiteral("0");
    return withoutTrailingZeros(
        QStringLiteral("%1.%2").arg(nThousandths / 1000).arg(nThousandths % 1000, 3, 10, QLatin1Char('0')));
}

#include "TessFigure.h"

#include <cmath>

namespace {

const double kLargestFigure = 1e15;

} // namespace

QString TessFigure::text(double dValue)
{
    if (!(dValue > 0) || !std::isfinite(dValue) || dValue >= kLargestFigure)
        return QString();
    QString strText = QString::number(dValue, 'f', 3);
    while (strText.endsWith(QLatin1Char('0')))
        strText.chop(1);
    if (strText.endsWith(QLatin1Char('.')))
        strText.chop(1);
    return strText;
}

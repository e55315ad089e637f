/*
 * Normalises full-width forms first, so their x and * also become the sign: "100*10" gives
 * "100×10".
 */
#include "DesignationText.h"

#include "TessText.h"

QString DesignationText::searchForm(const QString& strTyped)
{
    QString strText = TessText::normaliseFullWidth(strTyped).trimmed();
    const QChar times(0x00D7);
    for (QChar& c : strText) {
        if (c == QLatin1Char('*') || c == QLatin1Char('x') || c == QLatin1Char('X'))
            c = times;
    }
    return strText;
}

/*
 * Fills a strip by drawing one picture, scaled to a single pixel wide, at each x.
 */
#include "ZColumnPainter.h"

#include <QPainter>
#include <QPixmap>

void ZColumnPainter::drawColumns(QPainter& painter, const QPixmap& column, int nWidth, int nTop, int nHeight)
{
    // A negative nHeight means the picture's own height.
    const int nRows = nHeight < 0 ? column.height() : nHeight;
    for (int x = 0; x < nWidth; ++x)
        painter.drawPixmap(QRect(x, nTop, 1, nRows), column);
}

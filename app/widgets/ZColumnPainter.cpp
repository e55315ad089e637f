#include "ZColumnPainter.h"

#include "TessPixmap.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>

void ZColumnPainter::drawColumns(QPainter& painter, const QPixmap& column, int nWidth, int nTop, int nHeight)
{
    const QSize pictureSize = TessPixmap::logicalSize(column);
    const int nRows = nHeight < 0 ? pictureSize.height() : nHeight;
    if (column.width() == 1 && pictureSize.width() == 1) {
        // A picture of one pixel column stretched across gives every column the
        // same pixels as drawing it into each: one call instead of one a column.
        // (Two device pixels wide, at double density, it would be blended.)
        painter.drawPixmap(QRect(0, nTop, nWidth, nRows), column);
        return;
    }
    for (int x = 0; x < nWidth; ++x)
        painter.drawPixmap(QRect(x, nTop, 1, nRows), column);
}

void ZColumnPainter::drawTitleGround(QPainter& painter, int nWidth, int nHeight)
{
    drawColumns(painter, TessPixmap::load(QStringLiteral(":/Image/Image/顶部条-背景.png")), nWidth);
    painter.setPen(QPen(QColor(QStringLiteral("#BECAD9")), 1));
    painter.drawLine(0, nHeight - 1, nWidth - 1, nHeight - 1);
}

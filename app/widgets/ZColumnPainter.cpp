#include "ZColumnPainter.h"

#include "TessPixmap.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>

void ZColumnPainter::drawColumns(QPainter& painter, const QPixmap& column, int nWidth, int nTop, int nHeight)
{
    const int nRows = nHeight < 0 ? TessPixmap::logicalSize(column).height() : nHeight;
    for (int x = 0; x < nWidth; ++x)
        painter.drawPixmap(QRect(x, nTop, 1, nRows), column);
}

void ZColumnPainter::drawTitleGround(QPainter& painter, int nWidth, int nHeight)
{
    drawColumns(painter, TessPixmap::load(QStringLiteral(":/Image/Image/顶部条-背景.png")), nWidth);
    painter.setPen(QPen(QColor(QStringLiteral("#BECAD9")), 1));
    painter.drawLine(0, nHeight - 1, nWidth - 1, nHeight - 1);
}

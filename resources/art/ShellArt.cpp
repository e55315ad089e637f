// Pictures of the main window's own parts.
#include "ArtItem.h"

#include <QPainter>
#include <QPolygonF>

namespace {

void drawStatusArrow(QPainter& painter, bool bPointsRight)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x63, 0x66, 0x66));
    QPolygonF triangle;
    if (bPointsRight)
        triangle << QPointF(4, 2.5) << QPointF(10, 7) << QPointF(4, 11.5);
    else
        triangle << QPointF(9, 2.5) << QPointF(3, 7) << QPointF(9, 11.5);
    painter.drawPolygon(triangle);
}

const ArtRegistrar arrowRight(QStringLiteral("Image/了解Velora-右.png"), QSize(13, 14),
    [](QPainter& painter) { drawStatusArrow(painter, true); });
const ArtRegistrar arrowLeft(QStringLiteral("Image/了解Velora-左.png"), QSize(13, 14),
    [](QPainter& painter) { drawStatusArrow(painter, false); });

} // namespace

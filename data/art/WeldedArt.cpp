// Pictures of the welded items: the section with its dimension lines, laid out
// so that each input box of WELDMARKINFO sits on its own dimension line.
#include "ArtItem.h"
#include "Drafting.h"

#include <QPainter>
#include <QPolygonF>

using namespace Drafting;

namespace {

QPainterPath weldedHOutline(qreal left, qreal top, qreal width, qreal height, qreal tw, qreal tf)
{
    const qreal right = left + width;
    const qreal bottom = top + height;
    const qreal webLeft = left + (width - tw) / 2;
    const qreal webRight = webLeft + tw;
    QPolygonF polygon;
    polygon << QPointF(left, top) << QPointF(right, top) << QPointF(right, top + tf) << QPointF(webRight, top + tf)
            << QPointF(webRight, bottom - tf) << QPointF(right, bottom - tf) << QPointF(right, bottom)
            << QPointF(left, bottom) << QPointF(left, bottom - tf) << QPointF(webLeft, bottom - tf)
            << QPointF(webLeft, top + tf) << QPointF(left, top + tf);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath weldedBoxOutline(qreal left, qreal top, qreal width, qreal height, qreal tw, qreal tf)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(left, top, width, height));
    path.addRect(QRectF(left + tw, top + tf, width - 2 * tw, height - 2 * tf));
    return path;
}

// The dimensions common to the H and the box: H on the left, B above.
void drawOverallDimensions(QPainter& painter, qreal left, qreal top, qreal width, qreal height)
{
    const qreal right = left + width;
    const qreal bottom = top + height;
    drawExtension(painter, QPointF(left - 4, top), QPointF(92, top));
    drawExtension(painter, QPointF(left - 4, bottom), QPointF(92, bottom));
    drawDimension(painter, QPointF(98, top), QPointF(98, bottom));
    drawExtension(painter, QPointF(left, top - 4), QPointF(left, 44));
    drawExtension(painter, QPointF(right, top - 4), QPointF(right, 44));
    drawDimension(painter, QPointF(left, 52), QPointF(right, 52));
}

const ArtRegistrar weldHIcon(QStringLiteral("images/icons/weld_h.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, weldedHOutline(0, 0, 20, 24, 4, 4)); });

const ArtRegistrar weldHSection(QStringLiteral("images/sections/weld_h.png"), QSize(292, 312), [](QPainter& painter) {
    const qreal left = 110, top = 70, width = 160, height = 210, tw = 14, tf = 16;
    drawSection(painter, weldedHOutline(left, top, width, height, tw, tf));
    drawOverallDimensions(painter, left, top, width, height);
    const qreal webRight = left + (width + tw) / 2;
    // tw: arrows from both sides onto the web.
    drawArrow(painter, QPointF(webRight + 18, 200), QPointF(webRight, 200));
    drawArrow(painter, QPointF(webRight - tw - 18, 200), QPointF(webRight - tw, 200));
    // tf: arrows onto the top flange's upper and lower faces.
    drawArrow(painter, QPointF(left + width - 12, top + tf + 18), QPointF(left + width - 12, top + tf));
    drawArrow(painter, QPointF(left + width - 12, top - 18), QPointF(left + width - 12, top));
});

const ArtRegistrar weldBoxIcon(QStringLiteral("images/icons/weld_box.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, weldedBoxOutline(0, 0, 20, 24, 4, 4)); });

const ArtRegistrar weldBoxSection(QStringLiteral("images/sections/weld_box.png"), QSize(292, 312),
    [](QPainter& painter) {
        const qreal left = 110, top = 70, width = 160, height = 210, tw = 14, tf = 16;
        drawSection(painter, weldedBoxOutline(left, top, width, height, tw, tf));
        drawOverallDimensions(painter, left, top, width, height);
        const qreal right = left + width;
        drawArrow(painter, QPointF(right - tw - 22, 202), QPointF(right - tw, 202));
        drawArrow(painter, QPointF(right + 16, 202), QPointF(right, 202));
        drawArrow(painter, QPointF(140, top + tf + 18), QPointF(140, top + tf));
        drawArrow(painter, QPointF(140, top - 18), QPointF(140, top));
    });

} // namespace

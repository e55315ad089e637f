// Pictures of the rolled profile categories, with the letters of their tables.
#include "ArtItem.h"
#include "Drafting.h"

#include <QPainter>
#include <QPolygonF>

using namespace Drafting;

namespace {

QPainterPath iBeamOutline()
{
    // Flanges taper towards the toes, as the rolled section does.
    QPolygonF polygon;
    polygon << QPointF(86, 56) << QPointF(206, 56) << QPointF(206, 70) << QPointF(153, 80) << QPointF(153, 232)
            << QPointF(206, 242) << QPointF(206, 256) << QPointF(86, 256) << QPointF(86, 242) << QPointF(139, 232)
            << QPointF(139, 80) << QPointF(86, 70);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

QPainterPath channelOutline()
{
    QPolygonF polygon;
    polygon << QPointF(96, 56) << QPointF(196, 56) << QPointF(196, 68) << QPointF(112, 78) << QPointF(112, 234)
            << QPointF(196, 244) << QPointF(196, 256) << QPointF(96, 256);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

void drawProfileLetters(QPainter& painter, qreal left, qreal right, qreal webLeft, qreal webRight)
{
    drawExtension(painter, QPointF(left - 4, 56), QPointF(50, 56));
    drawExtension(painter, QPointF(left - 4, 256), QPointF(50, 256));
    drawDimension(painter, QPointF(56, 56), QPointF(56, 256));
    drawLetter(painter, QPointF(44, 156), QStringLiteral("h"));
    drawExtension(painter, QPointF(left, 52), QPointF(left, 26));
    drawExtension(painter, QPointF(right, 52), QPointF(right, 26));
    drawDimension(painter, QPointF(left, 32), QPointF(right, 32));
    drawLetter(painter, QPointF((left + right) / 2, 20), QStringLiteral("b"));
    drawArrow(painter, QPointF(webLeft - 20, 180), QPointF(webLeft, 180));
    drawArrow(painter, QPointF(webRight + 20, 180), QPointF(webRight, 180));
    drawLetter(painter, QPointF(webRight + 24, 170), QStringLiteral("d"));
    drawArrow(painter, QPointF(right - 20, 90), QPointF(right - 20, 68));
    drawLetter(painter, QPointF(right - 8, 100), QStringLiteral("t"));
}

const ArtRegistrar iBeamIcon(QStringLiteral("images/icons/i_beam.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, iBeamOutline()); });

const ArtRegistrar iBeamSection(QStringLiteral("images/sections/i_beam.png"), QSize(292, 312), [](QPainter& painter) {
    drawSection(painter, iBeamOutline());
    drawProfileLetters(painter, 86, 206, 139, 153);
});

const ArtRegistrar channelIcon(QStringLiteral("images/icons/channel.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, channelOutline()); });

const ArtRegistrar channelSection(QStringLiteral("images/sections/channel.png"), QSize(292, 312),
    [](QPainter& painter) {
        drawSection(painter, channelOutline());
        drawProfileLetters(painter, 96, 196, 96, 112);
    });

} // namespace

// The application icon: a rolled I-section with its tapered flanges on a blue
// tile, drawn on a 256-unit grid and scaled to each size. The PNGs serve the
// window and the desktop's icon theme, the SVG the theme's scalable folder.
#include "ArtItem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kGrid = 256.0;

// The outline of the I-section centred in the grid: flange tips, 1:6 inner
// taper, root fillets and a straight web.
QPainterPath sectionOutline()
{
    const QPointF centre(kGrid / 2, kGrid / 2);
    const qreal halfWidth = 60;
    const qreal halfHeight = 74;
    const qreal tip = 15;
    const qreal halfWeb = 10;
    const qreal fillet = 12;
    const qreal root = tip + (halfWidth - halfWeb - fillet) / 6.0; // flange thickness at the fillet

    QPainterPath path;
    path.moveTo(centre + QPointF(-halfWidth, -halfHeight));
    // One side from flange to flange; the other is the same turned half round.
    for (int s : { 1, -1 }) {
        auto at = [&centre, s](qreal x, qreal y) { return centre + s * QPointF(x, y); };
        path.lineTo(at(halfWidth, -halfHeight));
        path.lineTo(at(halfWidth, -halfHeight + tip));
        path.lineTo(at(halfWeb + fillet, -halfHeight + root));
        path.quadTo(at(halfWeb, -halfHeight + root), at(halfWeb, -halfHeight + root + fillet));
        path.lineTo(at(halfWeb, halfHeight - root - fillet));
        path.quadTo(at(halfWeb, halfHeight - root), at(halfWeb + fillet, halfHeight - root));
        path.lineTo(at(halfWidth, halfHeight - tip));
        path.lineTo(at(halfWidth, halfHeight));
    }
    path.closeSubpath();
    return path;
}

void drawAppIcon(QPainter& painter, int nSize)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(nSize / kGrid, nSize / kGrid);

    // The tile, with the accent blue of the program's tabs.
    const QRectF tile(12, 12, 232, 232);
    QLinearGradient ground(0, tile.top(), 0, tile.bottom());
    ground.setColorAt(0.0, QColor(0x4a, 0x94, 0xe3));
    ground.setColorAt(1.0, QColor(0x1f, 0x5f, 0xaa));
    painter.setPen(QPen(QColor(0x17, 0x4a, 0x86), 4));
    painter.setBrush(ground);
    painter.drawRoundedRect(tile.adjusted(2, 2, -2, -2), 44, 44);

    // A dimension line beside the section, as in the handbook's pictures.
    const QColor dimension(0xff, 0xff, 0xff, 170);
    painter.setPen(QPen(dimension, 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(56, 54), QPointF(56, 202));
    painter.drawLine(QPointF(46, 54), QPointF(66, 54));
    painter.drawLine(QPointF(46, 202), QPointF(66, 202));

    // The steel section: light metal with a darker edge.
    QLinearGradient steel(0, 54, 0, 202);
    steel.setColorAt(0.0, QColor(0xfb, 0xfd, 0xff));
    steel.setColorAt(1.0, QColor(0xc6, 0xd5, 0xe6));
    painter.setPen(QPen(QColor(0x0f, 0x3c, 0x70), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(steel);
    painter.translate(20, 0); // the pair of line and section sits in the middle
    painter.drawPath(sectionOutline());
}

const ArtRegistrar icon48(
    QStringLiteral("Image/tessaly-48.png"), QSize(48, 48), [](QPainter& painter) { drawAppIcon(painter, 48); });
const ArtRegistrar icon64(
    QStringLiteral("Image/tessaly-64.png"), QSize(64, 64), [](QPainter& painter) { drawAppIcon(painter, 64); });
const ArtRegistrar icon128(
    QStringLiteral("Image/tessaly-128.png"), QSize(128, 128), [](QPainter& painter) { drawAppIcon(painter, 128); });
const ArtRegistrar icon256(
    QStringLiteral("Image/tessaly-256.png"), QSize(256, 256), [](QPainter& painter) { drawAppIcon(painter, 256); });
const ArtRegistrar iconScalable(
    QStringLiteral("Image/tessaly.svg"), QSize(256, 256), [](QPainter& painter) { drawAppIcon(painter, 256); });

} // namespace

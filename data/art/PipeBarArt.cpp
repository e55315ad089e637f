// Pictures of the pipe, bar and rebar categories, with the letters of their
// tables.
#include "ArtItem.h"
#include "Drafting.h"
#include "MarkedDrafting.h"

#include <QPainter>
#include <QtMath>

using namespace Drafting;
using namespace MarkedDrafting;

namespace {

// D above the circle, with a centre cross.
void drawDiameter(QPainter& painter, const QPointF& c, qreal radius, qreal y, const QString& strLetter)
{
    // The extension lines rise from just above the centre level at the circle's left and right
    // extremes, so y must lie above the circle. For the pipe, centre (146, 170) and radius 105,
    // they stand at x = 41 and 251.
    drawExtension(painter, QPointF(c.x() - radius, c.y() - 4), QPointF(c.x() - radius, y - 6));
    drawExtension(painter, QPointF(c.x() + radius, c.y() - 4), QPointF(c.x() + radius, y - 6));
    drawDimension(painter, QPointF(c.x() - radius, y), QPointF(c.x() + radius, y));
    drawLetter(painter, QPointF(c.x(), y - 11), strLetter);
    // Both axes overshoot the circle by 8 pixels. They are drawn over the fill, so callers draw
    // the section first.
    drawCentreLine(painter, QPointF(c.x() - radius - 8, c.y()), QPointF(c.x() + radius + 8, c.y()));
    drawCentreLine(painter, QPointF(c.x(), c.y() - radius - 8), QPointF(c.x(), c.y() + radius + 8));
}

// The wall at the bottom of a ring: arrows onto both faces, letter beside.
void drawWall(QPainter& painter, const QPointF& c, qreal radius, qreal t, const QString& strLetter)
{
    const qreal x = c.x() + 40;
    // At 40 pixels beside the centre a circle of radius R lies sqrt(R² - 40²) below it. With
    // radius 105 and t = 16 the outer face is 97.1 and the inner 79.5 below the centre. The inner
    // radius must be at least 40, or the root has no real value.
    const qreal outer = c.y() + qSqrt(radius * radius - 40 * 40);
    const qreal inner = c.y() + qSqrt((radius - t) * (radius - t) - 40 * 40);
    drawArrow(painter, QPointF(x, inner - 24), QPointF(x, inner));
    drawArrow(painter, QPointF(x, outer + 22), QPointF(x, outer));
    drawLetter(painter, QPointF(x + 14, inner - 18), strLetter);
}

// The section and seam go down first, since the dimensions, axes and wall arrows have to lie on
// top of the steel. The radius 105 and wall 16 are repeated in the calls below and must be changed
// together.
void drawPipe(QPainter& painter, const QString& strWall, bool bSeam)
{
    const QPointF c(146, 170);
    drawSection(painter, ringPath(c, 105, 16));
    if (bSeam) {
        // The weld seam of a pipe formed from strip.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kOutline, 1.5));
        painter.setBrush(kOutline);
        const qreal top = c.y() - 105;
        // A wedge through the 16 pixel wall: 10 wide and 2 above the outer face, narrowing to 3
        // wide at the inner face.
        painter.drawPolygon(QPolygonF({ QPointF(c.x() - 5, top - 2), QPointF(c.x() + 5, top - 2),
            QPointF(c.x() + 1.5, top + 16), QPointF(c.x() - 1.5, top + 16) }));
        painter.restore();
    }
    drawDiameter(painter, c, 105, 36, QStringLiteral("D"));
    drawWall(painter, c, 105, 16, strWall);
}

// Constructing the registrar only appends the item to artItems(); the lambda draws when the stored
// function is called. The 128 x 32 canvas holds the four 32 pixel frames of drawIconStrip.
const ArtRegistrar seamlessIcon(QStringLiteral("images/icons/pipe_seamless.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, ringPath(QPointF(12, 12), 12, 3)); });

const ArtRegistrar seamlessSection(QStringLiteral("images/sections/pipe_seamless.png"), QSize(292, 312),
    [](QPainter& painter) { drawPipe(painter, QStringLiteral("S"), false); });

QPainterPath weldedPipeIcon()
{
    QPainterPath path = ringPath(QPointF(12, 12), 12, 3);
    // The path keeps the odd-even rule of ringPath, so this rectangle, lying over the 3 thick wall
    // at the top, turns that piece of wall into a gap that marks the seam.
    path.addRect(QRectF(11, 0, 2, 3));
    return path;
}

const ArtRegistrar weldedIcon(QStringLiteral("images/icons/pipe_welded.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, weldedPipeIcon()); });

const ArtRegistrar weldedSection(QStringLiteral("images/sections/pipe_welded.png"), QSize(292, 312),
    [](QPainter& painter) { drawPipe(painter, QStringLiteral("t"), true); });

QPainterPath roundSquareAndFlat()
{
    // The three shapes do not overlap, so the fill rule does not matter. Together they measure 26
    // x 22, and the width sets the icon's scale.
    QPainterPath path = circlePath(QPointF(6, 6), 6);
    path.addRect(QRectF(14, 0, 12, 12));
    path.addRect(QRectF(0, 16, 26, 6));
    return path;
}

const ArtRegistrar barIcon(QStringLiteral("images/icons/bar_round_square.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, roundSquareAndFlat()); });

// Round and square bars above, the flat bar (b wide, t thick) below.
const ArtRegistrar barSection(
    QStringLiteral("images/sections/bar_round_square.png"), QSize(292, 312), [](QPainter& painter) {
        // Centre y 112 and radius 46 make the circle span 66 to 158, level with the square beside
        // it.
        const QPointF round(76, 112);
        drawCutSection(painter, circlePath(round, 46));
        drawDiameter(painter, round, 46, 42, QStringLiteral("d"));
        const QRectF square(176, 66, 92, 92);
        drawCutSection(
            painter, polygonPath({ square.topLeft(), square.topRight(), square.bottomRight(), square.bottomLeft() }));
        // The heights 36, 42 and 31 match what drawDiameter derives from y = 42 (y - 6, y and y -
        // 11), so the letters a and d stand in one row.
        drawExtension(painter, QPointF(square.left(), square.top() - 4), QPointF(square.left(), 36));
        drawExtension(painter, QPointF(square.right(), square.top() - 4), QPointF(square.right(), 36));
        drawDimension(painter, QPointF(square.left(), 42), QPointF(square.right(), 42));
        drawLetter(painter, QPointF(square.center().x(), 31), QStringLiteral("a"));
        drawNote(painter, QRectF(0, 170, 146, 18), QStringLiteral("圆钢"));
        drawNote(painter, QRectF(146, 170, 146, 18), QStringLiteral("方钢"));

        const QRectF flat(40, 204, 196, 34);
        drawCutSection(
            painter, polygonPath({ flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft() }));
        // The width is dimensioned below the bar and the thickness to its right, which leaves the
        // space above free for the two notes.
        drawExtension(painter, QPointF(flat.left(), flat.bottom() + 4), QPointF(flat.left(), flat.bottom() + 24));
        drawExtension(painter, QPointF(flat.right(), flat.bottom() + 4), QPointF(flat.right(), flat.bottom() + 24));
        drawDimension(painter, QPointF(flat.left(), flat.bottom() + 18), QPointF(flat.right(), flat.bottom() + 18));
        drawLetter(painter, QPointF(flat.center().x(), flat.bottom() + 30), QStringLiteral("b"));
        drawExtension(painter, QPointF(flat.right() + 4, flat.top()), QPointF(flat.right() + 30, flat.top()));
        drawExtension(painter, QPointF(flat.right() + 4, flat.bottom()), QPointF(flat.right() + 30, flat.bottom()));
        drawDimension(painter, QPointF(flat.right() + 24, flat.top()), QPointF(flat.right() + 24, flat.bottom()));
        drawLetter(painter, QPointF(flat.right() + 38, flat.center().y()), QStringLiteral("t"));
        drawNote(painter, QRectF(0, 288, 292, 18), QStringLiteral("扁钢"));
    });

// A ribbed bar's section: the core circle with two longitudinal ribs.
QPainterPath ribbedSection(const QPointF& c, qreal radius)
{
    // Each rib is an ellipse centred on the circle's edge, so about half of it projects. For
    // radius 62 it is 7.4 by 27.9 in half axes.
    const qreal rib = radius * 0.12;
    QPainterPath ribs;
    ribs.addEllipse(QPointF(c.x() - radius, c.y()), rib, radius * 0.45);
    ribs.addEllipse(QPointF(c.x() + radius, c.y()), rib, radius * 0.45);
    // Uniting the shapes removes the edges inside the steel, which would otherwise be stroked as
    // lines across the section.
    return circlePath(c, radius).united(ribs);
}

const ArtRegistrar rebarIcon(QStringLiteral("images/icons/rebar.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, ribbedSection(QPointF(12, 12), 10)); });

const ArtRegistrar rebarSection(QStringLiteral("images/sections/rebar.png"), QSize(292, 312), [](QPainter& painter) {
    const QPointF c(146, 120);
    drawCutSection(painter, ribbedSection(c, 62));
    // The radius passed is that of the core circle, so d is measured without the ribs.
    drawDiameter(painter, c, 62, 34, QStringLiteral("d"));
    // A length of ribbed bar below the section.
    const QRectF bar(30, 228, 232, 30);
    QPainterPath length;
    length.addRect(bar);
    // The ribs start at x = 42 and step by 22 up to 240, ten in all; the last one reaches 253,
    // inside the bar's end at 262.
    for (qreal x = bar.left() + 12; x < bar.right() - 8; x += 22) {
        QPainterPath rib;
        rib.addPolygon(QPolygonF({ QPointF(x, bar.top() - 4), QPointF(x + 7, bar.top() - 4),
            QPointF(x + 13, bar.bottom() + 4), QPointF(x + 6, bar.bottom() + 4) }));
        // Merged into the bar, a rib shows only as the bumps 4 pixels above and below it, because
        // its edges across the bar vanish.
        length = length.united(rib);
    }
    drawSection(painter, length);
    drawNote(painter, QRectF(0, 272, 292, 18), QStringLiteral("d为公称直径"));
});

} // namespace

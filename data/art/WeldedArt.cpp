// Pictures of the welded items: the section with its dimension lines, laid out
// so that each input box of WELDMARKINFO (10-welded.sql) sits in the gap of its
// own dimension line or at the tail of its own arrow. The box positions below
// are those of WELDMARKINFO.
#include "ArtItem.h"
#include "Drafting.h"
#include "MarkedDrafting.h"

#include <QPainter>
#include <QVector>

using namespace Drafting;
using namespace MarkedDrafting;

namespace {

// H on the left: a vertical dimension at x 40 from top to bottom with its box
// in the gap, extension lines from the outline's left edge at the two ends.
void drawHeightOnLeft(QPainter& painter, qreal top, qreal bottom, qreal topLeft, qreal bottomLeft, int boxY)
{
    // Extension lines start 4 px clear of the outline and end at x 34, 6 px past the dimension
    // line. The two left edges are separate because the top and bottom of a section may differ in
    // width.
    drawExtension(painter, QPointF(topLeft - 4, top), QPointF(34, top));
    drawExtension(painter, QPointF(bottomLeft - 4, bottom), QPointF(34, bottom));
    // The callers pass a boxY 12 above the middle of the span: 50 to 290 has its middle at 170, so
    // boxY is 158. When top or bottom moves, boxY has to move with it or the box leaves the gap.
    drawDimensionThrough(painter, QPointF(40, top), QPointF(40, bottom), markBox(30, boxY, true));
}

// A width dimension at height y between left and right, with extension lines
// from the outline at fromY and the box centred in the gap.
void drawWidth(QPainter& painter, qreal left, qreal right, qreal fromY, qreal y, const QRectF& box)
{
    // The side follows from comparing y with fromY. A line at 20 above an outline at 50 gets
    // extensions from 46 to 14; one at 292 below an edge at 262 gets them from 266 to 298.
    const qreal beyond = y < fromY ? y - 6 : y + 6;
    const qreal start = y < fromY ? fromY - 4 : fromY + 4;
    drawExtension(painter, QPointF(left, start), QPointF(left, beyond));
    drawExtension(painter, QPointF(right, start), QPointF(right, beyond));
    // The box is not derived from the span. Callers place it 10 left of and 12 above the line's
    // middle, as (170, 8) for a line from 100 to 260 at height 20.
    drawDimensionThrough(painter, QPointF(left, y), QPointF(right, y), box);
}

// A plate thickness between two horizontal faces at x: arrows from outside
// onto both faces, the lower (or upper) arrow's tail at the box.
void drawThicknessVertical(
    QPainter& painter, qreal x, qreal upperFace, qreal lowerFace, qreal upperTail, qreal lowerTail)
{
    // The tail has to lie outside its face for the arrow to point inwards: upperTail above
    // upperFace, lowerTail below lowerFace. Faces 50 and 66 with tails 34 and 100 give one arrow
    // down and one up.
    drawArrow(painter, QPointF(x, upperTail), QPointF(x, upperFace));
    drawArrow(painter, QPointF(x, lowerTail), QPointF(x, lowerFace));
}

// A plate thickness between two vertical faces at y.
void drawThicknessHorizontal(
    QPainter& painter, qreal y, qreal leftFace, qreal rightFace, qreal leftTail, qreal rightTail)
{
    // The same rule sideways: leftTail is less than leftFace and rightTail greater than rightFace,
    // as 149 and 211 around a web from 173 to 187.
    drawArrow(painter, QPointF(leftTail, y), QPointF(leftFace, y));
    drawArrow(painter, QPointF(rightTail, y), QPointF(rightFace, y));
}

// An I-shaped outline: flanges (left, width, thickness) at top and bottom,
// web of thickness tw centred on webCentre.
QPainterPath weldedHOutline(qreal top, qreal bottom, qreal webCentre, qreal tw, qreal topLeft, qreal topRight, qreal t1,
    qreal bottomLeft, qreal bottomRight, qreal t2)
{
    // The web is placed by its own centre, not from the flanges, so flanges of unequal width work
    // as long as both are wide enough to cover it. Centre 180 and tw 14 give faces at 173 and 187.
    const qreal wl = webCentre - tw / 2;
    const qreal wr = webCentre + tw / 2;
    // Twelve corners, clockwise on the screen from the top left. The flanges take their thickness
    // inwards from top and bottom, so the overall height stays bottom - top.
    return polygonPath({ { topLeft, top }, { topRight, top }, { topRight, top + t1 }, { wr, top + t1 },
        { wr, bottom - t2 }, { bottomRight, bottom - t2 }, { bottomRight, bottom }, { bottomLeft, bottom },
        { bottomLeft, bottom - t2 }, { wl, bottom - t2 }, { wl, top + t1 }, { topLeft, top + t1 } });
}

QPainterPath weldedTOutline(qreal top, qreal bottom, qreal left, qreal right, qreal tf, qreal tw)
{
    // The web is centred between left and right: 100, 260 and tw 14 give 173 and 187. Mind the
    // argument order, tf before tw, which is the reverse of weldedHOutline.
    const qreal wl = (left + right - tw) / 2;
    const qreal wr = wl + tw;
    return polygonPath({ { left, top }, { right, top }, { right, top + tf }, { wr, top + tf }, { wr, bottom },
        { wl, bottom }, { wl, top + tf }, { left, top + tf } });
}

QPainterPath weldedBoxOutline(qreal left, qreal top, qreal right, qreal bottom, qreal tw, qreal tf)
{
    QPainterPath path;
    // The inner rectangle lies inside the outer one, so its area is enclosed twice and the
    // odd-even rule leaves it hollow.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(left, top, right - left, bottom - top));
    // Walls are taken off both sides, so 2 * tw must stay below the width and 2 * tf below the
    // height. The section picture's 160 x 240 box with 14 and 16 leaves a hollow of 132 x 208.
    path.addRect(QRectF(left + tw, top + tf, right - left - 2 * tw, bottom - top - 2 * tf));
    return path;
}

// Two welded H-sections crossed: overall H both ways, four flanges B x tf.
// One arm (flange and half web) is walked clockwise and turned three times.
QPainterPath weldedCrossOutline(const QPointF& c, qreal h, qreal b, qreal tw, qreal tf)
{
    const qreal e = h / 2;
    const qreal f = b / 2;
    const qreal w = tw / 2;
    // The upper arm relative to the centre, starting at the web's left side under the flange and
    // ending in the corner where the web meets that of the right arm. The left corner is missing
    // here because the last turned arm supplies it.
    const QVector<QPointF> arm = { { -w, -(e - tf) }, { -f, -(e - tf) }, { -f, -e }, { f, -e }, { f, -(e - tf) },
        { w, -(e - tf) }, { w, -w } };
    QVector<QPointF> points;
    // For the flanges of neighbouring arms to stay apart, b / 2 must be less than h / 2 - tf; the
    // section picture has 55 against 88.
    for (int turn = 0; turn < 4; ++turn) {
        for (QPointF point : arm) {
            // Each pass is a quarter turn, clockwise because y points down: (0, -1), up, becomes
            // (1, 0), right. The loop variable is a copy, so arm keeps its unturned points for the
            // next turn.
            for (int k = 0; k < turn; ++k)
                point = QPointF(-point.y(), point.x());
            points << c + point;
        }
    }
    // Four arms of seven points join without extra corners: the first ends at (w, -w) and the
    // second starts at (e - tf, -w), along the upper side of the right web.
    return polygonPath(points);
}

// Nothing refers to these registrar objects by name; constructing them at start-up is what passes
// on the path, size and painting function. The icon outlines are given in a space 24 high.
const ArtRegistrar weldHIcon(QStringLiteral("images/icons/weld_h.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, weldedHOutline(0, 24, 10, 4, 0, 20, 4, 0, 20, 4)); });

const ArtRegistrar weldHSection(QStringLiteral("images/sections/weld_h.png"), QSize(292, 312), [](QPainter& painter) {
    const qreal top = 50, bottom = 290, left = 100, right = 260, tw = 14, tf = 16;
    drawSection(painter, weldedHOutline(top, bottom, 180, tw, left, right, tf, left, right, tf));
    drawHeightOnLeft(painter, top, bottom, left, left, 158);
    drawWidth(painter, left, right, top, 20, markBox(170, 8, true));
    // 173 and 187 repeat the web faces that weldedHOutline derives from centre 180 and tw 14, so a
    // change to either must be made here too.
    drawThicknessHorizontal(painter, 210, 173, 187, 149, 211);
    // At x 240 the arrows meet the flange to the right of the web, where the space below it is
    // free for the lower tail.
    drawThicknessVertical(painter, 240, top, top + tf, 34, 100);
});

const ArtRegistrar weldHUnequalIcon(QStringLiteral("images/icons/weld_h_unequal.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, weldedHOutline(0, 24, 11, 4, 4, 18, 3, 0, 22, 5)); });

const ArtRegistrar weldHUnequalSection(
    QStringLiteral("images/sections/weld_h_unequal.png"), QSize(292, 312), [](QPainter& painter) {
        // The bottom is higher than in the equal-flanged picture to leave room for the second
        // width dimension, whose extension lines reach y 298 of 312.
        const qreal top = 50, bottom = 262, tw = 14, t1 = 14, t2 = 18;
        drawSection(painter, weldedHOutline(top, bottom, 180, tw, 120, 240, t1, 95, 265, t2));
        // Each end starts from its own flange's left edge, 120 above and 95 below.
        drawHeightOnLeft(painter, top, bottom, 120, 95, 144);
        drawWidth(painter, 120, 240, top, 20, markBox(170, 8, true));
        drawWidth(painter, 95, 265, bottom, 292, markBox(170, 280, true));
        drawThicknessVertical(painter, 232, top, top + t1, 34, 92);
        // x 250 lies beyond the top flange, which ends at 240, but still over the bottom one,
        // which ends at 265. The faces are 244 and 262.
        drawThicknessVertical(painter, 250, bottom - t2, bottom, 221, 277);
        drawThicknessHorizontal(painter, 150, 173, 187, 149, 211);
    });

const ArtRegistrar weldTIcon(QStringLiteral("images/icons/weld_t.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, weldedTOutline(0, 24, 0, 22, 5, 5)); });

const ArtRegistrar weldTSection(QStringLiteral("images/sections/weld_t.png"), QSize(292, 312), [](QPainter& painter) {
    const qreal top = 50, bottom = 280, left = 100, right = 260, tw = 14, tf = 16;
    drawSection(painter, weldedTOutline(top, bottom, left, right, tf, tw));
    // A T has no bottom flange, so the lower extension line starts from the web's left face, 173,
    // rather than from left.
    drawHeightOnLeft(painter, top, bottom, left, 173, 153);
    drawWidth(painter, left, right, top, 20, markBox(170, 8, true));
    drawThicknessHorizontal(painter, 210, 173, 187, 149, 211);
    drawThicknessVertical(painter, 240, top, top + tf, 34, 100);
});

const ArtRegistrar weldBoxIcon(QStringLiteral("images/icons/weld_box.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, weldedBoxOutline(0, 0, 20, 24, 4, 4)); });

const ArtRegistrar weldBoxSection(
    QStringLiteral("images/sections/weld_box.png"), QSize(292, 312), [](QPainter& painter) {
        const qreal left = 100, top = 50, right = 260, bottom = 290, tw = 14, tf = 16;
        drawSection(painter, weldedBoxOutline(left, top, right, bottom, tw, tf));
        drawHeightOnLeft(painter, top, bottom, left, left, 158);
        drawWidth(painter, left, right, top, 20, markBox(170, 8, true));
        // Measures the right wall, 246 to 260; the left arrow's tail at 221 lies in the hollow.
        drawThicknessHorizontal(painter, 200, right - tw, right, 221, 284);
        // The upper tail at 38 stays below the width line at 20, and the lower one at 92 is inside
        // the hollow.
        drawThicknessVertical(painter, 160, top, top + tf, 38, 92);
    });

const ArtRegistrar weldCrossIcon(QStringLiteral("images/icons/weld_cross.png"), QSize(128, 32),
    [](QPainter& painter) { drawIconStrip(painter, weldedCrossOutline(QPointF(12, 12), 24, 14, 3, 3)); });

const ArtRegistrar weldCrossSection(
    QStringLiteral("images/sections/weld_cross.png"), QSize(292, 312), [](QPainter& painter) {
        const QPointF c(180, 170);
        const qreal h = 200, b = 110, tw = 12, tf = 12;
        drawSection(painter, weldedCrossOutline(c, h, b, tw, tf));
        // The height is that of the vertical section, 70 to 270, so the extensions start at its
        // flange edge, x 125. The side flange reaches out to x 80, still clear of the dimension
        // line at 40.
        drawHeightOnLeft(painter, c.y() - h / 2, c.y() + h / 2, c.x() - b / 2, c.x() - b / 2, 158);
        drawWidth(painter, c.x() - b / 2, c.x() + b / 2, c.y() - h / 2, 20, markBox(170, 8, true));
        drawThicknessVertical(painter, 227, c.y() - h / 2, c.y() - h / 2 + tf, 50, 104);
        // y 240 falls between the side flanges, which end at 225, and the bottom flange, which
        // begins at 258, so the arrows meet bare web.
        drawThicknessHorizontal(painter, 240, c.x() - tw / 2, c.x() + tw / 2, 150, 211);
    });

// Round sections: D above, the wall at the bottom with its box inside.
void drawDiameterAbove(QPainter& painter, const QPointF& c, qreal radius)
{
    // The extension lines rise from the circle's widest points at the centre's height. The box
    // position is fixed, so c.x() has to be 175 for it to sit in the middle.
    drawWidth(painter, c.x() - radius, c.x() + radius, c.y(), 30, markBox(165, 18, true));
    drawCentreLine(painter, QPointF(c.x() - radius - 8, c.y()), QPointF(c.x() + radius + 8, c.y()));
    // Kept to 16 px each way, so that it ends above the wall box: at 186 for the pipe, whose box
    // is at 212.
    drawCentreLine(painter, QPointF(c.x(), c.y() - 16), QPointF(c.x(), c.y() + 16));
}

void drawWallBelow(QPainter& painter, const QPointF& c, qreal radius, qreal t, int boxY)
{
    // The inner arrow starts 25 below boxY, the outer one 22 outside the circle. For the pipe the
    // faces are 256 and 270 and the tails 237 and 292.
    drawThicknessVertical(painter, c.x(), c.y() + radius - t, c.y() + radius, boxY + 25, c.y() + radius + 22);
}

const ArtRegistrar weldPipeIcon(QStringLiteral("images/icons/weld_pipe.png"), QSize(128, 32), [](QPainter& painter) {
    QPainterPath pipe = ringPath(QPointF(12, 12), 12, 3.5);
    // A bar across the wall at the top marks the seam; its height repeats the wall thickness 3.5.
    pipe.addRect(QRectF(11, 0, 2, 3.5));
    drawIconStrip(painter, pipe);
});

const ArtRegistrar weldPipeSection(
    QStringLiteral("images/sections/weld_pipe.png"), QSize(292, 312), [](QPainter& painter) {
        const QPointF c(175, 170);
        drawSection(painter, ringPath(c, 100, 14));
        // The longitudinal seam of a pipe rolled from plate.
        drawExtension(painter, QPointF(c.x(), c.y() - 100), QPointF(c.x(), c.y() - 86));
        drawDiameterAbove(painter, c, 100);
        drawWallBelow(painter, c, 100, 14, 212);
    });

// Shared by both ball pictures, and defined above them because objects at namespace scope are
// initialised in file order.
const QString kBallNote1 = QStringLiteral("面积：过球心的截面(cm²)");
const QString kBallNote2 = QStringLiteral("重量：每个球(kg)　表面积：每个球的外表面(m²)");

const ArtRegistrar weldBallIcon(QStringLiteral("images/icons/weld_ball.png"), QSize(128, 32), [](QPainter& painter) {
    // A shell with its equator seam, so the ball does not read as a pipe.
    QPainterPath ball = ringPath(QPointF(12, 12), 12, 2.5);
    // Both ellipses are as wide as the inner radius, 12 - 2.5 = 9.5, and differ in height alone,
    // so they bound a band that narrows towards the wall.
    ball.addEllipse(QPointF(12, 12), 9.5, 3.5);
    ball.addEllipse(QPointF(12, 12), 9.5, 2.2);
    drawIconStrip(painter, ball);
});

const ArtRegistrar weldBallSection(
    QStringLiteral("images/sections/weld_ball.png"), QSize(292, 312), [](QPainter& painter) {
        // Higher and smaller than the pipe to make room for the notes: the wall arrow's outer tail
        // ends at 274, and the first note starts at 276.
        const QPointF c(175, 160);
        drawCutSection(painter, ringPath(c, 92, 14));
        drawDiameterAbove(painter, c, 92);
        drawWallBelow(painter, c, 92, 14, 202);
        drawNote(painter, QRectF(0, 276, 292, 16), kBallNote1);
        drawNote(painter, QRectF(0, 293, 292, 16), kBallNote2);
    });

const ArtRegistrar boltBallIcon(QStringLiteral("images/icons/bolt_ball.png"), QSize(128, 32), [](QPainter& painter) {
    QPainterPath ball = circlePath(QPointF(12, 12), 12);
    ball.setFillRule(Qt::OddEvenFill);
    // The odd-even rule turns the small circle into a hole.
    ball.addEllipse(QPointF(12, 12), 3, 3);
    drawIconStrip(painter, ball);
});

const ArtRegistrar boltBallSection(
    QStringLiteral("images/sections/bolt_ball.png"), QSize(292, 312), [](QPainter& painter) {
        const QPointF c(175, 160);
        drawCutSection(painter, circlePath(c, 92));
        drawDiameterAbove(painter, c, 92);
        // There is no wall arrow below a solid ball, which ends at 252, so a third note line fits
        // at 260.
        drawNote(painter, QRectF(0, 260, 292, 16), QStringLiteral("按实心球计算，不扣螺孔"));
        drawNote(painter, QRectF(0, 276, 292, 16), kBallNote1);
        drawNote(painter, QRectF(0, 293, 292, 16), kBallNote2);
    });

const ArtRegistrar weldPlateIcon(QStringLiteral("images/icons/weld_plate.png"), QSize(128, 32), [](QPainter& painter) {
    drawIconStrip(painter, polygonPath({ { 0, 9 }, { 24, 9 }, { 24, 15 }, { 0, 15 } }));
});

const ArtRegistrar weldPlateSection(
    QStringLiteral("images/sections/weld_plate.png"), QSize(292, 312), [](QPainter& painter) {
        const qreal left = 40, right = 240, top = 145, bottom = 175;
        drawSection(painter, polygonPath({ { left, top }, { right, top }, { right, bottom }, { left, bottom } }));
        drawWidth(painter, left, right, top, 110, markBox(130, 98, true));
        // The thickness arrows stand at x 252, beyond the plate's end at 240, so these lines carry
        // its two faces out to them.
        drawExtension(painter, QPointF(right + 4, top), QPointF(268, top));
        drawExtension(painter, QPointF(right + 4, bottom), QPointF(268, bottom));
        drawThicknessVertical(painter, 252, top, bottom, 125, 212);
        drawNote(painter, QRectF(0, 260, 292, 16), QStringLiteral("重量、表面积按宽B的板条每米长计算"));
    });

} // namespace

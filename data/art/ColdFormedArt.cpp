// Pictures of the cold-formed categories: the hollow sections with their
// rounded corners, and the lipped C and Z with their bends and lips, each
// with the letters of its table.
#include "ArtItem.h"
#include "Drafting.h"
#include "MarkedDrafting.h"
#include "RolledOutline.h"
#include "ScreenOutline.h"

#include <QPainter>
#include <QRectF>

using namespace Drafting;
using namespace MarkedDrafting;

namespace {

const QSize kIconStrip(128, 32);
const QSize kSectionSize(292, 312);

// A hollow section: rounded rectangle of outer radius r with its wall t (inner radius r - t), as two
// contours filled even-odd (the checks' one outline crosses the wall, which a picture would show).
QPainterPath hollowPath(const QRectF& outer, qreal t, qreal r)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRoundedRect(outer, r, r);
    path.addRoundedRect(outer.adjusted(t, t, -t, -t), r - t, r - t);
    return path;
}

// A lipped C on screen: web back on x = left, flanges of width b to the right, lips c long, inner bend
// radius r.
struct LippedC
{
    qreal left = 0, top = 0, h = 0, b = 0, c = 0, t = 0, r = 0;
    QPainterPath path() const
    {
        return ScreenOutline(
            RolledOutline::lippedC(h, b, c, t, r, ScreenOutline::kArcSteps), QPointF(left, top + h / 2))
            .path;
    }
};

// A lipped Z on screen: web centred on x = web, top flange to the right and bottom flange to the left, each b
// wide from the far face of the web to the outer face of its lip.
struct LippedZ
{
    qreal web = 0, top = 0, h = 0, b = 0, c = 0, t = 0, r = 0;
    QPainterPath path() const
    {
        return ScreenOutline(RolledOutline::lippedZ(h, b, c, t, r, ScreenOutline::kArcSteps), QPointF(web, top + h / 2))
            .path;
    }
};

// A leader onto a rounded corner at 45 degrees: from outside onto the outer arc of a convex corner.
void drawCornerRadius(
    QPainter& painter, const QPointF& centre, qreal radius, qreal dx, qreal dy, qreal length, const QString& strLetter)
{
    const qreal s = 0.70710678;
    const QPointF tip(centre.x() + dx * radius * s, centre.y() + dy * radius * s);
    const QPointF tail(tip.x() + dx * length * s, tip.y() + dy * length * s);
    drawArrow(painter, tail, tip);
    drawLetter(painter, QPointF(tail.x() + dx * 8, tail.y() + dy * 8), strLetter);
}

// A dash-dot axis with its letter beyond the end b.
void drawAxisLine(
    QPainter& painter, const QPointF& a, const QPointF& b, const QString& strLetter, const QPointF& letter)
{
    drawCentreLine(painter, a, b);
    drawLetter(painter, letter, strLetter);
}

// An overall dimension between two parallel faces, with its extension lines and letter.
void drawVertical(QPainter& painter, qreal x, qreal top, qreal bottom, qreal fromX, const QString& strLetter)
{
    const qreal side = x < fromX ? -1 : 1;
    drawExtension(painter, QPointF(fromX + side * 4, top), QPointF(x + side * 6, top));
    drawExtension(painter, QPointF(fromX + side * 4, bottom), QPointF(x + side * 6, bottom));
    drawDimension(painter, QPointF(x, top), QPointF(x, bottom));
    drawLetter(painter, QPointF(x + side * 11, (top + bottom) / 2), strLetter);
}

void drawHorizontal(QPainter& painter, qreal y, qreal left, qreal right, qreal fromY, const QString& strLetter)
{
    const qreal side = y < fromY ? -1 : 1;
    drawExtension(painter, QPointF(left, fromY + side * 4), QPointF(left, y + side * 6));
    drawExtension(painter, QPointF(right, fromY + side * 4), QPointF(right, y + side * 6));
    drawDimension(painter, QPointF(left, y), QPointF(right, y));
    drawLetter(painter, QPointF((left + right) / 2, y + side * 11), strLetter);
}

// ---------------------------------------------------------------- hollow sections
const ArtRegistrar hollowIcon(QStringLiteral("images/icons/cold_hollow.png"), kIconStrip,
    [](QPainter& painter) { drawIconStrip(painter, hollowPath(QRectF(0, 3, 24, 18), 3.2, 5.5)); });

const ArtRegistrar hollowSection(
    QStringLiteral("images/sections/cold_hollow.png"), kSectionSize, [](QPainter& painter) {
        // Drawn as a 200 x 150 x 8 tube (1 px = 1.3 mm, wall thickened for legibility), outer radius 2t.
        const QRectF outer(96, 62, 140, 190);
        const qreal t = 12, r = 24;
        const QPointF centre = outer.center();
        drawAxisLine(painter, QPointF(outer.left() - 16, centre.y()), QPointF(outer.right() + 16, centre.y()),
            QStringLiteral("x"), QPointF(outer.right() + 26, centre.y()));
        drawAxisLine(painter, QPointF(centre.x(), outer.top() - 14), QPointF(centre.x(), outer.bottom() + 14),
            QStringLiteral("y"), QPointF(centre.x() + 10, outer.bottom() + 24));
        drawSection(painter, hollowPath(outer, t, r));

        drawVertical(painter, 48, outer.top(), outer.bottom(), outer.left(), QStringLiteral("H"));
        drawHorizontal(painter, 34, outer.left(), outer.right(), outer.top(), QStringLiteral("B"));
        // wall thickness on the right wall, below the axis
        const qreal wallY = centre.y() + 46;
        drawArrow(painter, QPointF(outer.right() - t - 22, wallY), QPointF(outer.right() - t, wallY));
        drawArrow(painter, QPointF(outer.right() + 22, wallY), QPointF(outer.right(), wallY));
        drawLetter(painter, QPointF(outer.right() + 20, wallY - 12), QStringLiteral("t"));
        // outer corner radius, upper right
        drawCornerRadius(painter, QPointF(outer.right() - r, outer.top() + r), r, 1, -1, 18, QStringLiteral("R"));
        drawNote(painter, QRectF(0, 282, 292, 18), QStringLiteral("方管 H = B；R = 2t～3t"));
    });

// ---------------------------------------------------------------- lipped C and Z
// The picture's C and Z: left (web), top, H, B, C, t, r in pixels, with r = 2t as in the tables.
const LippedC kPictureC { 58, 64, 186, 60, 38, 8, 16 };
const LippedZ kPictureZ { 228, 64, 186, 54, 38, 8, 16 };

QPainterPath openIcon()
{
    QPainterPath path = LippedC { 0, 0, 20, 9, 4, 2, 1.2 }.path();
    path.addPath(LippedZ { 20, 0, 20, 9, 4, 2, 1.2 }.path());
    return path;
}

const ArtRegistrar openIconArt(QStringLiteral("images/icons/cold_open.png"), kIconStrip,
    [](QPainter& painter) { drawIconStrip(painter, openIcon()); });

const ArtRegistrar openSection(QStringLiteral("images/sections/cold_open.png"), kSectionSize, [](QPainter& painter) {
    const LippedC& c = kPictureC;
    const LippedZ& z = kPictureZ;
    const qreal mid = c.top + c.h / 2, bottom = c.top + c.h;
    const qreal x0 = c.left + 22; // the centroid of the C lies at X0 = 0.37 B
    drawAxisLine(painter, QPointF(c.left - 10, mid), QPointF(c.left + c.b + 10, mid), QStringLiteral("x"),
        QPointF(c.left + c.b + 18, mid));
    drawCentreLine(painter, QPointF(x0, c.top - 10), QPointF(x0, bottom + 8));
    drawCentreLine(painter, QPointF(z.web - z.b + 2, mid), QPointF(z.web + z.b - 2, mid));
    drawSection(painter, c.path());
    drawSection(painter, z.path());

    // the C: H on the left, B above, the lip C on the right, t on the web, the inner bend radius r and X0
    drawVertical(painter, 30, c.top, bottom, c.left, QStringLiteral("H"));
    drawHorizontal(painter, 38, c.left, c.left + c.b, c.top, QStringLiteral("B"));
    drawVertical(painter, c.left + c.b + 14, bottom - c.c, bottom, c.left + c.b, QStringLiteral("C"));
    const qreal webY = mid + 34;
    drawArrow(painter, QPointF(c.left - 18, webY), QPointF(c.left, webY));
    drawArrow(painter, QPointF(c.left + c.t + 18, webY), QPointF(c.left + c.t, webY));
    drawLetter(painter, QPointF(c.left + c.t + 26, webY), QStringLiteral("t"));
    const qreal ro = c.r + c.t;
    const qreal s = 0.70710678;
    const QPointF bend(c.left + ro - c.r * s, c.top + ro - c.r * s);
    drawArrow(painter, QPointF(bend.x() + 22, bend.y() + 22), bend);
    drawLetter(painter, QPointF(bend.x() + 30, bend.y() + 30), QStringLiteral("r"));
    drawExtension(painter, QPointF(c.left, bottom + 4), QPointF(c.left, bottom + 20));
    drawDimension(painter, QPointF(c.left, bottom + 14), QPointF(x0, bottom + 14));
    drawLetter(painter, QPointF(x0 + 16, bottom + 14), QStringLiteral("X₀"));

    // the Z: B above its top flange, the same letters otherwise
    drawHorizontal(painter, 38, z.web - z.t / 2, z.web - z.t / 2 + z.b, z.top, QStringLiteral("B"));

    drawNote(painter, QRectF(0, 276, 146, 18), QStringLiteral("卷边C型钢"));
    drawNote(painter, QRectF(146, 276, 146, 18), QStringLiteral("卷边Z型钢"));
    drawNote(painter, QRectF(0, 294, 292, 16), QStringLiteral("r 为内弯角半径，r = 2t"));
});

} // namespace

// Pictures of the rolled profile categories: button strips and section
// drawings with the fillets, tapers, axes and the letters of their tables.
#include "ArtItem.h"
#include "Drafting.h"
#include "RolledOutline.h"
#include "ScreenOutline.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QtMath>

using namespace Drafting;

namespace {

// These sizes must stay above the registrars: statics in one file are initialised in order of
// definition, and the registrars copy them at that time.
const QSize kIconStrip(128, 32);
const QSize kSectionSize(292, 312);
constexpr int kArcSteps = ScreenOutline::kArcSteps;

// A dash-dot centre line (an axis of the section) with its letter beyond both ends (or only beyond b).
void drawAxis(QPainter& painter, const QPointF& a, const QPointF& b, const QString& strLetter, bool bBothEnds = true)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(kDimension, 0.8);
    // Dash lengths count in pen widths, so at 0.8 the long dash is 9.6 pixels, the gaps 2.4 and
    // the short dash 1.6.
    pen.setDashPattern({ 12, 3, 2, 3 });
    painter.setPen(pen);
    painter.drawLine(a, b);
    painter.restore();
    QLineF beyond(a, b);
    // The unit vector places the letters 9 pixels past the ends, whatever the axis direction. The
    // points a and b must differ, as their distance is the divisor.
    const QPointF unit = (b - a) / beyond.length();
    if (bBothEnds)
        drawLetter(painter, a - unit * 9, strLetter);
    drawLetter(painter, b + unit * 9, strLetter);
}

// Plain upright text (slope ratios, notes).
void drawNote(QPainter& painter, const QPointF& centre, const QString& strText, int nPixelSize = 12)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(nPixelSize);
    painter.setFont(font);
    painter.setPen(kDimension);
    // The box is centred on the given point and far wider than the notes, so callers choose only
    // the middle of the text.
    painter.drawText(QRectF(centre.x() - 140, centre.y() - 10, 280, 20), Qt::AlignCenter, strText);
    painter.restore();
}

// A leader to the middle of a fillet arc along its radius, from the open side: through the centre of a
// fillet in a re-entrant corner, from outside for a rounded outer corner.
void drawRadius(QPainter& painter, const ScreenOutline& outline, int nCorner, qreal length, const QString& strLetter)
{
    // nCorner indexes the parallel arc lists of the outline and must be valid for the shape it was
    // built from; no range check is made here.
    const QPointF tip = outline.arcMiddles[nCorner];
    const QPointF centre = outline.arcCentres[nCorner];
    // Both rays start at the arc's middle. At a convex corner the ray runs away from the centre,
    // because the centre lies inside the steel; at a re-entrant corner the centre is on the open
    // side, so the ray runs towards it.
    QLineF ray = outline.convex[nCorner] ? QLineF(tip, tip + (tip - centre)) : QLineF(tip, centre);
    // setLength keeps the start point and direction and moves p2, so p2 gives first the leader's
    // tail and then, 9 pixels farther out, the letter's place.
    ray.setLength(length);
    drawArrow(painter, ray.p2(), tip);
    ray.setLength(length + 9);
    drawLetter(painter, ray.p2(), strLetter);
}

// Arrows onto two parallel faces from outside, for a thickness too thin to dimension inside.
void drawThickness(QPainter& painter, const QPointF& faceA, const QPointF& faceB, qreal length)
{
    QLineF across(faceA, faceB);
    // The direction from faceA to faceB decides where the arrows come from, so the faces must not
    // coincide. For a web from x = 153 to 167 and length 22 the tails are at 131 and 189.
    const QPointF unit = (faceB - faceA) / across.length();
    drawArrow(painter, faceA - unit * length, faceA);
    drawArrow(painter, faceB + unit * length, faceB);
}

// The overall depth (on the left, from the faces at top and bottom) and width (above) of a section.
void drawOverall(QPainter& painter, const QRectF& box, qreal bottomFrom, const QString& strDepth,
    const QString& strWidth, qreal widthY = 28)
{
    drawExtension(painter, QPointF(box.left() - 4, box.top()), QPointF(36, box.top()));
    // The lower extension line starts at bottomFrom instead of the box's left edge, because the
    // steel at the bottom can be narrower than the box, as with the stem of the T.
    drawExtension(painter, QPointF(bottomFrom - 4, box.bottom()), QPointF(36, box.bottom()));
    // The depth dimension has the fixed column x = 42, so figures must leave the left margin free;
    // only the height of the width dimension can be chosen, through widthY.
    drawDimension(painter, QPointF(42, box.top()), QPointF(42, box.bottom()));
    drawLetter(painter, QPointF(30, box.center().y() - 26), strDepth);
    drawExtension(painter, QPointF(box.left(), box.top() - 4), QPointF(box.left(), widthY - 6));
    drawExtension(painter, QPointF(box.right(), box.top() - 4), QPointF(box.right(), widthY - 6));
    drawDimension(painter, QPointF(box.left(), widthY), QPointF(box.right(), widthY));
    drawLetter(painter, QPointF(box.center().x() - 24, widthY - 10), strWidth);
}

// ---------------------------------------------------------------- I-beam
// Drawn at 1 px = 1 mm of a 200 x 130 beam, taper 1:6, t at a quarter of (b - d) from the toe.
struct IBeamFigure
{
    // All values are pixels, and callers change single fields to get a variant. r1 is used by the
    // tapered outline only.
    qreal cx = 160, top = 64, h = 190, b = 130, d = 14, t = 15, r = 10, r1 = 5;
    ScreenOutline outline(bool bTapered) const
    {
        // The outline is placed by its middle height, hence top + h / 2; with the defaults it
        // spans y = 64 to 254.
        return ScreenOutline(bTapered ? RolledOutline::iBeam(h, b, d, t, r, r1, kArcSteps)
                                      : RolledOutline::hBeam(h, b, d, t, r, kArcSteps),
            QPointF(cx, top + h / 2));
    }
};

void drawDoubleFlanged(QPainter& painter, const IBeamFigure& f, bool bTapered)
{
    const ScreenOutline outline = f.outline(bTapered);
    const qreal l = f.cx - f.b / 2, rr = f.cx + f.b / 2, bottom = f.top + f.h, mid = f.top + f.h / 2;
    // The axes come before the section, so the steel covers them where they cross it and they show
    // only in the open areas and beyond the edges.
    drawAxis(painter, QPointF(l - 14, mid), QPointF(rr + 14, mid), QStringLiteral("x"));
    drawAxis(painter, QPointF(f.cx, f.top - 10), QPointF(f.cx, bottom + 10), QStringLiteral("y"));
    drawSection(painter, outline.path);

    drawOverall(painter, QRectF(QPointF(l, f.top), QPointF(rr, bottom)), l,
        bTapered ? QStringLiteral("h") : QStringLiteral("H"), bTapered ? QStringLiteral("b") : QStringLiteral("B"));

    // web thickness, above the axis
    const qreal webY = mid - 40;
    drawThickness(painter, QPointF(f.cx - f.d / 2, webY), QPointF(f.cx + f.d / 2, webY), 22);
    drawLetter(painter, QPointF(f.cx + f.d / 2 + 30, webY), bTapered ? QStringLiteral("d") : QStringLiteral("t₁"));

    // flange thickness on the lower right flange, where the table measures it
    const qreal at = bTapered ? rr - (f.b - f.d) / 4 : rr - 16;
    const qreal inner = bTapered ? bottom - f.t : bottom - f.t;
    // With the I-beam's values at = 225 - (130 - 14) / 4 = 196 and inner = 254 - 15 = 239, so the
    // two arrows close on the flange between y = 239 and 254.
    drawArrow(painter, QPointF(at, inner - 20), QPointF(at, inner));
    drawArrow(painter, QPointF(at, bottom + 20), QPointF(at, bottom));
    drawLetter(painter, QPointF(at + 14, inner - 16), bTapered ? QStringLiteral("t") : QStringLiteral("t₂"));
    if (bTapered) {
        // where t is measured: a quarter of (b - d) from the toe
        drawExtension(painter, QPointF(at, bottom + 2), QPointF(at, bottom + 30));
        // The two extension lines are 29 pixels apart, which is (130 - 14) / 4.
        drawExtension(painter, QPointF(rr, bottom + 2), QPointF(rr, bottom + 30));
        drawDimension(painter, QPointF(at, bottom + 26), QPointF(rr, bottom + 26));
        drawNote(painter, QPointF((at + rr) / 2 + 2, bottom + 38), QStringLiteral("(b−d)/4"), 11);
        drawNote(painter, QPointF(rr - 22, f.top + f.t + 26), QStringLiteral("1:6"));
    }

    // fillets: root (lower left) and toe (upper right)
    drawRadius(painter, outline, 10, 24, QStringLiteral("r"));
    // Only the tapered outline is built with r1. The corner numbers depend on the order of arcs in
    // each outline, so check them here if that order changes.
    if (bTapered)
        drawRadius(painter, outline, 5, 16, QStringLiteral("r₁"));
}

ScreenOutline iconIBeam()
{
    // Web and flanges are thickened for the small frame: scaled from 190 to 24 pixels, a web of 14
    // would be 1.8 pixels wide, while 22 gives 2.8.
    IBeamFigure f;
    f.d = 22;
    f.t = 22;
    return f.outline(true);
}

const ArtRegistrar iBeamIcon(QStringLiteral("images/icons/i_beam.png"), kIconStrip,
    [](QPainter& painter) { drawIconStrip(painter, iconIBeam().path); });

const ArtRegistrar iBeamSection(QStringLiteral("images/sections/i_beam.png"), kSectionSize,
    [](QPainter& painter) { drawDoubleFlanged(painter, IBeamFigure(), true); });

const ArtRegistrar hBeamIcon(QStringLiteral("images/icons/h_beam.png"), kIconStrip, [](QPainter& painter) {
    // Here the width of 200 exceeds the height of 190 and sets the scale to 0.12, so the web comes
    // out 2.4 and the flanges 2.9 pixels thick.
    IBeamFigure f;
    f.b = 200;
    f.d = 20;
    f.t = 24;
    drawIconStrip(painter, f.outline(false).path);
});

const ArtRegistrar hBeamSection(QStringLiteral("images/sections/h_beam.png"), kSectionSize, [](QPainter& painter) {
    // The wider flanges span x = 81 to 231, which still leaves room for the depth dimension at x =
    // 42.
    IBeamFigure f;
    f.cx = 156;
    f.b = 150;
    f.t = 16;
    f.r = 12;
    drawDoubleFlanged(painter, f, false);
});

// ---------------------------------------------------------------- channel
struct ChannelFigure
{
    // left is the back of the web, from which the flanges run to the right up to left + b.
    qreal left = 100, top = 64, h = 190, b = 100, d = 14, t = 16, r = 16, r1 = 8;
    ScreenOutline outline() const
    {
        return ScreenOutline(RolledOutline::channel(h, b, d, t, r, r1, kArcSteps), QPointF(left, top + h / 2));
    }
};

const ArtRegistrar channelIcon(QStringLiteral("images/icons/channel.png"), kIconStrip, [](QPainter& painter) {
    // Thicker walls keep the shape readable once the height of 190 is reduced to 24 pixels.
    ChannelFigure f;
    f.b = 120;
    f.d = 26;
    f.t = 26;
    f.r = 14;
    drawIconStrip(painter, f.outline().path);
});

const ArtRegistrar channelSection(QStringLiteral("images/sections/channel.png"), kSectionSize, [](QPainter& painter) {
    const ChannelFigure f;
    const ScreenOutline outline = f.outline();
    const qreal rr = f.left + f.b, bottom = f.top + f.h, mid = f.top + f.h / 2;
    const qreal z0 = f.left + 27; // the centroid of a 20a channel lies at Z0 = 0.275 b
    drawAxis(painter, QPointF(f.left - 14, mid), QPointF(rr + 14, mid), QStringLiteral("x"));
    // The axis reaches below the Z₀ dimension at bottom + 16 and so serves as its right-hand
    // extension line; only the left one is drawn separately.
    drawAxis(painter, QPointF(z0, f.top - 10), QPointF(z0, bottom + 24), QStringLiteral("y"));
    drawSection(painter, outline.path);

    drawOverall(
        painter, QRectF(QPointF(f.left, f.top), QPointF(rr, bottom)), f.left, QStringLiteral("h"), QStringLiteral("b"));

    const qreal webY = mid + 40;
    drawThickness(painter, QPointF(f.left, webY), QPointF(f.left + f.d, webY), 20);
    drawLetter(painter, QPointF(f.left + f.d + 28, webY), QStringLiteral("d"));

    // t at half of (b - d) from the toe, on the lower flange
    const qreal at = rr - (f.b - f.d) / 2;
    // For these values at = 200 - (100 - 14) / 2 = 157, and the arrow comes down onto the inner
    // face at y = 238. The space under the flange is left to the dimensions.
    drawArrow(painter, QPointF(at, bottom - f.t - 20), QPointF(at, bottom - f.t));
    drawLetter(painter, QPointF(at + 13, bottom - f.t - 16), QStringLiteral("t"));
    drawExtension(painter, QPointF(at, bottom + 2), QPointF(at, bottom + 36));
    drawExtension(painter, QPointF(rr, bottom + 2), QPointF(rr, bottom + 36));
    // This dimension is 43 pixels long and sits at bottom + 32, below the one for Z₀, so that the
    // two do not run into each other.
    drawDimension(painter, QPointF(at, bottom + 32), QPointF(rr, bottom + 32));
    drawNote(painter, QPointF((at + rr) / 2, bottom + 44), QStringLiteral("(b−d)/2"), 11);
    drawNote(painter, QPointF(rr - 22, f.top + f.t + 14), QStringLiteral("1:10"));

    // Z0: from the back of the web to the y axis
    drawExtension(painter, QPointF(f.left, bottom + 2), QPointF(f.left, bottom + 22));
    drawDimension(painter, QPointF(f.left, bottom + 16), QPointF(z0, bottom + 16));
    drawLetter(painter, QPointF(f.left - 14, bottom + 16), QStringLiteral("Z₀"));

    // Arc 4 is taken for the root fillet and arc 2 for the toe; both numbers belong to the channel
    // outline and do not carry over to other shapes.
    drawRadius(painter, outline, 4, 22, QStringLiteral("r"));
    drawRadius(painter, outline, 2, 18, QStringLiteral("r₁"));
});

// ---------------------------------------------------------------- angle
struct AngleFigure
{
    // The heel, the outer corner of the two legs, is the anchor: big runs up from it to y = 70 and
    // small to the right to x = 212.
    qreal heelX = 92, heelY = 250, big = 180, small = 120, d = 18, r = 16, r1 = 6;
    ScreenOutline outline() const
    {
        return ScreenOutline(RolledOutline::angle(big, small, d, r, r1, kArcSteps), QPointF(heelX, heelY));
    }
};

const ArtRegistrar angleIcon(QStringLiteral("images/icons/angle.png"), kIconStrip, [](QPainter& painter) {
    // Equal legs make the outline square, so it fills the 24 pixels both ways, and d = 34 becomes
    // about 4.5 pixels.
    AngleFigure f;
    f.small = 180;
    f.d = 34;
    f.r = 18;
    f.r1 = 8;
    drawIconStrip(painter, f.outline().path);
});

const ArtRegistrar angleSection(QStringLiteral("images/sections/angle.png"), kSectionSize, [](QPainter& painter) {
    const AngleFigure f;
    const ScreenOutline outline = f.outline();
    // centroid of this outline, minor axis u at tan a = 0.4
    const QPointF centroid(f.heelX + 31, f.heelY - 61);
    // The offsets 31 and 61 above are fixed numbers for this figure. Without fillets, legs of 180
    // x 18 and 102 x 18 give 30.7 and 60.7, so they must be worked out again if big, small or d
    // changes.
    const qreal toeX = f.heelX + f.small, topY = f.heelY - f.big;
    drawAxis(painter, QPointF(f.heelX - 14, centroid.y()), QPointF(toeX + 24, centroid.y()), QStringLiteral("x"));
    drawAxis(painter, QPointF(centroid.x(), topY - 8), QPointF(centroid.x(), f.heelY + 2), QStringLiteral("y"));
    const qreal slope = 0.4;
    // Screen y grows downwards, so the negative y parts make the axis rise to the right, from (67,
    // 211.4) through the centroid to (241, 141.8).
    drawAxis(painter, centroid - QPointF(56, -56 * slope), centroid + QPointF(118, -118 * slope), QStringLiteral("u"));
    drawSection(painter, outline.path);

    // legs
    drawExtension(painter, QPointF(f.heelX - 4, topY), QPointF(34, topY));
    drawExtension(painter, QPointF(f.heelX - 4, f.heelY), QPointF(34, f.heelY));
    drawDimension(painter, QPointF(40, topY), QPointF(40, f.heelY));
    drawLetter(painter, QPointF(28, (topY + f.heelY) / 2 - 30), QStringLiteral("B"));
    drawExtension(painter, QPointF(f.heelX, f.heelY + 4), QPointF(f.heelX, f.heelY + 30));
    drawExtension(painter, QPointF(toeX, f.heelY + 4), QPointF(toeX, f.heelY + 30));
    drawDimension(painter, QPointF(f.heelX, f.heelY + 24), QPointF(toeX, f.heelY + 24));
    drawLetter(painter, QPointF((f.heelX + toeX) / 2 + 20, f.heelY + 35), QStringLiteral("b"));

    // thickness on the long leg
    const qreal legY = topY + 36;
    drawThickness(painter, QPointF(f.heelX, legY), QPointF(f.heelX + f.d, legY), 20);
    drawLetter(painter, QPointF(f.heelX + f.d + 28, legY), QStringLiteral("d"));

    // centroid distances from the outer faces
    drawExtension(painter, QPointF(f.heelX, topY - 4), QPointF(f.heelX, topY - 28));
    // X₀ spans 31 pixels, from the back of the long leg to the y axis; 31 is enough for the two 7
    // pixel arrow heads.
    drawDimension(painter, QPointF(f.heelX, topY - 22), QPointF(centroid.x(), topY - 22));
    drawLetter(painter, QPointF(f.heelX - 16, topY - 22), QStringLiteral("X₀"));
    drawExtension(painter, QPointF(toeX + 4, f.heelY), QPointF(toeX + 52, f.heelY));
    // Y₀ runs from the heel's face up to the x axis, 61 pixels, and stands at toeX + 46 to clear
    // the axis letter at toeX + 33.
    drawDimension(painter, QPointF(toeX + 46, f.heelY), QPointF(toeX + 46, centroid.y()));
    drawLetter(painter, QPointF(toeX + 62, (f.heelY + centroid.y()) / 2), QStringLiteral("Y₀"));

    drawRadius(painter, outline, 3, 24, QStringLiteral("r"));
    // The figure's r1 = 6 is a third of d = 18, in keeping with the ratio given in the note below.
    drawRadius(painter, outline, 2, 18, QStringLiteral("r₁"));
    drawNote(painter, QPointF(146, 302), QStringLiteral("等边角钢：B = b，Z₀ = X₀ = Y₀，r₁ = d/3"), 11);
});

// ---------------------------------------------------------------- cut T
struct TeeFigure
{
    // Unlike the I-beam and channel, the T is placed by its flange face, so top is passed on
    // without adding half the depth.
    qreal cx = 156, top = 72, h = 170, b = 160, t1 = 14, t2 = 18, r = 14;
    ScreenOutline outline() const
    {
        return ScreenOutline(RolledOutline::tee(h, b, t1, t2, r, kArcSteps), QPointF(cx, top));
    }
};

const ArtRegistrar teeIcon(QStringLiteral("images/icons/t_section.png"), kIconStrip, [](QPainter& painter) {
    // The depth of 170 sets the icon's scale, at which the stem of 26 becomes about 3.7 pixels
    // wide.
    TeeFigure f;
    f.t1 = 26;
    f.t2 = 30;
    drawIconStrip(painter, f.outline().path);
});

const ArtRegistrar teeSection(QStringLiteral("images/sections/t_section.png"), kSectionSize, [](QPainter& painter) {
    const TeeFigure f;
    const ScreenOutline outline = f.outline();
    const qreal l = f.cx - f.b / 2, rr = f.cx + f.b / 2, bottom = f.top + f.h;
    const qreal cxLine = f.top + 34; // the centroid lies near the flange
    // Only the right end gets a letter: the left end of the axis is at x = 62, where the Cx
    // dimension stands, and a letter there would collide with it.
    drawAxis(painter, QPointF(l - 14, cxLine), QPointF(rr + 14, cxLine), QStringLiteral("x"), false);
    drawAxis(painter, QPointF(f.cx, f.top - 12), QPointF(f.cx, bottom + 12), QStringLiteral("y"));
    drawSection(painter, outline.path);

    // The bottom edge exists only under the stem, so its extension line starts from the stem's
    // left face at x = 149 and not from the flange edge at 76.
    drawOverall(painter, QRectF(QPointF(l, f.top), QPointF(rr, bottom)), f.cx - f.t1 / 2, QStringLiteral("h"),
        QStringLiteral("B"), 34);

    // Cx: from the flange face to the x axis
    drawExtension(painter, QPointF(l - 4, cxLine), QPointF(56, cxLine));
    drawDimension(painter, QPointF(62, f.top), QPointF(62, cxLine));
    drawLetter(painter, QPointF(62, cxLine + 14), QStringLiteral("Cx"));

    const qreal stemY = bottom - 40;
    drawThickness(painter, QPointF(f.cx - f.t1 / 2, stemY), QPointF(f.cx + f.t1 / 2, stemY), 22);
    drawLetter(painter, QPointF(f.cx + f.t1 / 2 + 32, stemY), QStringLiteral("t₁"));
    const qreal at = rr - 18;
    // The faces lie one above the other here, so the arrows are vertical: from y = 54 down to 72
    // and from 108 up to 90.
    drawThickness(painter, QPointF(at, f.top), QPointF(at, f.top + f.t2), 18);
    drawLetter(painter, QPointF(at + 16, f.top - 14), QStringLiteral("t₂"));
    // Arc 5 of this outline is the fillet shown; the T has no toe radius, so one leader is enough.
    drawRadius(painter, outline, 5, 24, QStringLiteral("r"));
});

} // namespace

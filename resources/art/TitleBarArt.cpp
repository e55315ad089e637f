// Pictures of the title bar: its background, the window buttons and the help
// drop-down.
#include "ArtItem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

// Paints the title bar's pictures with fixed pixel coordinates and hands each one to an
// ArtRegistrar constant as a name, a size and a drawing callback. The window buttons are strips of
// two 16 x 16 frames. Most of them go through drawWindowButton, which calls a glyph function once
// per frame with a different colour. The menu icons and the plain grounds each have a single
// frame. Coordinates are not scaled to the registered size, so a changed size needs the matching
// drawing changed too.
const QColor kGlyph(0x6f, 0x7f, 0x91);
const QColor kGlyphHover(0x3d, 0x5a, 0x78);
const QColor kHoverGround(0xd5, 0xe1, 0xec);
const QColor kCloseHoverGround(0xe0, 0x4b, 0x4b);

// A two-frame strip of 16 x 16 frames: the glyph on a clear ground, then on a
// rounded hover ground.
void drawWindowButton(QPainter& painter, const QColor& hoverGround, bool bWhiteOnHover,
    const std::function<void(QPainter&, const QColor&)>& glyph)
{
    // Set before the save, so it holds for both frames; a glyph that switches it off has to put it
    // back.
    painter.setRenderHint(QPainter::Antialiasing);
    glyph(painter, kGlyph);
    painter.save();
    // Moves the origin to the second frame, so the glyph uses the same 0 to 16 coordinates in
    // both.
    painter.translate(16, 0);
    // A glyph may leave its own pen set, as drawCross does, and that pen would outline the hover
    // ground.
    painter.setPen(Qt::NoPen);
    painter.setBrush(hoverGround);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
    glyph(painter, bWhiteOnHover ? QColor(Qt::white) : kGlyphHover);
    painter.restore();
}

void drawCross(QPainter& painter, const QColor& colour)
{
    // The round caps add half the pen width, 0.8, at each end, so strokes from 4.8 to 11.2 reach
    // from 4 to 12, centred in the frame.
    painter.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4.8, 4.8), QPointF(11.2, 11.2));
    painter.drawLine(QPointF(11.2, 4.8), QPointF(4.8, 11.2));
}

void drawMinimise(QPainter& painter, const QColor& colour)
{
    painter.fillRect(QRect(4, 10, 8, 2), colour);
}

// An upright push-pin on the pixel grid: an outlined head when loose, a
// filled one when pinned.
void drawPin(QPainter& painter, const QColor& colour, bool bInserted)
{
    // Antialiasing is off only for the pin; the restore brings it back for the rounded ground that
    // callers draw between two pins.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (bInserted) {
        painter.fillRect(QRect(5, 2, 6, 5), colour);
    } else {
        // Top, left and right edges only: the bar at row 7 closes the head from below.
        painter.fillRect(QRect(5, 2, 6, 1), colour);
        painter.fillRect(QRect(5, 2, 1, 5), colour);
        painter.fillRect(QRect(10, 2, 1, 5), colour);
    }
    painter.fillRect(QRect(3, 7, 10, 2), colour);
    painter.fillRect(QRect(7, 9, 2, 3), colour);
    // The tip keeps the colour's red, green and blue but takes an alpha of 150, so the pin fades
    // out in rows 12 and 13.
    painter.fillRect(QRect(7, 12, 2, 2), QColor(colour.red(), colour.green(), colour.blue(), 150));
    painter.restore();
}

void drawTitleBackground(QPainter& painter, const QSize& size)
{
    // The gradient spans the given height, so the size passed in should equal the registered one.
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, QColor(0xfc, 0xfd, 0xfe));
    gradient.setColorAt(1.0, QColor(0xec, 0xf1, 0xf6));
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
}

// The 16 x 16 menu icons: a coloured round badge with a white sign.
void drawBadge(QPainter& painter, const QColor& colour)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
}

void drawHelpCentre(QPainter& painter)
{
    drawBadge(painter, QColor(0x3f, 0x8c, 0xe0));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    // Text is drawn with the pen, which drawBadge has left at NoPen.
    painter.setPen(Qt::white);
    painter.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
}

void drawSurvey(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x3a, 0xa8, 0x6b);
    // With a 1-pixel pen, edges on half coordinates fill whole pixels: the left edge at 2.5 covers
    // column 2.
    painter.setPen(QPen(green, 1.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 11, 12), 1.5, 1.5);
    // Drawn after the sheet, so it covers the middle of the top border.
    painter.fillRect(QRect(5, 1, 6, 3), green);
    painter.setPen(Qt::NoPen);
    for (int y : { 7, 10 }) {
        painter.fillRect(QRect(5, y, 2, 2), green);
        painter.fillRect(QRect(8, y, 4, 1), green);
    }
}

void drawFeedback(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor orange(0xf0, 0x8c, 0x2a);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1, 2, 14, 10), 3, 3);
    QPolygonF tail;
    tail << QPointF(4, 11) << QPointF(4, 15) << QPointF(8, 11);
    bubble.addPolygon(tail);
    bubble.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(orange);
    painter.drawPath(bubble.simplified());
    // Three 2-pixel dots with 1-pixel gaps cover x 4 to 12, centred on the bubble.
    for (int x : { 4, 7, 10 })
        painter.fillRect(QRect(x, 6, 2, 2), Qt::white);
}

const ArtRegistrar titleBackground(QStringLiteral("Image/顶部条-背景.png"), QSize(1, 31),
    [](QPainter& painter) { drawTitleBackground(painter, QSize(1, 31)); });

const ArtRegistrar closeButton(QStringLiteral("Image/关闭.png"), QSize(32, 16),
    [](QPainter& painter) { drawWindowButton(painter, kCloseHoverGround, true, drawCross); });

const ArtRegistrar minimiseButton(QStringLiteral("Image/最小化.png"), QSize(32, 16),
    [](QPainter& painter) { drawWindowButton(painter, kHoverGround, false, drawMinimise); });

const ArtRegistrar topMostButton(QStringLiteral("Image/置顶状态.png"), QSize(32, 16), [](QPainter& painter) {
    // drawWindowButton passes a glyph only a painter and a colour, so the lambda fixes the loose
    // state.
    drawWindowButton(
        painter, kHoverGround, false, [](QPainter& p, const QColor& colour) { drawPin(p, colour, false); });
});

// Shown while the window stays on top: the pin stands upright, in the accent colour.
const ArtRegistrar cancelTopMostButton(QStringLiteral("Image/置顶状态1.png"), QSize(32, 16), [](QPainter& painter) {
    // Drawn without drawWindowButton because that would give the first frame the grey kGlyph
    // instead of the accent colour.
    painter.setRenderHint(QPainter::Antialiasing);
    drawPin(painter, QColor(0x3f, 0x8c, 0xe0), true);
    painter.translate(16, 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHoverGround);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
    drawPin(painter, QColor(0x2a, 0x6f, 0xbf), true);
});

const ArtRegistrar helpArrow(QStringLiteral("Image/帮助下拉三角.png"), QSize(7, 5), [](QPainter& painter) {
    const QColor colour(0x66, 0x66, 0x66);
    // Each row starts one pixel further right and is two shorter: y = 0 gives 7 pixels in row 1, y
    // = 3 gives one pixel at x 3 in row 4. Row 0 stays clear.
    for (int y = 0; y < 4; ++y)
        painter.fillRect(QRect(y, y + 1, 7 - 2 * y, 1), colour);
});

// An etched line: a shade with a highlight beside it.
const ArtRegistrar helpSeparator(QStringLiteral("Image/帮助右侧间隔线.png"), QSize(2, 25), [](QPainter& painter) {
    // Rows 2 to 22 of 25 are filled, leaving two clear at each end.
    painter.fillRect(QRect(0, 2, 1, 21), QColor(0xc8, 0xd2, 0xdd));
    painter.fillRect(QRect(1, 2, 1, 21), QColor(Qt::white));
});

const ArtRegistrar helpCentreIcon(QStringLiteral("Image/帮助下拉-帮助中心.png"), QSize(16, 16), drawHelpCentre);
const ArtRegistrar surveyIcon(QStringLiteral("Image/帮助下拉-问卷调查.png"), QSize(16, 16), drawSurvey);
const ArtRegistrar feedbackIcon(QStringLiteral("Image/帮助下拉-反馈中心.png"), QSize(16, 16), drawFeedback);

} // namespace

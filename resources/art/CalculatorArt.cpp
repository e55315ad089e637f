// Pictures of the calculator: the calculate button, the copy buttons of the
// result rows, the arrow of the density chooser, and the button and the small
// copy buttons of the section-property panel.
#include "ArtItem.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

struct ButtonShade
{
    QColor top;
    QColor bottom;
    QColor edge;
};

// A rounded button face filling frame, with a vertical gradient and a 1-pixel edge.
void drawButtonFace(QPainter& painter, const QRectF& frame, const ButtonShade& shade, qreal rRadius)
{
    const QRectF face = frame.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, shade.top);
    fill.setColorAt(1, shade.bottom);
    painter.setPen(QPen(shade.edge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, rRadius, rRadius);
}

// 计算并查看结果.png: four 146 x 42 frames (normal, hover, pressed, disabled).
void drawCalcButtonStrip(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ButtonShade shades[4] = {
        { QColor(0x5B, 0xAE, 0xEC), QColor(0x2F, 0x86, 0xD2), QColor(0x27, 0x74, 0xB8) },
        { QColor(0x72, 0xBD, 0xF3), QColor(0x3E, 0x95, 0xDE), QColor(0x2D, 0x7F, 0xC4) },
        { QColor(0x25, 0x78, 0xC0), QColor(0x3A, 0x8E, 0xD6), QColor(0x1F, 0x66, 0xA6) },
        { QColor(0xE3, 0xE8, 0xEC), QColor(0xCF, 0xD6, 0xDC), QColor(0xBC, 0xC4, 0xCC) },
    };
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    for (int nFrame = 0; nFrame < 4; ++nFrame) {
        // A margin of 3 pixels keeps the face clear of the lines that flank the button.
        const QRectF frame(nFrame * 146 + 3, 5, 140, 32);
        drawButtonFace(painter, frame, shades[nFrame], 4);
        const QRectF text = frame.translated(nFrame == 2 ? QPointF(0, 1) : QPointF());
        if (nFrame < 3) {
            // A soft shadow under the white text.
            painter.setPen(QColor(0x1B, 0x5E, 0x9A, 110));
            painter.drawText(text.translated(0, 1), Qt::AlignCenter, QStringLiteral("计算并查看结果"));
            painter.setPen(Qt::white);
        } else {
            painter.setPen(QColor(0x9A, 0xA3, 0xAC));
        }
        painter.drawText(text, Qt::AlignCenter, QStringLiteral("计算并查看结果"));
    }
}

// Two overlapping sheets, the front one at (x, y) of size w x h.
void drawCopyIcon(QPainter& painter, qreal x, qreal y, qreal w, qreal h, const QColor& ground)
{
    // Pixel-centred 1-pixel strokes stay crisp at this size.
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(x + 3, y - 3, w, h), 1.5, 1.5);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(x, y, w, h), 1.5, 1.5);
    painter.drawLine(QPointF(x + 2.5, y + 4), QPointF(x + w - 2.5, y + 4));
    painter.drawLine(QPointF(x + 2.5, y + 7), QPointF(x + w - 2.5, y + 7));
    painter.drawLine(QPointF(x + 2.5, y + 10), QPointF(x + w - 4, y + 10));
}

// The copy button's three shades (normal, hover, pressed), and a fourth for disabled.
const ButtonShade kCopyShades[4] = {
    { QColor(0xA6, 0xD1, 0xF1), QColor(0x86, 0xBB, 0xE6), QColor(0x78, 0xAE, 0xDB) },
    { QColor(0x8C, 0xC4, 0xEE), QColor(0x68, 0xA9, 0xDF), QColor(0x5C, 0x9D, 0xD3) },
    { QColor(0x5E, 0x9F, 0xD6), QColor(0x74, 0xB1, 0xE2), QColor(0x4F, 0x8F, 0xC6) },
    { QColor(0xE3, 0xE8, 0xEC), QColor(0xCF, 0xD6, 0xDC), QColor(0xBC, 0xC4, 0xCC) },
};

// Three frames of w x h (normal, hover, pressed) of a copy button, the front
// sheet of the icon where icon says within each frame.
void drawCopyFrames(QPainter& painter, int w, int h, qreal rRadius, const QRectF& icon)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (int nFrame = 0; nFrame < 3; ++nFrame) {
        const QRectF frame(nFrame * w, 0, w, h);
        drawButtonFace(painter, frame, kCopyShades[nFrame], rRadius);
        const qreal dy = nFrame == 2 ? 1 : 0;
        drawCopyIcon(
            painter, frame.left() + icon.x(), icon.y() + dy, icon.width(), icon.height(), kCopyShades[nFrame].bottom);
    }
}

// A strip of four frames of w x h (normal, hover, pressed, disabled) in the
// copy button's shades, with a white caption (grey when disabled).
void drawTextStrip(QPainter& painter, int w, int h, const QString& strText)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    painter.setFont(font);
    for (int nFrame = 0; nFrame < 4; ++nFrame) {
        const QRectF frame(nFrame * w, 0, w, h);
        drawButtonFace(painter, frame, kCopyShades[nFrame], 4);
        painter.setPen(nFrame < 3 ? QColor(Qt::white) : QColor(0x9A, 0xA3, 0xAC));
        painter.drawText(frame.translated(0, nFrame == 2 ? 1 : 0), Qt::AlignCenter, strText);
    }
}

// 下拉列表三角.png (18 x 26): the chooser's arrow on white.
void drawDropDownArrow(QPainter& painter)
{
    painter.fillRect(QRect(0, 0, 18, 26), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(5, 11);
    arrow.lineTo(13, 11);
    arrow.lineTo(9, 16);
    arrow.closeSubpath();
    painter.fillPath(arrow, QColor(0x5F, 0x8F, 0xB8));
}

const ArtRegistrar calcButton(QStringLiteral("Image/计算并查看结果.png"), QSize(584, 42), drawCalcButtonStrip);
// 复制.png: the copy button of a result row, three 42 x 28 frames.
const ArtRegistrar copyButton(QStringLiteral("Image/复制.png"), QSize(126, 28),
    [](QPainter& painter) { drawCopyFrames(painter, 42, 28, 5, QRectF(14.5, 9.5, 10, 13)); });
const ArtRegistrar dropDownArrow(QStringLiteral("Image/下拉列表三角.png"), QSize(18, 26), drawDropDownArrow);
// 复制小.png: the copy button of a property row, three 26 x 20 frames.
const ArtRegistrar smallCopyButton(QStringLiteral("Image/复制小.png"), QSize(78, 20),
    [](QPainter& painter) { drawCopyFrames(painter, 26, 20, 4, QRectF(7.5, 5.5, 9, 12)); });
const ArtRegistrar propertiesButton(QStringLiteral("Image/截面特性.png"), QSize(288, 22),
    [](QPainter& painter) { drawTextStrip(painter, 72, 22, QStringLiteral("截面特性")); });
const ArtRegistrar copyAllButton(QStringLiteral("Image/复制全部.png"), QSize(256, 20),
    [](QPainter& painter) { drawTextStrip(painter, 64, 20, QStringLiteral("复制全部")); });

} // namespace

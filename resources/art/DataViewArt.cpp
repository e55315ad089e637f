// Pictures of the normative table view: the magnifier button, the no-data
// illustration and the gradient behind the table and the section picture.
#include "ArtItem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBoxBorder(0x8D, 0xBB, 0xDD);

// A magnifier centred on centre: ring of the given radius and a handle to the lower right.
void drawMagnifier(QPainter& painter, const QPointF& centre, qreal rRadius, qreal rStroke, const QColor& color)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, rStroke, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(centre, rRadius, rRadius);
    const qreal rOffset = rRadius * 0.7071;
    const QPointF start = centre + QPointF(rOffset + rStroke * 0.35, rOffset + rStroke * 0.35);
    painter.setPen(QPen(color, rStroke * 1.45, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, start + QPointF(rRadius * 0.62, rRadius * 0.62));
}

// 搜索.png: three 37 x 28 frames (normal, hover, pressed) of the button at the right
// end of the search box, whose 1-pixel border it continues.
void drawSearchStrip(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fills[3] = { QColor(0x8F, 0xC8, 0xE4), QColor(0x6F, 0xB8, 0xE2), QColor(0x4E, 0x9C, 0xCB) };
    for (int nFrame = 0; nFrame < 3; ++nFrame) {
        const QRectF frame(nFrame * 37, 0, 37, 28);
        QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
        fill.setColorAt(0, fills[nFrame].lighter(nFrame == 2 ? 100 : 108));
        fill.setColorAt(1, fills[nFrame].darker(nFrame == 2 ? 108 : 100));
        painter.setPen(Qt::NoPen);
        painter.fillRect(frame, fill);
        painter.fillRect(QRectF(frame.left(), 0, 37, 1), kBoxBorder);
        painter.fillRect(QRectF(frame.left(), 27, 37, 1), kBoxBorder);
        painter.fillRect(QRectF(frame.right() - 1, 0, 1, 28), kBoxBorder);
        const QPointF centre = frame.center() + QPointF(-2.0, -1.5) + (nFrame == 2 ? QPointF(0.5, 0.5) : QPointF());
        drawMagnifier(painter, centre, 5.5, 2.0, Qt::white);
    }
}

// 提示图.png (96 x 90): a sheet of a table, searched with a magnifier that finds nothing.
void drawNoDataHint(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);

    // Soft shadow under the sheet.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD5, 0xDE, 0xE8, 140));
    painter.drawEllipse(QRectF(10, 80, 64, 8));

    // The sheet with a folded corner.
    const QRectF sheet(12, 6, 56, 72);
    QPainterPath outline;
    outline.moveTo(sheet.topLeft());
    outline.lineTo(sheet.right() - 14, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + 14);
    outline.lineTo(sheet.bottomRight());
    outline.lineTo(sheet.bottomLeft());
    outline.closeSubpath();
    painter.setBrush(QColor(0xF7, 0xFA, 0xFD));
    painter.setPen(QPen(kBoxBorder, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(outline);
    QPainterPath fold;
    fold.moveTo(sheet.right() - 14, sheet.top());
    fold.lineTo(sheet.right() - 14, sheet.top() + 14);
    fold.lineTo(sheet.right(), sheet.top() + 14);
    painter.setBrush(QColor(0xDC, 0xEA, 0xF6));
    painter.drawPath(fold);

    // Header row and the rows of the table.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xC4, 0xD7, 0xFF));
    painter.drawRoundedRect(QRectF(19, 24, 42, 7), 1.5, 1.5);
    for (int nRow = 0; nRow < 5; ++nRow) {
        const qreal y = 36 + nRow * 7.5;
        painter.setBrush(nRow % 2 ? QColor(0xEA, 0xEE, 0xF8) : QColor(0xDD, 0xE5, 0xF0));
        painter.drawRoundedRect(QRectF(19, y, 42, 4.5), 1.2, 1.2);
    }
    painter.setBrush(QColor(0xB8, 0xC9, 0xDD));
    painter.drawRoundedRect(QRectF(19, 14, 22, 4), 1.2, 1.2);

    // The magnifier over the lower right corner, with a question mark in its glass.
    const QPointF centre(66, 56);
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, 16, 16);
    QPen handle(QColor(0x3E, 0x86, 0xC0), 7, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(handle);
    painter.drawLine(centre + QPointF(13.5, 13.5), centre + QPointF(24, 24));
    painter.setPen(QPen(QColor(0x57, 0xA6, 0xFB), 4.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 16, 16);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0xF0, 0x8A, 0x24));
    painter.drawText(QRectF(centre.x() - 16, centre.y() - 16, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
}

// 表格与截面图后-渐变背景.png (1 x 365): the gradient behind the table and the section picture.
void drawPanelGradient(QPainter& painter)
{
    QLinearGradient gradient(0, 0, 0, 365);
    gradient.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    gradient.setColorAt(1, QColor(0xEA, 0xF0, 0xF6));
    painter.fillRect(QRect(0, 0, 1, 365), gradient);
}

const ArtRegistrar searchStrip(QStringLiteral("Image/搜索.png"), QSize(111, 28), drawSearchStrip);
const ArtRegistrar noDataHint(QStringLiteral("Image/提示图.png"), QSize(96, 90), drawNoDataHint);
const ArtRegistrar panelGradient(QStringLiteral("Image/表格与截面图后-渐变背景.png"), QSize(1, 365), drawPanelGradient);

} // namespace

/*
 * Paints the shared elements of the section pictures onto a caller's QPainter. Where a function
 * changes pen, brush, font or transform it does so between save() and restore(), so calls leave no
 * state behind and only their order decides what covers what. drawDimension is built from two
 * drawArrow calls, and drawIconStrip repeats one outline in four frames side by side.
 */
#include "Drafting.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QtMath>

namespace Drafting {

const QColor kOutline(0x2f, 0x4a, 0x66);
const QColor kSteel(0xc9, 0xd6, 0xe3);
const QColor kDimension(0x55, 0x5b, 0x66);

void drawSection(QPainter& painter, const QPainterPath& outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kOutline, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(kSteel);
    painter.drawPath(outline);
    painter.restore();
}

void drawArrow(QPainter& painter, const QPointF& from, const QPointF& tip)
{
    const QLineF line(tip, from);
    // Coincident points have no direction, and dividing by the zero length below would give
    // invalid coordinates.
    if (line.length() <= 0)
        return;
    // The unit vector runs from the tip back along the shaft: from (0, 0) to tip (10, 0) it is
    // (-1, 0), which puts the base corners of the head at (3, -2.5) and (3, 2.5).
    const QPointF unit = (from - tip) / line.length();
    const QPointF normal(-unit.y(), unit.x());
    const qreal length = 7.0;
    const qreal half = 2.5;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + unit * length + normal * half);
    head.lineTo(tip + unit * length - normal * half);
    head.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kDimension, 1.0));
    painter.drawLine(from, tip);
    // Without a pen the head keeps its exact size and ends at the tip; a stroke would push it past
    // the face it points at.
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDimension);
    painter.drawPath(head);
    painter.restore();
}

void drawDimension(QPainter& painter, const QPointF& a, const QPointF& b)
{
    const QPointF middle = (a + b) / 2;
    drawArrow(painter, middle, a);
    drawArrow(painter, middle, b);
}

void drawExtension(QPainter& painter, const QPointF& a, const QPointF& b)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kDimension, 1.0));
    painter.drawLine(a, b);
    painter.restore();
}

void drawLetter(QPainter& painter, const QPointF& centre, const QString& strLetter)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(15);
    font.setItalic(true);
    painter.setFont(font);
    painter.setPen(kDimension);
    const QRectF box(centre.x() - 30, centre.y() - 10, 60, 20);
    painter.drawText(box, Qt::AlignCenter, strLetter);
    painter.restore();
}

void drawIconStrip(QPainter& painter, const QPainterPath& outline)
{
    struct Look
    {
        QColor background;
        QColor fill;
        QColor line;
    };
    const Look looks[4] = {
        { QColor(0, 0, 0, 0), QColor(0xd5, 0xe0, 0xeb), QColor(0x3d, 0x5a, 0x78) },
        { QColor(0xe3, 0xef, 0xfb), QColor(0xb9, 0xd7, 0xf5), QColor(0x1f, 0x6f, 0xc5) },
        { QColor(0xc6, 0xdf, 0xf8), QColor(0x8f, 0xbf, 0xef), QColor(0x12, 0x4f, 0x93) },
        { QColor(0, 0, 0, 0), QColor(0xe6, 0xe6, 0xe6), QColor(0xa8, 0xa8, 0xa8) },
    };
    const QRectF bounds = outline.boundingRect();
    // The longer side becomes 24 pixels, leaving 4 on each side of a 32 pixel frame. The outline
    // must not be empty, as its size is the divisor.
    const qreal scale = 24.0 / qMax(bounds.width(), bounds.height());
    for (int frame = 0; frame < 4; ++frame) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(frame * 32, 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(looks[frame].background);
        painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
        // Points pass through these transforms in reverse order: centred on the origin, scaled,
        // then moved to the middle of the frame.
        painter.translate(16, 16);
        painter.scale(scale, scale);
        painter.translate(-bounds.center());
        painter.setPen(QPen(looks[frame].line, 1.2 / scale));
        painter.setBrush(looks[frame].fill);
        painter.drawPath(outline);
        painter.restore();
    }
}

} // namespace Drafting

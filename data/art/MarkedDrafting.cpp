/*
 * Adds to Drafting the parts needed for cut sections, centre lines, notes and dimension lines with
 * a gap, and builds closed paths for round and polygonal shapes. The path functions only return
 * geometry, which the caller hands to a drawing function; the drawing functions restore the
 * painter before they return.
 */
#include "MarkedDrafting.h"

#include "Drafting.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QVector>

namespace MarkedDrafting {

QRectF markBox(int x, int y, bool bCentred)
{
    // With x = 100 a centred box spans 70 to 150, an uncentred one 100 to 180.
    return QRectF(bCentred ? x - 30 : x, y, 80, 25);
}

void drawDimensionThrough(QPainter& painter, const QPointF& a, const QPointF& b, const QRectF& box)
{
    const bool bHorizontal = qFuzzyCompare(a.y(), b.y());
    // On a horizontal or vertical line the sum x + y grows along the line, so first is the left or
    // upper end whichever way round the caller passes them: for a = (200, 50) and b = (20, 50) the
    // sums are 250 and 70, and first is b.
    const QPointF first = a.x() + a.y() <= b.x() + b.y() ? a : b;
    const QPointF last = first == a ? b : a;
    QPointF gapStart;
    QPointF gapEnd;
    if (bHorizontal) {
        gapStart = QPointF(box.left() - 2, first.y());
        gapEnd = QPointF(box.right() + 2, first.y());
    } else {
        gapStart = QPointF(first.x(), box.top() - 2);
        gapEnd = QPointF(first.x(), box.bottom() + 2);
    }
    Drafting::drawArrow(painter, gapStart, first);
    Drafting::drawArrow(painter, gapEnd, last);
}

void drawCentreLine(QPainter& painter, const QPointF& a, const QPointF& b)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Drafting::kDimension, 0.8, Qt::DashDotLine);
    painter.setPen(pen);
    painter.drawLine(a, b);
    painter.restore();
}

void drawCutSection(QPainter& painter, const QPainterPath& outline)
{
    Drafting::drawSection(painter, outline);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The hatch lines span the whole bounding box, so the clip is what keeps them inside the shape
    // and out of holes.
    painter.setClipPath(outline);
    painter.setPen(QPen(Drafting::kOutline.lighter(150), 0.8));
    const QRectF bounds = outline.boundingRect();
    // Each line leans right by the full height, so starting at -height makes the first one end at
    // the top left corner. A 92 x 92 square gets offsets -92 to 88, which is 21 lines.
    for (qreal offset = -bounds.height(); offset < bounds.width(); offset += 9)
        painter.drawLine(QPointF(bounds.left() + offset, bounds.bottom()),
            QPointF(bounds.left() + offset + bounds.height(), bounds.top()));
    painter.restore();
    // The hatching has run over the inner half of the outline's stroke, so the outline is drawn
    // again on top, without the clip.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Drafting::kOutline, 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

void drawNote(QPainter& painter, const QRectF& rect, const QString& strText)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(Drafting::kDimension);
    painter.drawText(rect, Qt::AlignCenter, strText);
    painter.restore();
}

QPainterPath circlePath(const QPointF& centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ringPath(const QPointF& centre, qreal radius, qreal t)
{
    QPainterPath path;
    // The inner circle counts as a second crossing and so stays unfilled; t must lie between 0 and
    // radius.
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(centre, radius, radius);
    path.addEllipse(centre, radius - t, radius - t);
    return path;
}

QPainterPath polygonPath(const QVector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

} // namespace MarkedDrafting

#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Drawing helpers for pictures with input boxes laid over them (the welded
// items) and for round sections.
namespace MarkedDrafting {

// The 80 x 25 input box of a WELDMARKINFO row at x, y; a centred box starts 30
// pixels left of x.
QRectF markBox(int x, int y, bool bCentred);

// A dimension line from a to b with arrow heads at both ends, left open where
// it crosses box (the input box sits in the gap). a and b lie on one
// horizontal or vertical line through box.
void drawDimensionThrough(QPainter& painter, const QPointF& a, const QPointF& b, const QRectF& box);

// A thin dash-dot centre line.
void drawCentreLine(QPainter& painter, const QPointF& a, const QPointF& b);

// A cut section: steel fill with section hatching, then the outline.
void drawCutSection(QPainter& painter, const QPainterPath& outline);

// A line of explanatory Chinese text, centred in rect.
void drawNote(QPainter& painter, const QRectF& rect, const QString& strText);

// A circle, and a ring (odd-even filled) of outer radius and wall t.
QPainterPath circlePath(const QPointF& centre, qreal radius);
QPainterPath ringPath(const QPointF& centre, qreal radius, qreal t);

// A closed polygon path through the given corner points.
QPainterPath polygonPath(const QVector<QPointF>& points);

} // namespace MarkedDrafting

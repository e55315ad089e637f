#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QPainter;

// The drawing conventions shared by every section picture: steel fill and
// outline, thin dimension lines with filled arrow heads, and the dimension
// letters in italics.
namespace Drafting {

extern const QColor kOutline;
extern const QColor kSteel;
extern const QColor kDimension;

// The section outline, filled and stroked.
void drawSection(QPainter& painter, const QPainterPath& outline);

// A dimension line from a to b with arrow heads at both ends.
void drawDimension(QPainter& painter, const QPointF& a, const QPointF& b);

// A thin extension line (from the outline to beyond the dimension line).
void drawExtension(QPainter& painter, const QPointF& a, const QPointF& b);

// An arrow pointing at tip, arriving from the direction of from (a leader).
void drawArrow(QPainter& painter, const QPointF& from, const QPointF& tip);

// A dimension letter centred on centre.
void drawLetter(QPainter& painter, const QPointF& centre, const QString& strLetter);

// The 32 x 32 button frames (normal, hover, pressed, disabled) of a category,
// each with the outline scaled to fit.
void drawIconStrip(QPainter& painter, const QPainterPath& outline);

} // namespace Drafting

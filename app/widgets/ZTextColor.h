#pragma once

class QColor;
class QWidget;

// A plain text colour through the palette. A style sheet "color: …" on one
// label paints the same, but each widget with a style sheet of its own is
// parsed and polished through a style of its own: many labels of one colour
// are cheaper this way.
namespace ZTextColor {

// The text (WindowText) colour of pWidget in every state.
void set(QWidget* pWidget, const QColor& color);

} // namespace ZTextColor

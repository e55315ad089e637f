#pragma once

#include <QString>

class QWidget;

// Whether a widget whose look comes from its palette paints exactly as it
// did with the style sheet it had before: the widget's parent (or the widget
// itself, without one) is grabbed as it is and again with strStyleSheet set
// on the widget, and the two images are compared pixel for pixel. The widget
// gets its own style sheet back.
namespace StyleSheetLook {

bool matches(QWidget* pWidget, const QString& strStyleSheet);

} // namespace StyleSheetLook

#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QMouseEvent;

// What the clickable labels (ZClickLabel, VelSubMenuItemButton) share.
namespace ZLabelLook {

// "<strClass> {color: #rrggbb;background-color: #rrggbb}", or without the
// background part when background is invalid. An invalid text colour is black.
QString colorSheet(const QString& strClass, const QColor& text, const QColor& background);

// A left-button release inside the label counts as a click.
bool isClick(const QLabel* pLabel, const QMouseEvent* pEvent);

// Shows strText and keeps it in the dynamic property "Text4ZTF" as well.
void setText(QLabel* pLabel, const QString& strText);

} // namespace ZLabelLook

/*
 * Keeps a menu label in its normal, hover or checked colours. A click does not change m_bChecked
 * here: clickedReceived only announces it, and setChecked is what switches the state.
 */
#include "VelSubMenuItemButton.h"

VelSubMenuItemButton::VelSubMenuItemButton(QWidget* parent)
    : ZClickLabelBase(parent)
{
    connect(this, &VelSubMenuItemButton::clicked, this, &VelSubMenuItemButton::clickedReceived);
}

VelSubMenuItemButton::~VelSubMenuItemButton() = default;

void VelSubMenuItemButton::setChecked(bool b)
{
    // The colour setters only store their values and a new button starts unchecked, so
    // setChecked(false) on it returns here without applying any colours.
    if (b == m_bChecked)
        return;
    m_bChecked = b;
    // The background only goes with a valid text colour of the same state.
    const QColor& text = b ? m_checkedTextColor : m_normalTextColor;
    const QColor& background = b ? m_checkedBackground : m_normalBackground;
    applyColors(text, text.isValid() ? background : QColor());
    update();
}

void VelSubMenuItemButton::clickedReceived()
{
    announceChecked();
}

// A checked item keeps its checked colours under the mouse, but enterLabel is emitted in either
// state.
void VelSubMenuItemButton::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (!text().isEmpty() && !m_bChecked)
        applyColors(m_hoverTextColor, m_hoverBackground);
    emit enterLabel();
}

void VelSubMenuItemButton::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (!text().isEmpty() && !m_bChecked)
        applyColors(m_normalTextColor, m_normalBackground);
    emit leaveLabel();
}

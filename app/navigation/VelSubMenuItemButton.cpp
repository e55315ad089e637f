#include "VelSubMenuItemButton.h"

#include "ZLabelLook.h"

#include <QMouseEvent>

namespace {

const QString kClass = QStringLiteral("VelSubMenuItemButton");

} // namespace

VelSubMenuItemButton::VelSubMenuItemButton(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &VelSubMenuItemButton::clicked, this, &VelSubMenuItemButton::clickedReceived);
}

VelSubMenuItemButton::~VelSubMenuItemButton() = default;

void VelSubMenuItemButton::setText(const QString& strText)
{
    ZLabelLook::setText(this, strText);
}

void VelSubMenuItemButton::setTextColor(const QColor& color)
{
    m_normalTextColor = color;
    m_hoverTextColor = color;
    setStyleSheet(QStringLiteral("VelSubMenuItemButton {color: %1;}").arg(color.name()));
}

void VelSubMenuItemButton::applyColors(const QColor& text, const QColor& background)
{
    // The background only counts together with a valid text colour of the same state.
    setStyleSheet(ZLabelLook::colorSheet(kClass, text, text.isValid() ? background : QColor()));
}

void VelSubMenuItemButton::setChecked(bool b)
{
    if (b == m_bChecked)
        return;
    m_bChecked = b;
    if (b)
        applyColors(m_checkedTextColor, m_checkedBackground);
    else
        applyColors(m_normalTextColor, m_normalBackground);
    update();
}

void VelSubMenuItemButton::clickedReceived()
{
    emit checked(m_nID);
}

void VelSubMenuItemButton::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void VelSubMenuItemButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (ZLabelLook::isClick(this, event))
        emit clicked();
}

void VelSubMenuItemButton::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (!text().isEmpty() && !m_bChecked)
        setStyleSheet(ZLabelLook::colorSheet(kClass, m_hoverTextColor, m_hoverBackground));
    emit enterLabel();
}

void VelSubMenuItemButton::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (!text().isEmpty() && !m_bChecked)
        setStyleSheet(ZLabelLook::colorSheet(kClass, m_normalTextColor, m_normalBackground));
    emit leaveLabel();
}

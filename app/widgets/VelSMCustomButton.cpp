/*
 * Keeps a selected flag beside the strip button's own states; a click sets it, and only
 * setSelected(false) clears it.
 */
#include "VelSMCustomButton.h"

VelSMCustomButton::VelSMCustomButton(QWidget* parent)
    : ZStripButtonBase(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &VelSMCustomButton::onClicked);
}

VelSMCustomButton::VelSMCustomButton(const QString& strPath, int nFrameCount, QWidget* parent)
    : ZStripButtonBase(parent)
{
    m_look.setTextColor(Qt::white);
    if (!strPath.isEmpty())
        setImage(strPath, nFrameCount);
    connect(this, &QPushButton::clicked, this, &VelSMCustomButton::onClicked);
}

VelSMCustomButton::~VelSMCustomButton() = default;

void VelSMCustomButton::setSelected(bool b)
{
    m_bSelected = b;
    update();
}

void VelSMCustomButton::setHovered(bool b)
{
    m_look.setHovered(this, b);
}

void VelSMCustomButton::onClicked()
{
    // Not a toggle: a second click leaves the button selected, so the owner must deselect it, for
    // instance when another button is chosen.
    m_bSelected = true;
    update();
}

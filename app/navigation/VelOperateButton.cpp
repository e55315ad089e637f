/*
 * Stacks a picture button over a caption and passes on its click and enter signals with the item's
 * number added. No checked, disabled or hovered state is kept here: the setters and isChecked() go
 * straight to the icon, so the two cannot disagree.
 */
#include "VelOperateButton.h"

#include "VelSMCustomButton.h"
#include "ZTextColor.h"

#include <QLabel>
#include <QVBoxLayout>

VelOperateButton::VelOperateButton(const QString& strImgPath, int nImgCount, const QString& strText, QWidget* parent)
    : QWidget(parent)
    , m_pLayout(new QVBoxLayout(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);

    m_pIcon = new VelSMCustomButton(strImgPath, nImgCount, this);
    m_pIcon->setFixedSize(32, 32);

    m_pCaption = new QLabel(strText, this);
    // Icon, gap and caption add up to 32 + 3 + 12 = 47, the fixed height of
    // VelOperateButtonListWidget, which also sets the width of 52.
    m_pCaption->setFixedSize(52, 12);
    m_pCaption->setFont(QFont(QStringLiteral("微软雅黑"), 8));
    ZTextColor::set(m_pCaption, QColor(0x66, 0x66, 0x66));
    m_pCaption->setAlignment(Qt::AlignCenter);

    m_pLayout->addWidget(m_pIcon, 0, Qt::AlignHCenter);
    m_pLayout->addSpacing(3);
    m_pLayout->addWidget(m_pCaption, 0, Qt::AlignHCenter);

    // The icon marks itself selected on its own clicked() first, so listeners
    // of checked() already see the selected look.
    connect(m_pIcon, &VelSMCustomButton::clicked, this, &VelOperateButton::ButtonClicked);
    connect(m_pIcon, &VelSMCustomButton::signalEnter, this, &VelOperateButton::ButtonEnter);
}

void VelOperateButton::setChecked(bool b)
{
    m_pIcon->setSelected(b);
}

bool VelOperateButton::isChecked() const
{
    return m_pIcon->isSelected();
}

void VelOperateButton::setIconDisabled(bool b)
{
    m_pIcon->setDisabled(b);
}

void VelOperateButton::setHovered(bool b)
{
    m_pIcon->setHovered(b);
}

void VelOperateButton::ButtonClicked()
{
    // The number is 0 until setItemID() has been called.
    emit checked(m_nID);
}

void VelOperateButton::ButtonEnter()
{
    emit signalEnter(m_nID);
}

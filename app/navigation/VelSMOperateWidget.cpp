#include "VelSMOperateWidget.h"

VelSMOperateWidget::VelSMOperateWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(790, 134);
}

void VelSMOperateWidget::checkFirstHanJieItem()
{
}

void VelSMOperateWidget::slotHanJieCheckedID(int nID)
{
    Q_UNUSED(nID)
}

void VelSMOperateWidget::slotXingCaiCheckedID(int nID)
{
    Q_UNUSED(nID)
}

void VelSMOperateWidget::slotSubMenuClicked(QString title)
{
    Q_UNUSED(title)
}

void VelSMOperateWidget::slotCheckHanJieItemByID(int nID)
{
    Q_UNUSED(nID)
}

void VelSMOperateWidget::slotCheckXingCaiSubItemByID(int nXingCaiID, int nSubXingCaiID)
{
    Q_UNUSED(nXingCaiID)
    Q_UNUSED(nSubXingCaiID)
}

void VelSMOperateWidget::slotChangeHeight(int heightOffset)
{
    Q_UNUSED(heightOffset)
}

void VelSMOperateWidget::slotPageHasTurned()
{
}

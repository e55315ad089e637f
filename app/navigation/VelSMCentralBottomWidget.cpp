#include "VelSMCentralBottomWidget.h"

VelSMCentralBottomWidget::VelSMCentralBottomWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(790, 365);
}

void VelSMCentralBottomWidget::slotHanJieButtonClicked(int nID)
{
    Q_UNUSED(nID)
}

void VelSMCentralBottomWidget::slotXingCaiButtonClicked(int nID)
{
    Q_UNUSED(nID)
}

void VelSMCentralBottomWidget::slotCalcResultDensity(QString strDensity)
{
    Q_UNUSED(strDensity)
}

void VelSMCentralBottomWidget::setImageTitle(QString strButtonTitle)
{
    Q_UNUSED(strButtonTitle)
}

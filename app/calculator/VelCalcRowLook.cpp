#include "VelCalcRowLook.h"

#include <QFont>
#include <QLabel>

void VelCalcRowLook::styleRowLabel(QLabel* pLabel, int nWidth)
{
    pLabel->setFixedSize(nWidth, 28);
    pLabel->setStyleSheet(QStringLiteral("color: #666666; background: transparent"));
    setPanelFont(pLabel, 11);
}

void VelCalcRowLook::setPanelFont(QWidget* pWidget, int nPointSize)
{
    QFont font(QStringLiteral("微软雅黑"), nPointSize);
    font.setWeight(QFont::Normal);
    pWidget->setFont(font);
}

/*
 * Holds the calculate button and draws a line on either side of it. The button starts disabled,
 * slotReadyToCalc enables it, and a click disables it again.
 */
#include "VelSMCalcResultTitleWidget.h"

#include "VelCalcRowLook.h"
#include "VelSMCustomButton.h"

#include <QPainter>

VelSMCalcResultTitleWidget::VelSMCalcResultTitleWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(455, 42);
    m_pCalcButton = new VelSMCustomButton(QStringLiteral(":/Image/Image/计算并查看结果.png"), 4, this);
    m_pCalcButton->move(161, 0);
    m_pCalcButton->setEnabled(false);

    // Slots run in the order of connection: listeners handle the click first, and the button is
    // disabled after them, even if one of them enabled it.
    connect(m_pCalcButton, &QPushButton::clicked, this, &VelSMCalcResultTitleWidget::sigCalcButtonClicked);
    connect(m_pCalcButton, &QPushButton::clicked, this, &VelSMCalcResultTitleWidget::slotSetCalcBtnToUnable);
}

void VelSMCalcResultTitleWidget::slotReadyToCalc()
{
    m_pCalcButton->setEnabled(true);
}

void VelSMCalcResultTitleWidget::slotSetCalcBtnToUnable()
{
    m_pCalcButton->setEnabled(false);
}

void VelSMCalcResultTitleWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(VelCalcRowLook::separatorColor(), 1));
    const int y = height() / 2;
    // The lines leave the gap from 161 to 455 - 149 = 306 for the button, so they must change
    // together with its position.
    painter.drawLine(0, y, 161, y);
    painter.drawLine(width() - 149, y, width() - 1, y);
}

/*
 * Stacks the two panels and connects them, so that what passes between them is decided here.
 * Choices go down from the operate panel to the bottom panel, and jump requests come back up to
 * check an item there. Height changes pass through this widget on their way to the main window.
 */
#include "VelSMCentralWidget.h"

#include "VelSMCentralBottomWidget.h"
#include "VelSMOperateWidget.h"

#include <QVBoxLayout>

VelSMCentralWidget::VelSMCentralWidget(QWidget* parent)
    : QWidget(parent)
    , m_pOperateWidget(new VelSMOperateWidget(this))
    , m_pBottomWidget(new VelSMCentralBottomWidget(this))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pOperateWidget);
    pLayout->addWidget(m_pBottomWidget);
    // One reading of the welded items serves both.
    m_pBottomWidget->setHanJieItems(m_pOperateWidget->hanJieItems());

    // The order of these connections is the order in which a choice reaches its receivers.
    connect(m_pOperateWidget, &VelSMOperateWidget::sigHanJieBottonClicked, m_pBottomWidget,
        &VelSMCentralBottomWidget::slotHanJieButtonClicked);
    connect(m_pOperateWidget, &VelSMOperateWidget::sigXingCaiButtonClicked, m_pBottomWidget,
        &VelSMCentralBottomWidget::slotXingCaiButtonClicked);
    // The target is itself a signal, so the bottom panel sends the choice straight on to whoever
    // is connected to it.
    connect(m_pOperateWidget, &VelSMOperateWidget::sigXingCaiSubButtonClicked, m_pBottomWidget,
        &VelSMCentralBottomWidget::sigLoadDisplayData);
    connect(m_pOperateWidget, &VelSMOperateWidget::sigChangeCentralHeight, this, &VelSMCentralWidget::slotChangeHeight);
    connect(m_pOperateWidget, &VelSMOperateWidget::sigSetButtonTitle, m_pBottomWidget,
        &VelSMCentralBottomWidget::setImageTitle);
    connect(m_pOperateWidget, &VelSMOperateWidget::sigHanJieTitleByIDToDataView, m_pBottomWidget,
        &VelSMCentralBottomWidget::sigHanJieTitleByIDToDataView);
    connect(m_pBottomWidget, &VelSMCentralBottomWidget::sigJumpToCheckHanjieItemByID, m_pOperateWidget,
        &VelSMOperateWidget::slotCheckHanJieItemByID);
    connect(m_pBottomWidget, &VelSMCentralBottomWidget::sigJumpToCheckXingCaiItemByID, m_pOperateWidget,
        &VelSMOperateWidget::slotCheckXingCaiSubItemByID);
}

// The offset is a difference, not a new height: at 499, an offset of 30 fixes this widget at 529.
// The same 30 then goes to the main window, which adds it to its own height and to the side
// window's.
void VelSMCentralWidget::slotChangeHeight(int heightOffset)
{
    setFixedHeight(height() + heightOffset);
    emit sigChangeMainWindowHeight(heightOffset);
}

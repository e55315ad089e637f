#pragma once

#include <QWidget>

class VelSMOperateWidget;
class VelSMCentralBottomWidget;

// The middle of the main window: the operate panel above the bottom panel,
// wired together, with the operate panel's height changes passed upwards.
class VelSMCentralWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMCentralWidget(QWidget* parent = nullptr);

    VelSMOperateWidget* operateWidget() const { return m_pOperateWidget; }
    VelSMCentralBottomWidget* bottomWidget() const { return m_pBottomWidget; }

signals:
    void sigChangeMainWindowHeight(int heightOffset);

public slots:
    void slotChangeHeight(int heightOffset);

private:
    VelSMOperateWidget* m_pOperateWidget = nullptr;
    VelSMCentralBottomWidget* m_pBottomWidget = nullptr;
};

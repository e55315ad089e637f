#pragma once

#include <QWidget>

class QHBoxLayout;
class VelRightWebWindow;
class VelSMCartoonWindow;
class VelSMCentralWidget;
class VelSMStatusWidget;
class ZCustomDlgTitleWidget;

// The program's one top-level window: frameless, with its own border, title
// bar, central layout and status bar, and the side web window to the right.
class VelSMMainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMMainWindow(QWidget* parent = nullptr);
    ~VelSMMainWindow() override;

    // Checks the first welded item and records the start event; the events
    // reach the trace library once the window has first painted.
    void startUp();

    ZCustomDlgTitleWidget* titleWidget() const { return m_pTitleWidget; }
    VelSMCentralWidget* centralWidget() const { return m_pCentralWidget; }
    VelSMStatusWidget* statusWidget() const { return m_pStatusWidget; }
    VelRightWebWindow* rightWebWindow() const { return m_pRightWebWindow; }
    VelSMCartoonWindow* cartoonWindow() const { return m_pCartoonWindow; }

public slots:
    void changeHeight(int heightOffset);
    void setTopMost(bool value);
    void slotRightClicked();
    void slotShowRightWindow();
    void slotCloseRightWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint tabPosition() const;
    // The tab is a window of its own: it shows exactly while the side window is
    // closed and this window is not minimised, and stays on top while this does.
    void updateTab();

    ZCustomDlgTitleWidget* m_pTitleWidget = nullptr;
    VelSMCentralWidget* m_pCentralWidget = nullptr;
    VelSMStatusWidget* m_pStatusWidget = nullptr;
    VelRightWebWindow* m_pRightWebWindow = nullptr;
    VelSMCartoonWindow* m_pCartoonWindow = nullptr;
    bool m_bTopMost = false;
    // The tab's stay-on-top is asked again once it is mapped after coming back.
    bool m_bTabTopMostPending = false;
    // The usage events of the start wait for the first paint.
    bool m_bReleaseEventsOnPaint = false;
};

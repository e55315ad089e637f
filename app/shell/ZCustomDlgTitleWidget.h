#pragma once

#include "ZTitleBarDrag.h"

class QHBoxLayout;
class QLabel;
class VelSMDrawLineMenu;
class ZClickLabel;
class ZCustomButton;

// The painted title bar of the frameless main window: name and slogan, the
// help drop-down, the stay-on-top switch, minimise and close, and dragging the
// window (the bar's parent) by the bar.
class ZCustomDlgTitleWidget : public ZTitleBarDrag
{
    Q_OBJECT
public:
    explicit ZCustomDlgTitleWidget(QWidget* parent = nullptr);

    void setTitle(const QString& strTitle);
    void setSlogan(const QString& strSlogan);

    ZCustomButton* closeButton() const { return m_pCloseButton; }
    ZCustomButton* minButton() const { return m_pMinButton; }
    ZCustomButton* topMostButton() const { return m_pTopMostButton; }
    ZCustomButton* cancelTopMostButton() const { return m_pCancelTopMostButton; }
    ZClickLabel* helpLabel() const { return m_pHelpLabel; }
    ZClickLabel* helpArrowLabel() const { return m_pHelpArrowLabel; }
    VelSMDrawLineMenu* helpMenu() const { return m_pHelpMenu; }

    // The address of a help menu item's page, "" for another text.
    static QString helpPageUrl(const QString& strItemText);

signals:
    void signalClickClose();
    void signalMinClicked();
    void sigMainWindowToTop(bool value);

public slots:
    void slotChangeSkin(QString strSkinFileName);
    void showMenu();
    void slotSetTopMost();
    void slotSetNotTopMost();
    void slotMenuClicked();
    void updateMenu();

protected:
    // The window the bar drags: its parent.
    QWidget* draggedWindow() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applySkin();
    // The bottom row of the tab drawn around the help entry while the menu is open.
    int tabBottom() const;

    QString m_strSkinFile;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pSloganLabel = nullptr;
    ZClickLabel* m_pHelpLabel = nullptr;
    ZClickLabel* m_pHelpArrowLabel = nullptr;
    VelSMDrawLineMenu* m_pHelpMenu = nullptr;
    QLabel* m_pSeparatorLabel = nullptr;
    ZCustomButton* m_pCloseButton = nullptr;
    ZCustomButton* m_pMinButton = nullptr;
    ZCustomButton* m_pTopMostButton = nullptr;
    ZCustomButton* m_pCancelTopMostButton = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    bool m_bMenuClosed = true;
};

#pragma once

#include "VelSMDataMgr.h"
#include <QWidget>

class VelScrollWidget;
class VelSMXingCaiSubMenuWidget;

// The navigation panel: the welded-item row and the profile row, with the
// profile sub-menu below them while a profile is chosen. It grows and shrinks
// with the sub-menu and reports the change.
class VelSMOperateWidget : public QWidget
{
    Q_OBJECT
public:
    // The catalogue comes from pDataMgr (tests hand in one over a fake library).
    explicit VelSMOperateWidget(QWidget* parent = nullptr, VelSMDataMgr* pDataMgr = VelSMDataMgr::getInstance());

    VelScrollWidget* hanJieScroller() const { return m_pHanJieScroller; }
    VelScrollWidget* xingCaiScroller() const { return m_pXingCaiScroller; }
    VelSMXingCaiSubMenuWidget* subMenu() const { return m_pSubMenu; }
    // The welded items as the catalogue listed them for the scroller.
    const QList<SectionInfo>& hanJieItems() const { return m_hanJieItems; }

signals:
    void sigHanJieBottonClicked(int nID);
    void sigXingCaiButtonClicked(int nID);
    void sigXingCaiSubButtonClicked(int nID);
    void sigChangeCentralHeight(int heightOffset);
    void sigSetButtonTitle(QString strButtonTitle);
    // Kept: part of the published interface of this class; nothing emits it.
    void sigSetMainWindowTitle(QString title);
    void sigHanJieTitleByIDToDataView(QString strHanJieTitle);

public slots:
    void slotHanJieCheckedID(int nID);
    void slotXingCaiCheckedID(int nID);
    void slotSubMenuClicked(QString title);
    void slotCheckHanJieItemByID(int nID);
    void slotCheckXingCaiSubItemByID(int nXingCaiID, int nSubXingCaiID);
    void slotChangeHeight(int heightOffset);
    void slotPageHasTurned();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString hanJieTitle(int nID) const;

    QList<SectionInfo> m_hanJieItems;
    VelScrollWidget* m_pHanJieScroller = nullptr;
    VelSMXingCaiSubMenuWidget* m_pSubMenu = nullptr;
    VelScrollWidget* m_pXingCaiScroller = nullptr;
    int m_nSubMenuOpen = 0;
    VelSMDataMgr* m_pDataMgr = nullptr;
};

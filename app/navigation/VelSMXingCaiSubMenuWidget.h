#pragma once

#include "SectionInfo.h"
#include "VelSMDataMgr.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;
class VelSubMenuItemButton;

// The sub-types of the chosen profile category as captions in one row, or in
// two when they do not fit (height 32 or 52). Exactly one caption is checked.
class VelSMXingCaiSubMenuWidget : public QWidget
{
    Q_OBJECT
public:
    // The catalogue comes from pDataMgr (tests hand in one over a fake library).
    explicit VelSMXingCaiSubMenuWidget(QWidget* parent = nullptr, VelSMDataMgr* pDataMgr = VelSMDataMgr::getInstance());
    ~VelSMXingCaiSubMenuWidget() override;

    const QList<VelSubMenuItemButton*>& captions() const { return m_captions; }

signals:
    void checked(int nID);
    void sigButtonTitle(QString strButtonTitle);
    // The height change while visible, the new height while hidden.
    void sigChangeOperaterHeight(int heightOffset);

public slots:
    void onItemChecked(int nID);
    // Rebuilds the captions for profile category nID and checks the first.
    void slotXingCaiCheckedID(int nID);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildItems();

    QVBoxLayout* m_pLayout = nullptr;
    QList<VelSubMenuItemButton*> m_captions;
    QList<SubTypeInfo> m_subTypes;
    VelSMDataMgr* m_pDataMgr = nullptr;
};

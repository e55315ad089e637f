#pragma once

#include "VelSMDataMgr.h"
#include <QString>
#include <QWidget>

class QLabel;
class VelNormTableModel;
class VelSMDataViewFindNoDataWidget;
class VelSMDataViewWidgetSearch;
class VelTableView;

// The normative table of the chosen profile sub-type, with the quick-search row
// above it, the no-data hint in its place when a search finds nothing, and the
// remark and copy tip below it.
class VelSMDataViewWidget : public QWidget
{
    Q_OBJECT
public:
    // The catalogue comes from pDataMgr (tests hand in one over a fake library).
    explicit VelSMDataViewWidget(QWidget* parent = nullptr, VelSMDataMgr* pDataMgr = VelSMDataMgr::getInstance());
    ~VelSMDataViewWidget() override;

    // The table's model: what shows, in which order (see VelNormTableModel).
    VelNormTableModel* tableModel() const { return m_pModel; }

signals:
    void sigJumpToCheckHanjieItemByID(int nID);
    void sigJumpToCheckXingCaiItemByID(int nXingCaiID, int nSubXingCaiID);

public slots:
    void loadDisplayData(int nSubID);
    void slotCurrentXingCaiID(int CurrentXingCaiID);
    void slotRelatedHanJieTitle(QString strRelatedHanJieTitle);

private slots:
    void slotSetSearchItem(QString strDiameter);
    void slotDoubleClickedToCopy();
    void slotChangeBackTip();
    void slotCtrlCToTip();
    void slotGetUrl();

private:
    void scrollToFirstCell();
    void showNoDataHint();

    VelSMDataMgr* m_pDataMgr = nullptr;
    int m_nCurrentXingCaiID = -1;
    QString m_strRelatedHanJieTitle;
    VelSMDataViewWidgetSearch* m_pSearchWidget = nullptr;
    VelSMDataViewFindNoDataWidget* m_pFindNoDataWidget = nullptr;
    VelTableView* m_pTableView = nullptr;
    QLabel* m_pRemarkLabel = nullptr;
    QLabel* m_pTipLabel = nullptr;
    VelNormTableModel* m_pModel = nullptr;
};

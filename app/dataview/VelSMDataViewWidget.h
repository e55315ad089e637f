#pragma once

#include "VelSMDataMgr.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QUrl;
class SearchText;
class VelNormTableModel;
class VelSMDataViewFindNoDataWidget;
class VelSMDataViewWidgetSearch;
class VelTableView;

// The normative table of the chosen profile sub-type, with the quick-search row
// above it, the no-data hint in its place when a search finds nothing, and the
// remark and copy tip below it.
//
// A search finds designations tolerantly (DesignationIndex) in the open table,
// offers the table that holds one found elsewhere, and reads conditions on
// columns ("Wx>=800 h<=400"): the rows meeting them, lightest first. A header
// click sorts by its column; the table's menu copies rows and exports CSV.
class VelSMDataViewWidget : public QWidget
{
    Q_OBJECT
public:
    // The catalogue comes from pDataMgr (tests hand in one over a fake library).
    explicit VelSMDataViewWidget(QWidget* parent = nullptr, VelSMDataMgr* pDataMgr = VelSMDataMgr::getInstance());
    ~VelSMDataViewWidget() override;

    // The table's model: what shows, in which order (see VelNormTableModel).
    VelNormTableModel* tableModel() const { return m_pModel; }

    // Asks where the CSV export writes: the parent widget and the suggested path
    // in, the chosen path out (empty: cancelled). Without one, a file dialog asks.
    using SaveFileChooser = std::function<QString(QWidget* pParent, const QString& strSuggested)>;
    static void setSaveFileChooser(SaveFileChooser chooser);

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
    void slotJumpToDesignation(int nXingCaiID, int nSubXingCaiID, QString strDesignation);
    void slotAnchorClicked(const QUrl& url);
    void slotHeaderClicked(int nColumn);
    void slotExportCsv();

private:
    struct Designation
    {
        int nXingCaiID = -1;
        int nSubTypeID = -1;
        QString strName;
    };

    void scrollToFirstCell();
    void showRemark(const QString& strText);
    void showTable();
    void showNoDataHint(const QString& strTyped);
    void searchDesignations(const QString& strTyped);
    void showDesignation(const QString& strDesignation);
    void applyConditions(const SearchText& text);
    void showFault(const QString& strFault);
    void syncSortIndicator();
    QString elidedList(const QString& strLead, const QStringList& names) const;

    VelSMDataMgr* m_pDataMgr = nullptr;
    int m_nCurrentXingCaiID = -1;
    QString m_strRelatedHanJieTitle;
    VelSMDataViewWidgetSearch* m_pSearchWidget = nullptr;
    VelSMDataViewFindNoDataWidget* m_pFindNoDataWidget = nullptr;
    VelTableView* m_pTableView = nullptr;
    QLabel* m_pRemarkLabel = nullptr;
    QLabel* m_pTipLabel = nullptr;
    VelNormTableModel* m_pModel = nullptr;
    int m_nLoadedSubID = -1;
    QString m_strRemark;
    // What a remark shows as on the remark line, for the line's width and font.
    struct RemarkLine
    {
        QString strShown; // the remark, or elided
        bool bFits = true;
    };
    QHash<QString, RemarkLine> m_remarkShown;
    int m_nRemarkWidth = -1;
    QFont m_remarkFont;
    // Shown once the jump to its sub-type has loaded the table.
    Designation m_pendingDesignation;
    // The designation the no-data hint offers.
    Designation m_foundElsewhere;
    QString m_strExportDir;
    bool m_bTipShowsFault = false;
};

#pragma once

#include "DesignationIndex.h"
#include "SectionInfo.h"
#include "VelSMDataMgr.h"

#include <QMultiMap>
#include <QStringList>
#include <QWidget>

class VelSMCustomButton;
class VelSMDataViewSearchResultWidget;
class VelSMLineEdit;

// The quick-search row above the normative table. While the user types, a
// drop-down list offers the profile sub-types whose names contain the text,
// then the designations of every table that match it ("HN400×200×8×13 ·
// 窄翼缘HN"); choosing a name asks the navigation to jump there, choosing a
// designation asks the table view to show its row. Enter or the magnifier
// without a chosen entry sends the text to the table view as a filter.
class VelSMDataViewWidgetSearch : public QWidget
{
    Q_OBJECT
public:
    // The drop-down list is made a child of parent (the table view), so that it
    // lies over the table.
    // The catalogue comes from pDataMgr (tests hand in one over a fake library).
    explicit VelSMDataViewWidgetSearch(QWidget* parent, VelSMDataMgr* pDataMgr = VelSMDataMgr::getInstance());

    VelSMLineEdit* lineEdit() const { return m_pLineEdit; }
    // Every designation of the catalogue, asked of the library once, when first
    // needed (start-up does not wait for it).
    const DesignationIndex& designationIndex();
    // Puts strText into the box without opening the drop-down list.
    void showText(const QString& strText);
    // The entry text of a designation match: the designation, its matched part
    // tagged like a matched name, " · " and the sub-type's name.
    QString designationEntry(const DesignationIndex::Match& match, const QString& strTyped);

signals:
    void sigSearchDataItem(QString strDiameter);
    void sigJumpToCheckXingCaiItemByID(int nXingCaiID, int nSubXingCaiID);
    void sigJumpToDesignation(int nXingCaiID, int nSubXingCaiID, QString strDesignation);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotSetSearchItem();
    void onItemClicked(QString strItemText);
    void onSearchResultItemMenuShow();
    void onEditFocusOut();
    void onTextChanged();

private:
    void loadVocabulary();
    void loadDesignations();

    VelSMDataMgr* m_pDataMgr = nullptr;
    VelSMLineEdit* m_pLineEdit = nullptr;
    VelSMCustomButton* m_pSearchButton = nullptr;
    VelSMDataViewSearchResultWidget* m_pResultWidget = nullptr;
    QMultiMap<int, QString> m_nameToCategory;
    QList<SubTypeInfo> m_vocabulary;
    QStringList m_matches;
    QString m_strHighlightPrefix;
    DesignationIndex m_designations;
    bool m_bDesignationsLoaded = false;
    // The designation matches shown after the m_nNameMatches matched names.
    QVector<DesignationIndex::Match> m_designationMatches;
    int m_nNameMatches = 0;
    bool m_bQuiet = false;
    bool m_bShowsHint = true;
};

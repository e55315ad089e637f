#pragma once

#include "SectionInfo.h"
#include "VelSMDataMgr.h"

#include <QMultiMap>
#include <QStringList>
#include <QWidget>

class VelSMCustomButton;
class VelSMDataViewSearchResultWidget;
class VelSMLineEdit;

// The quick-search row above the normative table. While the user types, a
// drop-down list offers the profile sub-types whose names contain the text;
// choosing one asks the navigation to jump there. Enter or the magnifier without
// a chosen name sends the text to the table view as a filter.
class VelSMDataViewWidgetSearch : public QWidget
{
    Q_OBJECT
public:
    // The drop-down list is made a child of parent (the table view), so that it
    // lies over the table.
    // The catalogue comes from pDataMgr (tests hand in one over a fake library).
    explicit VelSMDataViewWidgetSearch(QWidget* parent, VelSMDataMgr* pDataMgr = VelSMDataMgr::getInstance());

    VelSMLineEdit* lineEdit() const { return m_pLineEdit; }

signals:
    void sigSearchDataItem(QString strDiameter);
    void sigJumpToCheckXingCaiItemByID(int nXingCaiID, int nSubXingCaiID);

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

    VelSMDataMgr* m_pDataMgr = nullptr;
    VelSMLineEdit* m_pLineEdit = nullptr;
    VelSMCustomButton* m_pSearchButton = nullptr;
    VelSMDataViewSearchResultWidget* m_pResultWidget = nullptr;
    QMultiMap<int, QString> m_nameToCategory;
    QList<SubTypeInfo> m_vocabulary;
    QStringList m_matches;
    QString m_strHighlightPrefix;
    bool m_bShowsHint = true;
};

#pragma once

#include "VelCommonIntf.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>

#include <functional>

class QSqlQuery;

// The library's interface object. It keeps no state: every operation asks
// Section.db afresh through the one default connection.
class CommonImpl final : public VelCommonIntf
{
public:
    QJsonArray getXingCaiSectionList() override;
    QJsonArray getHanJieSectionList() override;
    QJsonArray getSubTypeList(int nSectionID) override;
    void getNormTableData(int nSubTypeID, QSqlQueryModel* pModel, QString& strRemark) override;
    int getWeldIdByBarId(int nBarID) override;
    VelHanJieWidget* createSectionImage(QWidget* pParent) override;
    QJsonArray getDesignationList() override;

private:
    // Makes sure the connection is open, runs strQuery and makes one record per row.
    static QJsonArray listRecords(const QString& strQuery, const QString& strFailureMessage,
        const std::function<QJsonObject(const QSqlQuery&)>& toRecord);
    // An active query over the rows of strQuery: straight through SQLite where it
    // can, else through Qt's driver. A statement that does not run shows
    // strFailureMessage as SectionDb::exec does (none when it is empty) and gives
    // an inactive query.
    static QSqlQuery select(const QString& strQuery, const QString& strFailureMessage);
    // Runs a small lookup and hands over its rows; false, with the failure shown as
    // above, when the statement does not run or fails on a row.
    static bool lookUp(
        const QString& strQuery, const QString& strFailureMessage, const std::function<void(const QSqlQuery&)>& onRow);
    static QJsonArray sectionList(int nType);
    // Gives each welded-item record the labels and units of its figures that the
    // catalogue states, under "results"; a record without any gets no such key.
    static void addResultTexts(QJsonArray& records);
    // The normative-rows query for a table and column list taken from the catalogue,
    // each name quoted; empty unless the table exists and every trimmed entry is one
    // of its columns.
    static QString normRowsQuery(const QString& strTableName, const QString& strShowCols, int nSubTypeID);
    // The columns of the catalogue's tables, case-folded (SQLite ignores case), by
    // table name case-folded: of the one table named, or of all for a null name.
    using TableColumns = QHash<QString, QSet<QString>>;
    static TableColumns tableColumns(const QString& strTableName = QString());
    // The normative-rows query without the sub-type's condition: every row of the table.
    static QString checkedSelect(const TableColumns& tables, const QString& strTableName, const QString& strShowCols);
};

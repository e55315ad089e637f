#pragma once

#include "VelCommonIntf.h"

#include <QJsonObject>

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

private:
    // Makes sure the connection is open, runs strQuery and makes one record per row.
    static QJsonArray listRecords(const QString& strQuery, const QString& strFailureMessage,
        const std::function<QJsonObject(const QSqlQuery&)>& toRecord);
    static QJsonArray sectionList(int nType);
    // Gives each welded-item record the labels and units of its figures that the
    // catalogue states, under "results"; a record without any gets no such key.
    static void addResultTexts(QJsonArray& records);
    // The normative-rows query for a table and column list taken from the catalogue,
    // each name quoted; empty unless the table exists and every trimmed entry is one
    // of its columns.
    static QString normRowsQuery(const QString& strTableName, const QString& strShowCols, int nSubTypeID);
};

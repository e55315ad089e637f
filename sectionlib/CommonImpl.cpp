#include "CommonImpl.h"

#include "SectionDb.h"
#include "VelSectionImage.h"

#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVariant>

#include <new>

QJsonArray CommonImpl::getXingCaiSectionList()
{
    return sectionList(1);
}

QJsonArray CommonImpl::getHanJieSectionList()
{
    return sectionList(0);
}

QJsonArray CommonImpl::listRecords(const QString& strQuery, const QString& strFailureMessage,
    const std::function<QJsonObject(const QSqlQuery&)>& toRecord)
{
    SectionDb::openSectionDb();
    QJsonArray records;
    QSqlQuery query(SectionDb::database());
    if (!SectionDb::exec(query, strQuery, strFailureMessage))
        return records;
    while (query.next())
        records.append(toRecord(query));
    return records;
}

QJsonArray CommonImpl::sectionList(int nType)
{
    const QString strDir = SectionDb::programDirPath();
    return listRecords(QStringLiteral("SELECT * FROM SECTIONTABLE WHERE TYPE = %1").arg(nType),
        QStringLiteral("load sectionInfo error"), [&strDir](const QSqlQuery& query) {
            QJsonObject record;
            record.insert(QStringLiteral("id"), query.value(QStringLiteral("ID")).toInt());
            record.insert(QStringLiteral("name"), query.value(QStringLiteral("NAME")).toString());
            record.insert(QStringLiteral("index"), query.value(QStringLiteral("ORDER")).toInt());
            // The stored ICON carries its own leading "/".
            record.insert(QStringLiteral("imgPath"), QString(strDir + query.value(QStringLiteral("ICON")).toString()));
            record.insert(QStringLiteral("imgCount"), query.value(QStringLiteral("ICONCOUNT")).toInt());
            return record;
        });
}

QJsonArray CommonImpl::getSubTypeList(int nSectionID)
{
    return listRecords(QStringLiteral("SELECT * FROM SUBTYPES WHERE SECTIONID = %1").arg(nSectionID),
        QStringLiteral("load subtypes error"), [](const QSqlQuery& query) {
            QJsonObject record;
            record.insert(QStringLiteral("id"), query.value(QStringLiteral("ID")).toInt());
            record.insert(QStringLiteral("name"), query.value(QStringLiteral("NAME")).toString());
            record.insert(QStringLiteral("index"), query.value(QStringLiteral("ORDER")).toInt());
            return record;
        });
}

void CommonImpl::getNormTableData(int nSubTypeID, QSqlQueryModel* pModel, QString& strRemark)
{
    if (!pModel)
        return;

    QString strTableName;
    {
        QSqlQuery query(SectionDb::database());
        if (!SectionDb::exec(query,
                QStringLiteral("SELECT * FROM SECTIONTABLE, SUBTYPES "
                               "WHERE SECTIONTABLE.ID = SUBTYPES.SECTIONID AND SUBTYPES.ID = %1")
                    .arg(nSubTypeID),
                QStringLiteral("get tableName error")))
            return;
        while (query.next())
            strTableName = query.value(QStringLiteral("NORMTABLE")).toString();
    }

    QString strShowCols;
    {
        QSqlQuery query(SectionDb::database());
        if (!SectionDb::exec(query, QStringLiteral("SELECT * FROM SUBTYPES WHERE ID = %1").arg(nSubTypeID),
                QStringLiteral("get getShowCols error")))
            return;
        while (query.next()) {
            strShowCols = query.value(QStringLiteral("SHOWCOLS")).toString();
            strRemark = query.value(QStringLiteral("REMARK")).toString();
        }
    }

    {
        QSqlQuery query(SectionDb::database());
        if (!SectionDb::exec(query,
                QStringLiteral("SELECT %1 FROM %2 WHERE SUBTYPEID = %3").arg(strShowCols, strTableName).arg(nSubTypeID),
                QStringLiteral("get normData error")))
            return;
        // The model keeps header data across setQuery; labels of the previous sub-type must not
        // head the new columns when the labels below cannot be read.
        for (int i = 0; i < pModel->columnCount(); ++i)
            pModel->setHeaderData(i, Qt::Horizontal, QVariant(), Qt::EditRole);
        pModel->setQuery(query);
    }

    QSqlQuery headerQuery(SectionDb::database());
    if (!SectionDb::exec(
            headerQuery, QStringLiteral("SELECT * FROM HEADERNAMES"), QStringLiteral("get headernames error")))
        return;

    // Identifiers are matched exactly as written in SHOWCOLS: a blank after a comma is part of the name.
    const QStringList identifiers = strShowCols.split(QLatin1Char(','));
    for (int i = 0; i < identifiers.size(); ++i)
        pModel->setHeaderData(i, Qt::Horizontal, identifiers.at(i), Qt::EditRole);

    // Labels are applied row by row. A row labels the columns of its identifier and the columns
    // an earlier row has labelled with that identifier, so of two rows for one identifier the
    // later one stays, and a label that is itself an identifier is relabelled by that row.
    while (headerQuery.next()) {
        const QString strIndex = headerQuery.value(QStringLiteral("INDEX")).toString();
        if (!identifiers.contains(strIndex))
            continue;
        const QString strLabel = headerQuery.value(QStringLiteral("HEADERNAME")).toString();
        for (int i = 0; i < identifiers.size(); ++i) {
            if (identifiers.at(i) == strIndex
                || pModel->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() == strIndex)
                pModel->setHeaderData(i, Qt::Horizontal, strLabel, Qt::EditRole);
        }
    }
}

int CommonImpl::getWeldIdByBarId(int nBarID)
{
    QSqlQuery query(SectionDb::database());
    if (!SectionDb::exec(query, QStringLiteral("SELECT * FROM BARTOWELD WHERE BARID = %1").arg(nBarID),
            QStringLiteral("get weldIdByBarId error")))
        return -1;
    if (query.next())
        return query.value(QStringLiteral("WELDID")).toInt();
    return -1;
}

VelHanJieWidget* CommonImpl::createSectionImage(QWidget* pParent)
{
    return new (std::nothrow) VelSectionImage(pParent);
}

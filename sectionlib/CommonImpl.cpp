#include "CommonImpl.h"

#include "SectionDb.h"
#include "SqliteRowsResult.h"
#include "VelSectionImage.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVariant>

#include <new>

namespace {

QString quotedIdentifier(const QString& strName)
{
    return QLatin1Char('"') + QString(strName).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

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
    QJsonArray records = listRecords(QStringLiteral("SELECT * FROM SECTIONTABLE WHERE TYPE = %1").arg(nType),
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
    if (nType == 0)
        addResultTexts(records);
    return records;
}

void CommonImpl::addResultTexts(QJsonArray& records)
{
    // A catalogue without the table keeps the program's own labels, without a word.
    QSqlQuery query(SectionDb::database());
    if (!query.exec(QStringLiteral("SELECT SECTIONID, RESULT, LABEL, UNIT FROM WELDRESULTS ORDER BY \"ORDER\", rowid")))
        return;
    QMap<int, QJsonArray> texts;
    while (query.next()) {
        texts[query.value(0).toInt()].append(QJsonObject { { QStringLiteral("key"), query.value(1).toString() },
            { QStringLiteral("label"), query.value(2).toString() },
            { QStringLiteral("unit"), query.value(3).toString() } });
    }
    for (int i = 0; i < records.size(); ++i) {
        QJsonObject record = records.at(i).toObject();
        const auto it = texts.constFind(record.value(QStringLiteral("id")).toInt());
        if (it == texts.constEnd())
            continue;
        record.insert(QStringLiteral("results"), it.value());
        records[i] = record;
    }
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
        const QString strRowsQuery = normRowsQuery(strTableName, strShowCols, nSubTypeID);
        if (strRowsQuery.isEmpty()) {
            SectionDb::warn(QStringLiteral("get normData error"));
            return;
        }
        // The model reads every row once: straight from SQLite where it can, else
        // through Qt's driver, which also reports the failure.
        QSqlQuery query = SqliteRowsResult::select(SectionDb::database(), strRowsQuery);
        if (!query.isActive()) {
            query = QSqlQuery(SectionDb::database());
            if (!SectionDb::exec(query, strRowsQuery, QStringLiteral("get normData error")))
                return;
        }
        // The model keeps header data across setQuery; labels and meanings of the previous
        // sub-type must not head the new columns when the ones below cannot be read.
        for (int i = 0; i < pModel->columnCount(); ++i) {
            pModel->setHeaderData(i, Qt::Horizontal, QVariant(), Qt::EditRole);
            pModel->setHeaderData(i, Qt::Horizontal, QVariant(), Qt::ToolTipRole);
        }
        pModel->setQuery(query);
    }

    QSqlQuery headerQuery(SectionDb::database());
    if (!SectionDb::exec(headerQuery,
            QStringLiteral("SELECT \"INDEX\", HEADERNAME, (SELECT MEANING FROM HEADERMEANINGS "
                           "WHERE HEADERMEANINGS.\"INDEX\" = HEADERNAMES.\"INDEX\") FROM HEADERNAMES"),
            QStringLiteral("get headernames error")))
        return;

    // Identifiers are matched exactly as written in SHOWCOLS: a blank after a comma is part of the name.
    const QStringList identifiers = strShowCols.split(QLatin1Char(','));
    QStringList labels = identifiers;
    QHash<QString, QString> meanings;

    // Labels are applied row by row. A row labels the columns of its identifier and the columns
    // an earlier row has labelled with that identifier, so of two rows for one identifier the
    // later one stays, and a label that is itself an identifier is relabelled by that row.
    while (headerQuery.next()) {
        const QString strIndex = headerQuery.value(0).toString();
        if (!identifiers.contains(strIndex))
            continue;
        const QString strLabel = headerQuery.value(1).toString();
        for (int i = 0; i < identifiers.size(); ++i) {
            if (identifiers.at(i) == strIndex || labels.at(i) == strIndex)
                labels[i] = strLabel;
        }
        const QString strMeaning = headerQuery.value(2).toString();
        if (!strMeaning.isEmpty())
            meanings.insert(strIndex, strMeaning);
    }

    // Each header once, when all its rows are known.
    for (int i = 0; i < identifiers.size(); ++i) {
        pModel->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::EditRole);
        const QString strMeaning = meanings.value(identifiers.at(i));
        if (!strMeaning.isEmpty())
            pModel->setHeaderData(i, Qt::Horizontal, strMeaning, Qt::ToolTipRole);
    }
}

QString CommonImpl::normRowsQuery(const QString& strTableName, const QString& strShowCols, int nSubTypeID)
{
    // The catalogue's texts name a table and its columns; they are never run as SQL.
    QSqlQuery tableQuery(SectionDb::database());
    tableQuery.prepare(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    tableQuery.addBindValue(strTableName);
    if (!tableQuery.exec() || !tableQuery.next())
        return QString();
    QSqlQuery columnQuery(SectionDb::database());
    columnQuery.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    columnQuery.addBindValue(tableQuery.value(0).toString());
    if (!columnQuery.exec())
        return QString();
    QSet<QString> columns;
    while (columnQuery.next())
        columns.insert(columnQuery.value(0).toString().toCaseFolded());

    QStringList selected;
    const QStringList entries = strShowCols.split(QLatin1Char(','));
    for (const QString& strEntry : entries) {
        const QString strColumn = strEntry.trimmed();
        if (!columns.contains(strColumn.toCaseFolded()))
            return QString();
        selected.append(quotedIdentifier(strColumn));
    }
    // One substitution: a second .arg() would also replace markers inside the inserted names.
    return QStringLiteral("SELECT %1 FROM %2 WHERE SUBTYPEID = %3")
        .arg(selected.join(QLatin1Char(',')), quotedIdentifier(strTableName), QString::number(nSubTypeID));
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

#include "CommonImpl.h"

#include "SectionDb.h"
#include "SqliteRowsResult.h"
#include "VelSectionImage.h"

#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVariant>
#include <QVector>

#include <new>

namespace {

QString quotedIdentifier(const QString& strName)
{
    return QLatin1Char('"') + QString(strName).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A text as an SQL string literal: in single quotes, its own doubled.
QString quotedLiteral(const QString& strText)
{
    return QLatin1Char('\'') + QString(strText).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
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

    // Of several rows, the last one counts.
    QString strTableName;
    if (!lookUp(QStringLiteral("SELECT SECTIONTABLE.NORMTABLE FROM SECTIONTABLE, SUBTYPES "
                               "WHERE SECTIONTABLE.ID = SUBTYPES.SECTIONID AND SUBTYPES.ID = %1")
                    .arg(nSubTypeID),
            QStringLiteral("get tableName error"),
            [&strTableName](const QSqlQuery& query) { strTableName = query.value(0).toString(); }))
        return;

    QString strShowCols;
    if (!lookUp(QStringLiteral("SELECT SHOWCOLS, REMARK FROM SUBTYPES WHERE ID = %1").arg(nSubTypeID),
            QStringLiteral("get getShowCols error"), [&](const QSqlQuery& query) {
                strShowCols = query.value(0).toString();
                strRemark = query.value(1).toString();
            }))
        return;

    {
        const QString strRowsQuery = normRowsQuery(strTableName, strShowCols, nSubTypeID);
        if (strRowsQuery.isEmpty()) {
            SectionDb::warn(QStringLiteral("get normData error"));
            return;
        }
        // The model reads every row once.
        QSqlQuery query = select(strRowsQuery, QStringLiteral("get normData error"));
        if (!query.isActive())
            return;
        // The model keeps header data across setQuery; labels and meanings of the previous
        // sub-type must not head the new columns when the ones below cannot be read.
        for (int i = 0; i < pModel->columnCount(); ++i) {
            pModel->setHeaderData(i, Qt::Horizontal, QVariant(), Qt::EditRole);
            pModel->setHeaderData(i, Qt::Horizontal, QVariant(), Qt::ToolTipRole);
        }
        pModel->setQuery(query);
        // A read that fails partway must not pass for the whole table: every row
        // is asked for, and a table that ends in an error is shown as none.
        while (pModel->canFetchMore())
            pModel->fetchMore();
        if (pModel->lastError().isValid() || pModel->query().lastError().isValid()) {
            pModel->clear();
            SectionDb::warn(QStringLiteral("get normData error"));
            return;
        }
    }

    // Identifiers are matched exactly as written in SHOWCOLS: a blank after a comma is part of the name.
    const QStringList identifiers = strShowCols.split(QLatin1Char(','));
    QStringList labels = identifiers;
    QHash<QString, QString> meanings;

    // Labels are applied row by row, in the table's order. A row labels the columns of its
    // identifier and the columns an earlier row has labelled with that identifier, so of two
    // rows for one identifier the later one stays, and a label that is itself an identifier is
    // relabelled by that row. Only the rows of the shown identifiers are read (and their
    // meanings looked up), compared exactly as SQLite compares texts.
    QStringList literals;
    for (const QString& strIdentifier : identifiers)
        literals.append(quotedLiteral(strIdentifier));
    if (!lookUp(QStringLiteral("SELECT \"INDEX\", HEADERNAME, (SELECT MEANING FROM HEADERMEANINGS "
                               "WHERE HEADERMEANINGS.\"INDEX\" = HEADERNAMES.\"INDEX\") FROM HEADERNAMES "
                               "WHERE \"INDEX\" IN (%1) ORDER BY rowid")
                    .arg(literals.join(QLatin1Char(','))),
            QStringLiteral("get headernames error"), [&](const QSqlQuery& headerQuery) {
                const QString strIndex = headerQuery.value(0).toString();
                const QString strLabel = headerQuery.value(1).toString();
                for (int i = 0; i < identifiers.size(); ++i) {
                    if (identifiers.at(i) == strIndex || labels.at(i) == strIndex)
                        labels[i] = strLabel;
                }
                const QString strMeaning = headerQuery.value(2).toString();
                if (!strMeaning.isEmpty())
                    meanings.insert(strIndex, strMeaning);
            }))
        return;

    // Each header once, when all its rows are known.
    for (int i = 0; i < identifiers.size(); ++i) {
        pModel->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::EditRole);
        const QString strMeaning = meanings.value(identifiers.at(i));
        if (!strMeaning.isEmpty())
            pModel->setHeaderData(i, Qt::Horizontal, strMeaning, Qt::ToolTipRole);
    }
}

QSqlQuery CommonImpl::select(const QString& strQuery, const QString& strFailureMessage)
{
    // Qt's driver reads every column's metadata into a record for each statement,
    // which costs more than a small lookup itself.
    QSqlQuery query = SqliteRowsResult::select(SectionDb::database(), strQuery);
    if (query.isActive())
        return query;
    query = QSqlQuery(SectionDb::database());
    const bool bDone = strFailureMessage.isEmpty() ? (query.prepare(strQuery) && query.exec())
                                                   : SectionDb::exec(query, strQuery, strFailureMessage);
    return bDone ? query : QSqlQuery();
}

bool CommonImpl::lookUp(
    const QString& strQuery, const QString& strFailureMessage, const std::function<void(const QSqlQuery&)>& onRow)
{
    QSqlQuery query = select(strQuery, strFailureMessage);
    if (!query.isActive())
        return false;
    while (query.next())
        onRow(query);
    if (!query.lastError().isValid())
        return true;
    if (!strFailureMessage.isEmpty())
        SectionDb::fail(strFailureMessage);
    return false;
}

QString CommonImpl::normRowsQuery(const QString& strTableName, const QString& strShowCols, int nSubTypeID)
{
    const QString strSelect = checkedSelect(tableColumns(strTableName), strTableName, strShowCols);
    return strSelect.isEmpty() ? QString() : strSelect + QStringLiteral(" WHERE SUBTYPEID = %1").arg(nSubTypeID);
}

CommonImpl::TableColumns CommonImpl::tableColumns(const QString& strTableName)
{
    TableColumns tables;
    QString strQuery = QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                                      "WHERE m.type = 'table'");
    if (!strTableName.isNull())
        strQuery += QStringLiteral(" AND m.name = %1 COLLATE NOCASE").arg(quotedLiteral(strTableName));
    lookUp(strQuery, QString(), [&tables](const QSqlQuery& query) {
        tables[query.value(0).toString().toCaseFolded()].insert(query.value(1).toString().toCaseFolded());
    });
    return tables;
}

QString CommonImpl::checkedSelect(const TableColumns& tables, const QString& strTableName, const QString& strShowCols)
{
    // The catalogue's texts name a table and its columns; they are never run as SQL.
    const auto table = tables.constFind(strTableName.toCaseFolded());
    if (table == tables.constEnd())
        return QString();
    QStringList selected;
    const QStringList entries = strShowCols.split(QLatin1Char(','));
    for (const QString& strEntry : entries) {
        const QString strColumn = strEntry.trimmed();
        if (!table->contains(strColumn.toCaseFolded()))
            return QString();
        selected.append(quotedIdentifier(strColumn));
    }
    // One substitution: a second .arg() would also replace markers inside the inserted names.
    return QStringLiteral("SELECT %1 FROM %2").arg(selected.join(QLatin1Char(',')), quotedIdentifier(strTableName));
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

QJsonArray CommonImpl::getDesignationList()
{
    const QString strFailure = QStringLiteral("load designations error");
    SectionDb::openSectionDb();

    struct SubType
    {
        int nId;
        int nSectionId;
        QString strShowCols;
        QString strTable;
    };
    QVector<SubType> subTypes;
    {
        QSqlQuery query(SectionDb::database());
        query.setForwardOnly(true);
        if (!SectionDb::exec(query,
                QStringLiteral("SELECT SUBTYPES.ID, SUBTYPES.SECTIONID, SUBTYPES.SHOWCOLS, SECTIONTABLE.NORMTABLE "
                               "FROM SUBTYPES, SECTIONTABLE "
                               "WHERE SECTIONTABLE.ID = SUBTYPES.SECTIONID AND SECTIONTABLE.TYPE = 1 "
                               "ORDER BY SUBTYPES.rowid"),
                strFailure))
            return QJsonArray();
        while (query.next())
            subTypes.append(SubType {
                query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(), query.value(3).toString() });
    }

    QHash<int, QJsonArray> marksBefore;
    QHash<int, QJsonArray> marksAfter;
    {
        QSqlQuery query(SectionDb::database());
        query.setForwardOnly(true);
        if (!SectionDb::exec(query, QStringLiteral("SELECT SUBTYPEID, MARK, PLACE FROM DRAWINGMARKS"), strFailure))
            return QJsonArray();
        while (query.next()) {
            const QString strPlace = query.value(2).toString();
            if (strPlace == QLatin1String("BEFORE"))
                marksBefore[query.value(0).toInt()].append(query.value(1).toString());
            else if (strPlace == QLatin1String("AFTER"))
                marksAfter[query.value(0).toInt()].append(query.value(1).toString());
        }
    }

    // One query per table and designation column, however many sub-types share them;
    // each sub-type takes its rows of the query for its own column. A sub-type whose
    // table or column the catalogue does not hold has no designations.
    const TableColumns tables = tableColumns();
    QHash<QString, QHash<int, QJsonArray>> rowsByQuery;
    QJsonArray records;
    for (const SubType& subType : qAsConst(subTypes)) {
        const QString strSelect = checkedSelect(tables, subType.strTable,
            QStringLiteral("SUBTYPEID,") + subType.strShowCols.section(QLatin1Char(','), 0, 0));
        if (!strSelect.isEmpty() && !rowsByQuery.contains(strSelect)) {
            QHash<int, QJsonArray>& rows = rowsByQuery[strSelect];
            QSqlQuery query(SectionDb::database());
            query.setForwardOnly(true);
            if (!SectionDb::exec(query, strSelect, strFailure))
                return QJsonArray();
            while (query.next())
                rows[query.value(0).toInt()].append(query.value(1).toString());
        }
        QJsonObject record;
        record.insert(QStringLiteral("sectionId"), subType.nSectionId);
        record.insert(QStringLiteral("subTypeId"), subType.nId);
        record.insert(QStringLiteral("marksBefore"), marksBefore.value(subType.nId));
        record.insert(QStringLiteral("marksAfter"), marksAfter.value(subType.nId));
        record.insert(QStringLiteral("designations"), rowsByQuery.value(strSelect).value(subType.nId));
        records.append(record);
    }
    return records;
}

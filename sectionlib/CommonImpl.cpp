#include "CommonImpl.h"

#include "SectionDb.h"
#include "VelSectionImage.h"

#include <QJsonObject>
#include <QSqlQuery>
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

QJsonArray CommonImpl::listRecords(
    const QString& strQuery, const QString& strFailureMessage, const std::function<QJsonObject(const QSqlQuery&)>& toRecord)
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
    Q_UNUSED(nSubTypeID)
    Q_UNUSED(pModel)
    Q_UNUSED(strRemark)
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

/*
 * Keeps sections and sub-types as JSON records in memory, and each normative table as an SQLite
 * table in a temporary directory. The add functions fill both; the getters answer from the maps,
 * except getNormTableData, which runs a query on the database and puts the labels on the model
 * afterwards. Pictures made by createSectionImage write back into the library that made them, so
 * it must outlive their use. Loading a section in a picture also reopens the shared connection,
 * which invalidates queries still in use on it.
 */
#include "FakeCommonIntf.h"

#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QUuid>
#include <QVariant>

class FakeCommonIntf::Picture : public VelHanJieWidget
{
public:
    Picture(FakeCommonIntf* pLibrary, QWidget* pParent)
        : VelHanJieWidget(pParent)
        , m_pLibrary(pLibrary)
    {
    }

    void initSection(int nSectionID) override
    {
        m_pLibrary->m_initialisedSections.append(nSectionID);
        m_pLibrary->reopenDatabase();
    }

    QJsonArray calculate(QString strDensity) override
    {
        // The density is only recorded: the answer is the one from setCalculation, whatever is
        // asked.
        m_pLibrary->m_calculatedDensities.append(strDensity);
        return m_pLibrary->m_calculation;
    }

    void setCalcCallbackHandler(VelSectionCalcCallbackHandler* pHandler) override { m_pHandler = pHandler; }
    VelSectionCalcCallbackHandler* calcCallbackHandler() override { return m_pHandler; }

private:
    FakeCommonIntf* m_pLibrary;
    VelSectionCalcCallbackHandler* m_pHandler = nullptr;
};

namespace {

QString tableName(int nSubTypeID)
{
    // Used for creating, filling and reading, so the three agree: sub-type 12 is table NORM12.
    return QStringLiteral("NORM%1").arg(nSubTypeID);
}

} // namespace

FakeCommonIntf::FakeCommonIntf()
    : m_strConnection(QStringLiteral("fake-library-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    db.setDatabaseName(m_dir.filePath(QStringLiteral("Section.db")));
    db.open();
}

FakeCommonIntf::~FakeCommonIntf()
{
    // The temporary handle is gone at the end of this statement, as removeDatabase needs no handle
    // to be left. The destructor body runs before m_dir is destroyed, so the file is closed before
    // its directory is deleted.
    QSqlDatabase::database(m_strConnection, false).close();
    QSqlDatabase::removeDatabase(m_strConnection);
}

void FakeCommonIntf::addSection(
    int nID, int nType, const QString& strName, int nOrder, const QString& strIcon, int nIconCount)
{
    QJsonObject record;
    record.insert(QStringLiteral("id"), nID);
    record.insert(QStringLiteral("name"), strName);
    record.insert(QStringLiteral("index"), nOrder);
    record.insert(QStringLiteral("imgPath"), strIcon);
    record.insert(QStringLiteral("imgCount"), nIconCount);
    // Slot 0 holds welded items; every other type goes to slot 1 with the profiles.
    m_sections[nType == 0 ? 0 : 1].append(record);
}

void FakeCommonIntf::addSubType(int nID, int nSectionID, const QString& strName, int nOrder)
{
    QJsonObject record;
    record.insert(QStringLiteral("id"), nID);
    record.insert(QStringLiteral("name"), strName);
    record.insert(QStringLiteral("index"), nOrder);
    m_subTypes[nSectionID].append(record);
}

// Expects one call per sub-type: the table is created here without dropping an earlier one.
void FakeCommonIntf::addNormTable(int nSubTypeID, const QStringList& labels, const QList<QStringList>& rows,
    const QString& strRemark, const QStringList& meanings)
{
    QSqlDatabase db = QSqlDatabase::database(m_strConnection);
    QStringList columns;
    QStringList placeholders;
    for (int i = 0; i < labels.size(); ++i) {
        // Columns are named C0, C1 and so on, so labels may repeat or hold characters SQL would
        // not take; they reach the reader as header data only.
        columns << QStringLiteral("C%1 TEXT").arg(i);
        placeholders << QStringLiteral("?");
    }
    QSqlQuery query(db);
    query.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(tableName(nSubTypeID), columns.join(QLatin1Char(','))));
    db.transaction();
    query.prepare(
        QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tableName(nSubTypeID), placeholders.join(QLatin1Char(','))));
    for (const QStringList& row : rows) {
        for (int i = 0; i < labels.size(); ++i)
            query.bindValue(i, row.value(i));
        query.exec();
    }
    db.commit();
    m_labels.insert(nSubTypeID, labels);
    m_meanings.insert(nSubTypeID, meanings);
    m_remarks.insert(nSubTypeID, strRemark);
}

void FakeCommonIntf::setWeldId(int nBarID, int nWeldID)
{
    m_weldIds.insert(nBarID, nWeldID);
}

void FakeCommonIntf::reopenDatabase()
{
    // With false the handle is fetched without opening the connection, which is left to the open
    // call below.
    QSqlDatabase db = QSqlDatabase::database(m_strConnection, false);
    db.close();
    db.open();
}

QJsonArray FakeCommonIntf::sectionList(int nType) const
{
    QJsonArray list;
    // nType indexes the array directly, so only 0 and 1 are valid. Records come in the order they
    // were added; their "index" field is not sorted on.
    for (const QJsonObject& record : m_sections[nType])
        list.append(record);
    return list;
}

QJsonArray FakeCommonIntf::getXingCaiSectionList()
{
    return sectionList(1);
}

QJsonArray FakeCommonIntf::getHanJieSectionList()
{
    return sectionList(0);
}

QJsonArray FakeCommonIntf::getSubTypeList(int nSectionID)
{
    return m_subTypes.value(nSectionID);
}

void FakeCommonIntf::getNormTableData(int nSubTypeID, QSqlQueryModel* pModel, QString& strRemark)
{
    // An unknown sub-type leaves model and remark as they were, as the library does.
    if (!pModel || !m_labels.contains(nSubTypeID))
        return;
    strRemark = m_remarks.value(nSubTypeID);
    // The model keeps header data across setQuery. Without this reset a column explained in the
    // previous table but not in this one would keep its old tooltip, as the loop below sets only
    // meanings that are not empty.
    for (int i = 0; i < pModel->columnCount(); ++i) {
        pModel->setHeaderData(i, Qt::Horizontal, QVariant(), Qt::EditRole);
        pModel->setHeaderData(i, Qt::Horizontal, QVariant(), Qt::ToolTipRole);
    }
    QSqlQuery query(QSqlDatabase::database(m_strConnection));
    query.exec(QStringLiteral("SELECT * FROM %1").arg(tableName(nSubTypeID)));
    pModel->setQuery(query);
    const QStringList& labels = m_labels[nSubTypeID];
    const QStringList& meanings = m_meanings[nSubTypeID];
    // Comes after setQuery because setHeaderData refuses columns the model does not have yet.
    for (int i = 0; i < labels.size(); ++i) {
        pModel->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::EditRole);
        if (!meanings.value(i).isEmpty())
            pModel->setHeaderData(i, Qt::Horizontal, meanings.at(i), Qt::ToolTipRole);
    }
}

int FakeCommonIntf::getWeldIdByBarId(int nBarID)
{
    return m_weldIds.value(nBarID, -1);
}

VelHanJieWidget* FakeCommonIntf::createSectionImage(QWidget* pParent)
{
    return new Picture(this, pParent);
}

#include "SqliteRowsResult.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>

#include <sqlite3.h>

QSqlQuery SqliteRowsResult::select(const QSqlDatabase& db, const QString& strSql)
{
    QSqlDriver* pDriver = db.driver();
    const QVariant handle = pDriver && db.isOpen() ? pDriver->handle() : QVariant();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return QSqlQuery();
    auto* pDb = *static_cast<sqlite3* const*>(handle.data());
    sqlite3_stmt* pStatement = nullptr;
    const QByteArray sql = strSql.toUtf8();
    if (!pDb || sqlite3_prepare_v2(pDb, sql.constData(), sql.size(), &pStatement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(pStatement);
        return QSqlQuery();
    }
    // The query owns its result.
    return QSqlQuery(new SqliteRowsResult(pDriver, pStatement));
}

SqliteRowsResult::SqliteRowsResult(const QSqlDriver* pDriver, sqlite3_stmt* pStatement)
    : QSqlResult(pDriver)
    , m_pStatement(pStatement)
{
    m_nColumns = sqlite3_column_count(pStatement);
    for (int c = 0; c < m_nColumns; ++c)
        m_record.append(QSqlField(QString::fromUtf8(sqlite3_column_name(pStatement, c)), QVariant::String));
    setQuery(QString::fromUtf8(sqlite3_sql(pStatement)));
    setSelect(true);
    setForwardOnly(false);
    setActive(true);
    setAt(QSql::BeforeFirstRow);
}

SqliteRowsResult::~SqliteRowsResult()
{
    finalize();
}

QVariant SqliteRowsResult::data(int nColumn)
{
    const int nCell = at() * m_nColumns + nColumn;
    return at() >= 0 && nColumn >= 0 && nColumn < m_nColumns && nCell < m_cells.size() ? m_cells.at(nCell) : QVariant();
}

bool SqliteRowsResult::isNull(int nColumn)
{
    return data(nColumn).isNull();
}

bool SqliteRowsResult::reset(const QString& strQuery)
{
    Q_UNUSED(strQuery)
    return false;
}

bool SqliteRowsResult::fetch(int nIndex)
{
    if (nIndex < 0 || !cacheRow(nIndex))
        return false;
    setAt(nIndex);
    return true;
}

bool SqliteRowsResult::fetchFirst()
{
    return fetch(0);
}

bool SqliteRowsResult::fetchNext()
{
    return fetch(at() + 1);
}

bool SqliteRowsResult::fetchLast()
{
    while (cacheRow(m_nColumns > 0 ? m_cells.size() / m_nColumns : 0)) { }
    return m_nColumns > 0 && fetch(m_cells.size() / m_nColumns - 1);
}

int SqliteRowsResult::size()
{
    return -1;
}

int SqliteRowsResult::numRowsAffected()
{
    return -1;
}

QSqlRecord SqliteRowsResult::record() const
{
    return m_record;
}

void SqliteRowsResult::detachFromResultSet()
{
    finalize();
    m_cells.clear();
    m_cells.squeeze();
}

bool SqliteRowsResult::cacheRow(int nRow)
{
    if (m_nColumns <= 0)
        return false;
    while (m_cells.size() / m_nColumns <= nRow) {
        if (!m_pStatement || sqlite3_step(m_pStatement) != SQLITE_ROW) {
            finalize();
            return false;
        }
        for (int c = 0; c < m_nColumns; ++c) {
            switch (sqlite3_column_type(m_pStatement, c)) {
            case SQLITE_INTEGER:
                m_cells.append(qlonglong(sqlite3_column_int64(m_pStatement, c)));
                break;
            case SQLITE_FLOAT:
                m_cells.append(sqlite3_column_double(m_pStatement, c));
                break;
            case SQLITE_BLOB:
                m_cells.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(m_pStatement, c)),
                    sqlite3_column_bytes(m_pStatement, c)));
                break;
            case SQLITE_NULL:
                m_cells.append(QVariant(QVariant::String));
                break;
            default:
                m_cells.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, c)),
                    sqlite3_column_bytes(m_pStatement, c)));
                break;
            }
        }
    }
    return true;
}

void SqliteRowsResult::finalize()
{
    sqlite3_finalize(m_pStatement);
    m_pStatement = nullptr;
}

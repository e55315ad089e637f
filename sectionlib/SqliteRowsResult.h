#pragma once

#include <QHash>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVector>

#include <vector>

struct sqlite3_stmt;
class QSqlDatabase;
class QSqlQuery;

// The rows of one SELECT read straight through the SQLite C API of a QSQLITE
// connection. Qt's own result has SQLite convert every text to UTF-16 in a
// buffer of its own; this one decodes SQLite's UTF-8 once, and a text a column
// repeats once for all its cells, which share it. Cells read as from
// Qt's driver: text as QString, integers as qlonglong, reals as double, blobs
// as bytes, NULL as a null string. Rows read stay cached for seeks until the
// query is finished.
class SqliteRowsResult : public QSqlResult
{
public:
    // An active query over the rows of strSql, or an inactive one when the
    // connection is not SQLite's or the statement does not prepare.
    static QSqlQuery select(const QSqlDatabase& db, const QString& strSql);

    ~SqliteRowsResult() override;

protected:
    QVariant data(int nColumn) override;
    bool isNull(int nColumn) override;
    bool reset(const QString& strQuery) override;
    bool fetch(int nIndex) override;
    bool fetchFirst() override;
    bool fetchNext() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;

private:
    SqliteRowsResult(const QSqlDriver* pDriver, sqlite3_stmt* pStatement);
    // Reads rows until nRow is cached; false when there are fewer.
    bool cacheRow(int nRow);
    void finalize();

    sqlite3_stmt* m_pStatement = nullptr;
    QSqlRecord m_record;
    int m_nColumns = 0;
    // Row by row, the text of every cell; a cell that holds a number or bytes has a
    // null text here and its value in m_otherCells, by its place in m_cells.
    QVector<QString> m_cells;
    QHash<int, QVariant> m_otherCells;
    class ColumnTexts;
    std::vector<ColumnTexts> m_texts;
};

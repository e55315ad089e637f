/*
 * Rewrites the fullest normative sub-type that CatalogueReader reports, inside the database file
 * it is given. The sub-type's rows are read into memory first, because the delete that follows
 * removes them from the table and the inserts draw on that copy. Delete and inserts share one
 * transaction, so a failure before COMMIT leaves the old rows in place once the connection closes.
 * The first error text ends the later steps, while statements and connection are still released.
 */
#include "TableGenerator.h"

#include "CatalogueReader.h"

#include <QStringList>
#include <QVector>

#include <sqlite3.h>

#include <algorithm>

namespace {

// True only when SQLite accepts and runs the statement; on failure the reason stays on the
// connection for sqlite3_errmsg.
bool execute(sqlite3* pDb, const QString& strSql)
{
    return sqlite3_exec(pDb, strSql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

QString TableGenerator::generate(const QString& strDbPath, int nRows)
{
    CatalogueReader::TableInfo largest;
    {
        // The block destroys the reader before the file is opened for writing below.
        const CatalogueReader reader(strDbPath);
        const QVector<CatalogueReader::TableInfo> tables = reader.normTables();
        for (const CatalogueReader::TableInfo& table : tables) {
            if (table.nRows > largest.nRows)
                largest = table;
        }
    }
    if (largest.nRows == 0)
        return QStringLiteral("no normative table with rows in %1").arg(strDbPath);

    sqlite3* pDb = nullptr;
    if (sqlite3_open(strDbPath.toUtf8().constData(), &pDb) != SQLITE_OK) {
        // sqlite3_open can hand out a handle even when it fails, so it is closed here too.
        sqlite3_close(pDb);
        return QStringLiteral("cannot open %1").arg(strDbPath);
    }
    const QString strFirstColumn = largest.strShowCols.section(QLatin1Char(','), 0, 0).trimmed();
    QString strError;
    sqlite3_stmt* pSelect = nullptr;
    sqlite3_prepare_v2(pDb,
        QStringLiteral("SELECT * FROM \"%1\" WHERE SUBTYPEID = %2 ORDER BY rowid")
            .arg(largest.strTable)
            .arg(largest.nSubTypeID)
            .toUtf8()
            .constData(),
        -1, &pSelect, nullptr);
    QStringList columns;
    for (int c = 0; c < sqlite3_column_count(pSelect); ++c)
        columns.append(QString::fromUtf8(sqlite3_column_name(pSelect, c)));
    const int nFirst = columns.indexOf(strFirstColumn);
    QVector<QVector<QByteArray>> originals;
    while (sqlite3_step(pSelect) == SQLITE_ROW) {
        QVector<QByteArray> row;
        for (int c = 0; c < columns.size(); ++c) {
            // The text is fetched before its byte count, so that the count is that of the UTF-8
            // form. SQL NULL becomes a null QByteArray, which the insert loop tells apart from
            // empty text.
            const auto* pText = reinterpret_cast<const char*>(sqlite3_column_text(pSelect, c));
            row.append(pText ? QByteArray(pText, sqlite3_column_bytes(pSelect, c)) : QByteArray());
        }
        originals.append(row);
    }
    sqlite3_finalize(pSelect);
    if (nFirst < 0)
        strError = QStringLiteral("no column %1 in %2").arg(strFirstColumn, largest.strTable);

    QStringList quoted;
    for (const QString& strColumn : qAsConst(columns))
        quoted.append(QLatin1Char('"') + strColumn + QLatin1Char('"'));
    sqlite3_stmt* pInsert = nullptr;
    if (strError.isEmpty()
        && (!execute(pDb, QStringLiteral("BEGIN"))
            || !execute(pDb,
                QStringLiteral("DELETE FROM \"%1\" WHERE SUBTYPEID = %2").arg(largest.strTable).arg(largest.nSubTypeID))
            || sqlite3_prepare_v2(pDb,
                   QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                       .arg(largest.strTable, quoted.join(QLatin1Char(',')),
                           QStringLiteral(",?").repeated(columns.size()).mid(1))
                       .toUtf8()
                       .constData(),
                   -1, &pInsert, nullptr)
                != SQLITE_OK))
        strError = QString::fromUtf8(sqlite3_errmsg(pDb));
    for (int r = 0; strError.isEmpty() && r < nRows; ++r) {
        // With 40 originals, row 85 copies original 5 with repeat number 2, so its first shown
        // column ends in "/2"; rows 0 to 39 stay unmarked.
        const QVector<QByteArray>& original = originals.at(r % originals.size());
        const int nRepeat = r / originals.size();
        for (int c = 0; c < columns.size(); ++c) {
            QByteArray value = original.at(c);
            if (c == nFirst && nRepeat > 0)
                value += '/' + QByteArray::number(nRepeat);
            // SQLITE_TRANSIENT makes SQLite copy the value, which is gone before the statement is
            // stepped. Parameters count from 1, columns from 0.
            if (original.at(c).isNull() && c != nFirst)
                sqlite3_bind_null(pInsert, c + 1);
            else
                sqlite3_bind_text(pInsert, c + 1, value.constData(), value.size(), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(pInsert) != SQLITE_DONE)
            strError = QString::fromUtf8(sqlite3_errmsg(pDb));
        sqlite3_reset(pInsert);
    }
    sqlite3_finalize(pInsert);
    if (strError.isEmpty() && !execute(pDb, QStringLiteral("COMMIT")))
        strError = QString::fromUtf8(sqlite3_errmsg(pDb));
    sqlite3_close(pDb);
    return strError;
}

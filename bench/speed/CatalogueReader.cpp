/*
 * Reads section tables and weld formulas from the catalogue directly through SQLite, on a
 * read-only connection held for the object's lifetime. Every query goes through forEachRow, whose
 * callbacks copy the columns into Qt values. The methods ignore its return value, so a statement
 * that does not prepare shows up as missing rows; callers check isOpen before they ask for
 * anything.
 */
#include "CatalogueReader.h"

#include <QHash>

#include <sqlite3.h>

#include <functional>

namespace {

// SQL NULL becomes a null QString. The length is asked for after the text, because fetching the
// text may convert the column to UTF-8 first. The result is a copy, as SQLite's buffer lasts only
// until the next step.
QString columnText(sqlite3_stmt* pStatement, int nColumn)
{
    const auto* pText = reinterpret_cast<const char*>(sqlite3_column_text(pStatement, nColumn));
    return pText ? QString::fromUtf8(pText, sqlite3_column_bytes(pStatement, nColumn)) : QString();
}

// Runs strSql with nID bound to its one parameter (if it has one) and hands
// every row to onRow. False when the statement does not prepare.
bool forEachRow(sqlite3* pDb, const QString& strSql, int nID, const std::function<void(sqlite3_stmt*)>& onRow)
{
    sqlite3_stmt* pStatement = nullptr;
    // After a failed prepare pStatement is null, so there is nothing to finalize.
    if (sqlite3_prepare_v2(pDb, strSql.toUtf8().constData(), -1, &pStatement, nullptr) != SQLITE_OK)
        return false;
    // Binding to a statement without a parameter would be a range error, so such callers can pass
    // any nID; they pass 0.
    if (sqlite3_bind_parameter_count(pStatement) > 0)
        sqlite3_bind_int(pStatement, 1, nID);
    // The loop ends on the last row and equally on an error, so true does not promise that all
    // rows were read.
    while (sqlite3_step(pStatement) == SQLITE_ROW)
        onRow(pStatement);
    sqlite3_finalize(pStatement);
    return true;
}

} // namespace

CatalogueReader::CatalogueReader(const QString& strPath)
{
    // SQLite usually hands out a handle even when opening fails, and it must be closed. Setting it
    // to null keeps the destructor from closing it twice; closing null does nothing.
    if (sqlite3_open_v2(strPath.toUtf8().constData(), &m_pDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(m_pDb);
        m_pDb = nullptr;
    }
}

CatalogueReader::~CatalogueReader()
{
    sqlite3_close(m_pDb);
}

// Lists the subtypes first and counts their rows in a second pass. The count starts at 0 and stays
// there if a subtype's table cannot be queried.
QVector<CatalogueReader::TableInfo> CatalogueReader::normTables() const
{
    QVector<TableInfo> tables;
    forEachRow(m_pDb,
        QStringLiteral("SELECT SUBTYPES.ID, SUBTYPES.NAME, NORMTABLE, SHOWCOLS FROM SUBTYPES "
                       "JOIN SECTIONTABLE ON SECTIONTABLE.ID = SUBTYPES.SECTIONID WHERE TYPE = 1"),
        0, [&tables](sqlite3_stmt* pRow) {
            tables.append(
                { sqlite3_column_int(pRow, 0), columnText(pRow, 1), columnText(pRow, 2), columnText(pRow, 3), 0 });
        });
    for (TableInfo& table : tables) {
        // Parameters can stand for values only, so the table name goes into the text, in quotes;
        // the subtype is bound.
        forEachRow(m_pDb, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE SUBTYPEID = ?").arg(table.strTable),
            table.nSubTypeID, [&table](sqlite3_stmt* pRow) { table.nRows = sqlite3_column_int(pRow, 0); });
    }
    return tables;
}

// Four queries in a fixed order: the table's name, then its columns and remark, then the rows,
// whose statement is built from the first two answers, then the header texts. For an unknown
// subtype both names stay empty, the third statement does not prepare and rows stays empty.
CatalogueReader::NormTable CatalogueReader::readNormTable(int nSubTypeID) const
{
    NormTable table;
    QString strTableName;
    forEachRow(m_pDb,
        QStringLiteral("SELECT NORMTABLE FROM SECTIONTABLE, SUBTYPES "
                       "WHERE SECTIONTABLE.ID = SUBTYPES.SECTIONID AND SUBTYPES.ID = ?"),
        nSubTypeID, [&strTableName](sqlite3_stmt* pRow) { strTableName = columnText(pRow, 0); });
    QString strShowCols;
    forEachRow(m_pDb, QStringLiteral("SELECT SHOWCOLS, REMARK FROM SUBTYPES WHERE ID = ?"), nSubTypeID,
        [&](sqlite3_stmt* pRow) {
            strShowCols = columnText(pRow, 0);
            table.strRemark = columnText(pRow, 1);
        });
    forEachRow(m_pDb, QStringLiteral("SELECT %1 FROM %2 WHERE SUBTYPEID = ?").arg(strShowCols, strTableName),
        nSubTypeID, [&table](sqlite3_stmt* pRow) {
            const int nColumns = sqlite3_column_count(pRow);
            QStringList row;
            row.reserve(nColumns);
            for (int c = 0; c < nColumns; ++c)
                row.append(columnText(pRow, c));
            table.rows.append(row);
        });
    // INDEX is an SQL keyword and needs the quotes to be read as a column name.
    QHash<QString, QString> labelOf;
    forEachRow(m_pDb, QStringLiteral("SELECT \"INDEX\", HEADERNAME FROM HEADERNAMES"), 0,
        [&labelOf](sqlite3_stmt* pRow) { labelOf.insert(columnText(pRow, 0), columnText(pRow, 1)); });
    // Splitting keeps the order of the SELECT, so labels line up with the cells of a row. A column
    // without a header text is labelled with its own identifier.
    const QStringList identifiers = strShowCols.split(QLatin1Char(','));
    for (const QString& strIdentifier : identifiers)
        table.labels.append(labelOf.value(strIdentifier, strIdentifier));
    return table;
}

QStringList CatalogueReader::weldInputs(int nSectionID) const
{
    QStringList names;
    forEachRow(m_pDb, QStringLiteral("SELECT TEXT FROM WELDMARKINFO WHERE SECTIONID = ?"), nSectionID,
        [&names](sqlite3_stmt* pRow) { names.append(columnText(pRow, 0)); });
    return names;
}

// The keys are result names and must match those the library's calculate returns, since the
// benchmark compares the two key sets.
QMap<QString, QString> CatalogueReader::weldFormulas(int nSectionID) const
{
    QMap<QString, QString> formulas;
    forEachRow(m_pDb, QStringLiteral("SELECT AREA, WEIGHTPERM, AREAPERM FROM WELDCALCINFO WHERE SECTIONID = ?"),
        nSectionID, [&formulas](sqlite3_stmt* pRow) {
            // The map holds one formula per name, so with several rows for a section the last one
            // read would win.
            formulas.insert(QStringLiteral("area"), columnText(pRow, 0));
            formulas.insert(QStringLiteral("weightPerM"), columnText(pRow, 1));
            formulas.insert(QStringLiteral("areaPerM"), columnText(pRow, 2));
        });
    // The figures beyond the three; a catalogue without the table has none.
    forEachRow(m_pDb,
        QStringLiteral("SELECT RESULT, FORMULA FROM WELDRESULTS WHERE SECTIONID = ? AND FORMULA IS NOT NULL "
                       "AND RESULT NOT IN ('area', 'weightPerM', 'areaPerM', 'invalid')"),
        nSectionID, [&formulas](sqlite3_stmt* pRow) { formulas.insert(columnText(pRow, 0), columnText(pRow, 1)); });
    // The second query leaves out the three names set above, so it cannot replace their formulas.
    return formulas;
}

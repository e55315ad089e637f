// Loads the largest normative table of the catalogue beside the program into the
// table view (query, header labels, row heights) and filters it, and prints each
// as a ratio to a floor: the same rows read with the SQLite C API, and the same
// filter as a plain loop over the first-column strings.
//   bench_normtable [REPEATS]
#include "VelSMDataViewWidget.h"
#include "VelSMDataViewWidgetSearch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The table chosen for the run. nRows stays 0 when no table with rows is found, which main() takes
// as a failure.
struct LargestTable
{
    int nSubTypeID = -1;
    QString strName;
    QString strColumns;
    QString strTable;
    int nRows = 0;
};

// An SQL NULL gives a null QString. The text is fetched before its byte count, because fetching it
// may convert the value and so change the length. The bytes are copied into the string, which
// therefore outlives the next step of the statement.
QString columnText(sqlite3_stmt* pStatement, int nColumn)
{
    const auto* pText = reinterpret_cast<const char*>(sqlite3_column_text(pStatement, nColumn));
    return pText ? QString::fromUtf8(pText, sqlite3_column_bytes(pStatement, nColumn)) : QString();
}

// Counts the rows of each sub-type of TYPE 1 in the table its NORMTABLE names and keeps the
// largest; among equal counts the first one met stays.
LargestTable findLargestTable(sqlite3* pDb)
{
    LargestTable largest;
    sqlite3_stmt* pSubTypes = nullptr;
    sqlite3_prepare_v2(pDb,
        "SELECT SUBTYPES.ID, SUBTYPES.NAME, SHOWCOLS, NORMTABLE FROM SUBTYPES "
        "JOIN SECTIONTABLE ON SECTIONTABLE.ID = SUBTYPES.SECTIONID WHERE TYPE = 1",
        -1, &pSubTypes, nullptr);
    while (sqlite3_step(pSubTypes) == SQLITE_ROW) {
        LargestTable candidate { sqlite3_column_int(pSubTypes, 0), columnText(pSubTypes, 1), columnText(pSubTypes, 2),
            columnText(pSubTypes, 3), 0 };
        // The table name is put into the SQL text because SQLite can bind values but not
        // identifiers.
        const QByteArray count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SUBTYPEID = %2")
                                     .arg(candidate.strTable)
                                     .arg(candidate.nSubTypeID)
                                     .toUtf8();
        sqlite3_stmt* pCount = nullptr;
        // A table that cannot be queried keeps its count of 0 and so is not chosen.
        if (sqlite3_prepare_v2(pDb, count.constData(), -1, &pCount, nullptr) == SQLITE_OK
            && sqlite3_step(pCount) == SQLITE_ROW)
            candidate.nRows = sqlite3_column_int(pCount, 0);
        // After a failed prepare the statement is null, and finalizing null does nothing.
        sqlite3_finalize(pCount);
        if (candidate.nRows > largest.nRows)
            largest = candidate;
    }
    sqlite3_finalize(pSubTypes);
    return largest;
}

// The floor of loading: the same rows and columns read as text with the C API.
std::vector<QStringList> readRows(sqlite3* pDb, const LargestTable& table)
{
    std::vector<QStringList> rows;
    const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE SUBTYPEID = %3")
                               .arg(table.strColumns, table.strTable)
                               .arg(table.nSubTypeID)
                               .toUtf8();
    sqlite3_stmt* pStatement = nullptr;
    sqlite3_prepare_v2(pDb, sql.constData(), -1, &pStatement, nullptr);
    // The count comes from the prepared statement, since the one SHOWCOLS text may list several
    // columns.
    const int nColumns = sqlite3_column_count(pStatement);
    while (sqlite3_step(pStatement) == SQLITE_ROW) {
        QStringList row;
        row.reserve(nColumns);
        for (int c = 0; c < nColumns; ++c)
            row << columnText(pStatement, c);
        rows.push_back(row);
    }
    sqlite3_finalize(pStatement);
    return rows;
}

// Median time of nRepeats runs, in microseconds.
double medianMicros(int nRepeats, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < nRepeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(timer.nsecsElapsed() / 1000.0);
    }
    std::sort(times.begin(), times.end());
    // For an even number of runs this is the upper of the two middle times: of 50 sorted times,
    // index 25, the 26th. At least one run is needed, which main() ensures by raising the repeats
    // to 1.
    return times[times.size() / 2];
}

// Both times are in microseconds: 300 against a floor of 100 prints as 3.00 x floor.
void report(const char* pWhat, double dMicros, double dFloorMicros)
{
    std::printf(
        "%-7s %8.2f x floor   (view %9.1f us, floor %8.1f us)\n", pWhat, dMicros / dFloorMicros, dMicros, dFloorMicros);
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to come before the QApplication, which chooses its platform plugin when it is
    // constructed. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An argument that is not a number converts to 0 and is raised to 1 repeat.
    const int nRepeats = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 50;

    sqlite3* pDb = nullptr;
    const QByteArray dbPath = (QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db")).toUtf8();
    if (sqlite3_open_v2(dbPath.constData(), &pDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", dbPath.constData());
        return 1;
    }
    const LargestTable table = findLargestTable(pDb);
    if (table.nRows == 0) {
        std::fprintf(stderr, "no normative table with rows in %s\n", dbPath.constData());
        return 1;
    }

    VelSMDataViewWidget view; // its search row registers the connection, as at start-up
    view.resize(458, 365);
    view.show();
    auto* pTable = view.findChild<QTableView*>();
    auto* pSearch = view.findChild<VelSMDataViewWidgetSearch*>();

    std::vector<QStringList> rows;
    // Each run replaces the rows, so one full set is left for the row count check and the filter
    // floor below.
    const double dLoadFloor = medianMicros(nRepeats, [&] { rows = readRows(pDb, table); });
    const double dLoad = medianMicros(nRepeats, [&] { view.loadDisplayData(table.nSubTypeID); });
    // The two load times compare only if both sides read the same number of rows.
    if (pTable->model()->rowCount() != int(rows.size())) {
        std::fprintf(stderr, "the view holds %d rows, the table %d\n", pTable->model()->rowCount(), int(rows.size()));
        return 1;
    }

    // A search that keeps some rows: the first cell of the middle row, without its last character.
    QString strSearch = rows[rows.size() / 2].value(0);
    // A text of one character stays whole, as chopping it would leave an empty search: "beam"
    // becomes "bea", but "b" stays "b".
    strSearch.chop(strSearch.size() > 1 ? 1 : 0);
    std::vector<bool> matched(rows.size());
    // Keeping a result for each row gives the count printed below. The vector is sized beforehand,
    // so the loop times the comparisons without any growth.
    const double dFilterFloor = medianMicros(nRepeats, [&] {
        for (size_t r = 0; r < rows.size(); ++r)
            matched[r] = rows[r].value(0).contains(strSearch, Qt::CaseInsensitive);
    });
    // Sends the search as the search row would. Directly connected slots run before the emit
    // returns, so their work falls within the measured time.
    const double dFilter = medianMicros(nRepeats, [&] { emit pSearch->sigSearchDataItem(strSearch); });
    const long nMatched = std::count(matched.begin(), matched.end(), true);

    std::printf(
        "largest table: %s (sub-type %d, %s), %d rows x %d columns; search \"%s\" keeps %ld rows; median of %d\n",
        qPrintable(table.strName), table.nSubTypeID, qPrintable(table.strTable), table.nRows,
        pTable->model()->columnCount(), qPrintable(strSearch), nMatched, nRepeats);
    report("load", dLoad, dLoadFloor);
    report("filter", dFilter, dFilterFloor);
    sqlite3_close(pDb);
    return 0;
}

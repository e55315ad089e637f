// The normative table's model on its own: reading a query once, and the shown
// rows under the designation filter, a row filter and sorting.
#include "SearchText.h"
#include "TestMain.h"
#include "VelNormTableModel.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// The cells of a table as the catalogue stores them: text, some empty.
const QList<QStringList> kRows {
    { QStringLiteral("I20a"), QStringLiteral("237"), QStringLiteral("b") },
    { QStringLiteral("I100"), QStringLiteral("9.5"), QString() },
    { QStringLiteral("I20b"), QStringLiteral("250"), QStringLiteral("a") },
    { QStringLiteral("I9"), QStringLiteral(""), QStringLiteral("c") },
    { QStringLiteral("20×3"), QStringLiteral("237"), QStringLiteral("B") },
    { QStringLiteral("I020"), QStringLiteral("-1"), QStringLiteral("—") },
    { QStringLiteral("I7"), QStringLiteral("nan"), QStringLiteral("nan") },
};

// Column 0 is read through index() and data(), so the list holds the rows as currently shown, in
// shown order, not as loaded.
QStringList designations(const VelNormTableModel& model)
{
    QStringList list;
    for (int r = 0; r < model.rowCount(); ++r)
        list << model.index(r, 0).data().toString();
    return list;
}

} // namespace

// init() builds a fresh in-memory database before each test run: the seven rows of kRows followed
// by numbered filler, 1000 in all. A test then hands the whole table or its first rows to its own
// model through fill(), changes filters or order, and compares designations() with the expected
// names. Signal spies are attached just before the step under test, so they count that step alone.
class TestNormTableModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void readsOnce();
    void keepsRowsWithoutTheDatabase();
    void sorted_data();
    void sorted();
    void conditionsCombine();
    void filterAndOrderAtOnce();
    void designationKeyFilter();
    void newQueryStartsOver();
    void refusedQueryShowsNothing();
    void queryFailingPartwayKeepsNoRows();
    void clearDropsTheRows();
    void filterIgnoresCase_data();
    void filterIgnoresCase();
    void headerChangesAnnouncedOnce();

private:
    // The row count goes into the LIMIT clause. SQLite takes a negative limit as none, so the
    // default loads all 1000 rows, while kRows.size() gives just the seven hand-written ones.
    void fill(VelNormTableModel& model, int nRows = -1);

    // A new unique name per run, shared by init(), fill() and cleanup(). The tests look the
    // connection up by name and hold no QSqlDatabase member, which would still refer to the
    // connection when cleanup() removes it.
    QString m_strConnection;
};

// Runs before every test function and before every data row of the data-driven ones, so tables
// created by one run do not exist in the next.
void TestNormTableModel::init()
{
    m_strConnection = QUuid::createUuid().toString();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strConnection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE T (DESIG TEXT, G TEXT, NOTE TEXT)")));
    // One transaction around all the inserts; without it SQLite would commit each of the 1000 rows
    // separately.
    db.transaction();
    query.prepare(QStringLiteral("INSERT INTO T VALUES (?, ?, ?)"));
    for (const QStringList& row : kRows) {
        // A null QString is bound as SQL NULL and an empty one as empty text, so both kinds of
        // empty cell reach the model: NOTE of I100 is NULL, G of I9 is an empty string.
        for (int c = 0; c < 3; ++c)
            query.bindValue(c, row.at(c).isNull() ? QVariant(QVariant::String) : QVariant(row.at(c)));
        QVERIFY(query.exec());
    }
    // 993 filler rows, X0 to X992, bring the table to 1000. G repeats the number, so X500 is the
    // row with G '500' that the query failing partway relies on.
    for (int i = 0; i < 1000 - kRows.size(); ++i) {
        query.bindValue(0, QStringLiteral("X%1").arg(i));
        query.bindValue(1, QString::number(i));
        query.bindValue(2, QString());
        QVERIFY(query.exec());
    }
    db.commit();
}

void TestNormTableModel::cleanup()
{
    // Passing false keeps a closed connection from being reopened by the lookup. The temporary
    // handle is gone at the end of this statement, before removeDatabase(), which expects no
    // handle to be in use. Calling cleanup() a second time does nothing, since an unknown name
    // gives an invalid handle and removing it has no effect.
    QSqlDatabase::database(m_strConnection, false).close();
    QSqlDatabase::removeDatabase(m_strConnection);
}

// A failing QVERIFY returns from this helper only. The failure is recorded, but the calling test
// carries on with the model as it was.
void TestNormTableModel::fill(VelNormTableModel& model, int nRows)
{
    QSqlQuery query(QSqlDatabase::database(m_strConnection));
    QVERIFY(query.exec(QStringLiteral("SELECT DESIG, G, NOTE FROM T LIMIT %1").arg(nRows)));
    model.setQuery(query);
}

void TestNormTableModel::readsOnce()
{
    // All 1000 rows (four batches of QSqlQueryModel's own) in the one reset of setQuery.
    VelNormTableModel model;
    // Both spies must exist before fill(), because the signals of interest are emitted inside
    // setQuery().
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    fill(model);
    QCOMPARE(resets.count(), 1);
    // Rows fetched in later batches would be announced as insertions, so a count of zero shows
    // that the reset already covered everything.
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(model.rowCount(), 1000);
    QCOMPARE(model.sourceRowCount(), 1000);
    QVERIFY(!model.canFetchMore(QModelIndex()));
    // The last row tells that nothing was cut off: 999 less the seven rows of kRows gives X992.
    QCOMPARE(model.index(999, 0).data().toString(), QStringLiteral("X992"));
    QCOMPARE(model.sourceValues(1), (QStringList { QStringLiteral("I100"), QStringLiteral("9.5"), QString() }));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("DESIG"));
    QVERIFY(!model.query().isActive()); // the statement is done with
}

void TestNormTableModel::keepsRowsWithoutTheDatabase()
{
    VelNormTableModel model;
    fill(model);
    // The connection is closed and removed while the model is still in use. Reading, and then
    // filtering, must work from the rows the model holds. The test framework calls cleanup() again
    // afterwards, which is harmless.
    cleanup();
    QCOMPARE(model.rowCount(), 1000);
    QCOMPARE(model.index(2, 1).data().toString(), QStringLiteral("250"));
    // Lower case finds I20a and I20b. I020 stays out because its letters and digits do not contain
    // "i20" in one piece.
    model.setDesignationFilter(QStringLiteral("i20"));
    QCOMPARE(designations(model), (QStringList { QStringLiteral("I20a"), QStringLiteral("I20b") }));
}

void TestNormTableModel::sorted_data()
{
    QTest::addColumn<int>("nColumn");
    QTest::addColumn<int>("nOrder");
    QTest::addColumn<QStringList>("expected");
    // The names are split at blanks, so no designation in these lists may contain one. They are
    // decoded as UTF-8 because of the × in 20×3.
    auto list = [](const char* pNames) { return QString::fromUtf8(pNames).split(QLatin1Char(' ')); };
    // Numbers by value, equal ones in catalogue order; "nan" among the texts; empty cells last either way.
    QTest::newRow("numbers ascending") << 1 << int(Qt::AscendingOrder) << list("I020 I100 I20a 20×3 I20b I7 I9");
    // Descending is not the ascending list reversed. The values run 250, 237, 237, 9.5, -1, and
    // I20a still precedes 20×3 among the equal ones. The text "nan" follows the numbers in both
    // directions, and the empty cell of I9 ends both lists.
    QTest::newRow("numbers descending") << 1 << int(Qt::DescendingOrder) << list("I20b I20a 20×3 I100 I020 I7 I9");
    // Digit runs by value, letters ignoring case.
    QTest::newRow("designations ascending") << 0 << int(Qt::AscendingOrder) << list("20×3 I7 I9 I020 I20a I20b I100");
    // The notes run —, nan, c, b, B, a and then the empty one. "b" and "B" count as equal, so I20a
    // keeps its place before 20×3.
    QTest::newRow("texts descending, empty last")
        << 2 << int(Qt::DescendingOrder) << list("I020 I7 I9 I20a 20×3 I20b I100");
    // The table has three columns, so 7 is out of range. The model then reports -1 as its sort
    // column, yet still resets once.
    QTest::newRow("no such column: standard order")
        << 7 << int(Qt::AscendingOrder) << list("I20a I100 I20b I9 20×3 I020 I7");
}

void TestNormTableModel::sorted()
{
    QFETCH(int, nColumn);
    QFETCH(int, nOrder);
    QFETCH(QStringList, expected);
    VelNormTableModel model;
    fill(model, kRows.size());
    // Attached after fill(), so the reset of loading is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.sortBy(nColumn, Qt::SortOrder(nOrder));
    QCOMPARE(resets.count(), 1);
    QCOMPARE(designations(model), expected);
    QCOMPARE(model.sortColumn(), nColumn < 3 ? nColumn : -1);
    // Rows keep their catalogue numbers; the model maps them back.
    for (int r = 0; r < model.rowCount(); ++r) {
        // sourceRow() turns a shown row into its position in the loaded table. With numbers
        // descending, shown row 0 is I20b, source row 2, and its vertical header reads 3.
        const int nSource = model.sourceRow(r);
        QCOMPARE(model.sourceValues(nSource).first(), expected.at(r));
        QCOMPARE(model.headerData(r, Qt::Vertical).toInt(), nSource + 1);
    }
    model.restoreStandardOrder();
    QCOMPARE(model.sortColumn(), -1);
    QCOMPARE(designations(model).first(), QStringLiteral("I20a"));
}

// The row filter, the designation filter and the sort order are set one after another on the same
// model. Each setter must replace its own condition and leave the other two in force.
void TestNormTableModel::conditionsCombine()
{
    VelNormTableModel model;
    fill(model, kRows.size());
    // "G >= 237" as a property query would state it.
    model.setRowFilter([](const QStringList& values) {
        // An empty G fails the conversion. "nan" drops out either way, since a comparison of NaN
        // with 237 is false even if the text converts.
        bool bNumber = false;
        const double dG = values.value(1).toDouble(&bNumber);
        return bNumber && dG >= 237;
    });
    QCOMPARE(
        designations(model), (QStringList { QStringLiteral("I20a"), QStringLiteral("I20b"), QStringLiteral("20×3") }));
    // Narrows the three rows left by the row filter; 20×3 has no "i2" in it.
    model.setDesignationFilter(QStringLiteral("i2"));
    QCOMPARE(designations(model), (QStringList { QStringLiteral("I20a"), QStringLiteral("I20b") }));
    model.sortBy(1, Qt::DescendingOrder);
    QCOMPARE(designations(model), (QStringList { QStringLiteral("I20b"), QStringLiteral("I20a") }));
    // Replaces "i2" rather than adding to it. 20×3 comes back, behind I20a with the same 237, and
    // the descending order holds.
    model.setDesignationFilter(QStringLiteral("0"));
    QCOMPARE(
        designations(model), (QStringList { QStringLiteral("I20b"), QStringLiteral("I20a"), QStringLiteral("20×3") }));
    // A null function removes the row filter. I100 and I020 join because they contain a "0", and
    // they are placed by their 9.5 and -1.
    model.setRowFilter(nullptr);
    QCOMPARE(designations(model),
        (QStringList { QStringLiteral("I20b"), QStringLiteral("I20a"), QStringLiteral("20×3"), QStringLiteral("I100"),
            QStringLiteral("I020") }));
    // Five rows are shown, so row 5 is out of range and yields an empty variant.
    QCOMPARE(model.index(5, 0).data(), QVariant());
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.clearConditions();
    model.clearConditions(); // nothing left to clear: no reset
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), kRows.size());
    QCOMPARE(model.designationFilter(), QString());
}

// A property query: its rows, lightest first, in one reset and over any
// designation filter; a filter changed later sees every row in that order.
void TestNormTableModel::filterAndOrderAtOnce()
{
    VelNormTableModel model;
    fill(model, kRows.size());
    // Set first so that its removal can be seen: the result below includes 20×3 and I9, which do
    // not contain "I2".
    model.setDesignationFilter(QStringLiteral("I2"));
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Keeps the notes b, a, B and c. It rejects the empty one, the dash and "nan". Sorted by G
    // descending this gives 250, 237, 237 and then I9, whose G is empty.
    model.setRowFilterAndOrder(
        [](const QStringList& values) { return values.value(2).size() == 1 && values.value(2) != QStringLiteral("—"); },
        1, Qt::DescendingOrder);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(designations(model),
        (QStringList { QStringLiteral("I20b"), QStringLiteral("I20a"), QStringLiteral("20×3"), QStringLiteral("I9") }));
    QCOMPARE(model.designationFilter(), QString());
    QCOMPARE(model.sortColumn(), 1);
    QCOMPARE(model.sortOrder(), Qt::DescendingOrder);
    // Only the filter goes. The order stays, now over all seven rows.
    model.setRowFilter(nullptr);
    QCOMPARE(designations(model), QString::fromUtf8("I20b I20a 20×3 I100 I020 I7 I9").split(QLatin1Char(' ')));
    // No filter and column -1 together bring back the full table in its standard order.
    model.setRowFilterAndOrder(nullptr, -1, Qt::AscendingOrder);
    QCOMPARE(designations(model).first(), QStringLiteral("I20a"));
    QCOMPARE(model.sortColumn(), -1);
}

// The designation search: over the first cells' keys alone, which a new query replaces.
void TestNormTableModel::designationKeyFilter()
{
    VelNormTableModel model;
    fill(model, kRows.size());
    // This filter would leave I20b alone, and the sort below would set column 1. Both are in place
    // so the test can show that the key filter drops them.
    model.setRowFilter([](const QStringList& values) { return values.value(2) == QStringLiteral("a"); });
    model.sortBy(1, Qt::AscendingOrder);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QStringList seen;
    // The predicate records each key it is given. The comparison that follows requires one call
    // per row, in catalogue order, with the same key that SearchText::designationKey() makes of
    // the first cell.
    model.setDesignationKeyFilter([&seen](QStringView key) {
        seen << key.toString();
        return key.startsWith(QLatin1String("i2"));
    });
    QCOMPARE(resets.count(), 1);
    QCOMPARE(seen.size(), kRows.size());
    for (int r = 0; r < kRows.size(); ++r)
        QCOMPARE(seen.at(r), SearchText::designationKey(kRows.at(r).first()));
    // Alone and in the standard order; a header click then sorts what it shows.
    QCOMPARE(designations(model), (QStringList { QStringLiteral("I20a"), QStringLiteral("I20b") }));
    QCOMPARE(model.sortColumn(), -1);
    model.sortBy(1, Qt::DescendingOrder);
    QCOMPARE(designations(model), (QStringList { QStringLiteral("I20b"), QStringLiteral("I20a") }));
    model.clearConditions();
    QCOMPARE(model.rowCount(), kRows.size());

    // Two of the seven keys end in 0. The call after it shows that setRowFilterAndOrder() removes
    // a key filter as well.
    model.setDesignationKeyFilter([](QStringView key) { return key.endsWith(QLatin1Char('0')); });
    QCOMPARE(designations(model), (QStringList { QStringLiteral("I100"), QStringLiteral("I020") }));
    model.setRowFilterAndOrder(nullptr, -1, Qt::AscendingOrder);
    QCOMPARE(model.rowCount(), kRows.size());
    // A shorter table after a longer one: the keys must be those of the new rows. All three have
    // four characters, so all three are shown.
    fill(model, 3);
    model.setDesignationKeyFilter([](QStringView key) { return key.size() == 4; });
    QCOMPARE(
        designations(model), (QStringList { QStringLiteral("I20a"), QStringLiteral("I100"), QStringLiteral("I20b") }));
    // The key filter set before this load must not carry over, so both rows appear until a new one
    // is set.
    fill(model, 2);
    QCOMPARE(model.rowCount(), 2);
    model.setDesignationKeyFilter([](QStringView key) { return key == QLatin1String("i100"); });
    QCOMPARE(designations(model), QStringList { QStringLiteral("I100") });
}

void TestNormTableModel::newQueryStartsOver()
{
    VelNormTableModel model;
    fill(model, kRows.size());
    model.setDesignationFilter(QStringLiteral("I2"));
    // Hides every row. If it outlived the next query, the model would still be empty after it.
    model.setRowFilter([](const QStringList&) { return false; });
    model.sortBy(0, Qt::DescendingOrder);
    QCOMPARE(model.rowCount(), 0);
    fill(model, 3);
    QCOMPARE(
        designations(model), (QStringList { QStringLiteral("I20a"), QStringLiteral("I100"), QStringLiteral("I20b") }));
    QCOMPARE(model.designationFilter(), QString());
    QCOMPARE(model.sortColumn(), -1);
}

void TestNormTableModel::refusedQueryShowsNothing()
{
    VelNormTableModel model;
    // Rows are loaded first, so the zero counts below mean that the refused query displaced them
    // and not that the model was empty from the start.
    fill(model, kRows.size());
    QSqlQuery failed(QSqlDatabase::database(m_strConnection));
    QVERIFY(!failed.exec(QStringLiteral("SELECT NOPE FROM T")));
    model.setQuery(failed);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.sourceRowCount(), 0);
}

void TestNormTableModel::queryFailingPartwayKeepsNoRows()
{
    VelNormTableModel model;
    fill(model, kRows.size());
    // SQLite's abs() reports an integer overflow for the smallest 64-bit value, which has no
    // positive counterpart. CASE reaches it for X500 only, after 507 readable rows, so exec()
    // succeeds and the error comes while the rows are being fetched.
    QSqlQuery failing(QSqlDatabase::database(m_strConnection));
    // Row 500 raises an error as it is read; the rows before it are no table.
    QVERIFY(failing.exec(
        QStringLiteral("SELECT DESIG, CASE WHEN G = '500' THEN abs(-9223372036854775808) ELSE G END, NOTE FROM T")));
    model.setQuery(failing);
    // The error must stay readable on the model, because an empty table alone would look like a
    // query with no matches.
    QVERIFY(model.lastError().isValid());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.sourceRowCount(), 0);
}

void TestNormTableModel::clearDropsTheRows()
{
    VelNormTableModel model;
    fill(model);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.clear();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.sourceRowCount(), 0);
    QCOMPARE(model.index(0, 0).data(), QVariant());
}

void TestNormTableModel::filterIgnoresCase_data()
{
    // Each filter text also serves as the name of its data row. filterIgnoresCase() works out the
    // expected rows itself, so no expected column is needed.
    QTest::addColumn<QString>("strFilter");
    // Texts without case take a case-sensitive search; the rest fold, also the
    // characters that fold to ASCII letters (the Kelvin sign, the long s).
    for (const char* pFilter : { "0×3", "3", "-", "热轧", "k", "K", "s2", "S", "i20", "\xC7\x85" })
        QTest::newRow(pFilter) << QString::fromUtf8(pFilter);
}

void TestNormTableModel::filterIgnoresCase()
{
    QFETCH(QString, strFilter);
    // 0x212A is the Kelvin sign and 0x017F the long s, so "k" has to find both the sign and k9.
    // 0x01C4 and 0x01C6 are the upper and lower case of one letter. The local name hides the
    // helper function, hence the :: in the last comparison.
    const QStringList designations { QStringLiteral("20×3"), QStringLiteral("I20a"), QStringLiteral("i203"),
        QStringLiteral("热轧10-3"), QString(QChar(0x212A)) + QStringLiteral("9"), QStringLiteral("k9"),
        QString(QChar(0x017F)) + QStringLiteral("2"), QString(QChar(0x01C4)) + QStringLiteral("1"),
        QString(QChar(0x01C6)) + QStringLiteral("1"), QStringLiteral("S20") };
    QSqlQuery query(QSqlDatabase::database(m_strConnection));
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE D (DESIG TEXT)")));
    query.prepare(QStringLiteral("INSERT INTO D VALUES (?)"));
    for (const QString& strDesignation : designations) {
        query.bindValue(0, strDesignation);
        QVERIFY(query.exec());
    }
    QVERIFY(query.exec(QStringLiteral("SELECT DESIG FROM D")));
    VelNormTableModel model;
    model.setQuery(query);
    model.setDesignationFilter(strFilter);
    // The expected rows come from Qt's own case-insensitive contains(), so the model's search must
    // agree with it for every filter.
    QStringList expected;
    for (const QString& strDesignation : designations) {
        if (strDesignation.contains(strFilter, Qt::CaseInsensitive))
            expected << strDesignation;
    }
    // Guards against a filter that matches nothing, where two empty lists would compare equal and
    // prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(::designations(model), expected);
}

void TestNormTableModel::headerChangesAnnouncedOnce()
{
    VelNormTableModel model;
    fill(model);
    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);
    // As a load sets them: the old headers cleared, then labels and a meaning.
    model.beginHeaderChanges();
    for (int c = 0; c < model.columnCount(); ++c)
        model.setHeaderData(c, Qt::Horizontal, QVariant(), Qt::EditRole);
    // A nested begin. The inner end must stay silent, and the signal comes with the end that
    // matches the first begin.
    model.beginHeaderChanges();
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("型号"), Qt::EditRole);
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("理论重量"), Qt::ToolTipRole);
    model.endHeaderChanges();
    QCOMPARE(changed.count(), 0);
    model.endHeaderChanges();
    QCOMPARE(changed.count(), 1);
    // Arguments 1 and 2 are the first and last section. The single signal spans columns 0 to 2,
    // all those touched since the outer begin, including column 2, which was only cleared.
    QCOMPARE(changed.first().at(1).toInt(), 0);
    QCOMPARE(changed.first().at(2).toInt(), model.columnCount() - 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("型号"));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("理论重量"));
    // Outside, each change is its own; a column outside the table changes nothing.
    model.setHeaderData(2, Qt::Horizontal, QStringLiteral("备注"), Qt::EditRole);
    QCOMPARE(changed.count(), 2);
    // A begin and end pair with no effective change between them emits nothing, so the count stays
    // at 2.
    model.beginHeaderChanges();
    model.setHeaderData(7, Qt::Horizontal, QStringLiteral("无"), Qt::EditRole);
    model.endHeaderChanges();
    QCOMPARE(changed.count(), 2);
}

TESSALY_TEST_MAIN(TestNormTableModel)
#include "tst_normtablemodel.moc"

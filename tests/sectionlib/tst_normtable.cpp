// The normative table query: rows, header labels and remark in a caller's model,
// against fixture databases placed beside a staged copy of this test program.
#include "FixtureDb.h"
#include "ModalBoxCatcher.h"
#include "TestMain.h"
#include "VelCommonIntf.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QtEndian>

// Each data-driven or single test rewrites Section.db beside the program, runs getNormTableData
// for a sub-type and compares what the call left behind: headers, rows, remark and the message
// boxes caught on the way. writeCatalogue has to come first, because it creates the tables and
// also registers the default connection that later steps reach through QSqlDatabase::database().
// The failure cases then change the database between two calls on one model, which shows what
// survives a failed step. HeaderRecorder stands in for the caller's model where the number of
// header calls matters, and breakLastLeafOf damages the file itself so that a read fails halfway.
extern "C" VelCommonIntf* getVelCommonIntf();

namespace {

// Section 10 owns sub-types 1..4 and 6 with the table T; sub-type 5 belongs to no section.
// Sub-type 5's SHOWCOLS raises an SQLite error when read, so the show-columns query
// fails while the table-name query (which finds no row for it) still runs.
const char* const kCatalogue = R"SQL(
INSERT INTO SECTIONTABLE VALUES (10, 1, '工字钢', 1, '/i.png', 4, '/s.png', 'T');
CREATE TABLE SUBTYPES_T (ID INTEGER, SECTIONID INTEGER, NAME TEXT, "ORDER" INTEGER, SHOWCOLS TEXT, REMARK TEXT);
DROP TABLE SUBTYPES;
CREATE VIEW SUBTYPES AS SELECT ID, SECTIONID, NAME, "ORDER",
    CASE WHEN ID = 5 THEN abs(-9223372036854775808) ELSE SHOWCOLS END AS SHOWCOLS, REMARK FROM SUBTYPES_T;
INSERT INTO SUBTYPES_T VALUES (1, 10, 'one', 1, 'A,B,C', 'R1');
INSERT INTO SUBTYPES_T VALUES (2, 10, 'two', 2, 'C', 'R2');
INSERT INTO SUBTYPES_T VALUES (3, 10, 'three', 3, 'A,NOPE', 'R3');
INSERT INTO SUBTYPES_T VALUES (4, 10, 'four', 4, 'A,B', NULL);
INSERT INTO SUBTYPES_T VALUES (5, 99, 'five', 5, 'A', 'R5');
INSERT INTO SUBTYPES_T VALUES (6, 10, 'six', 6, 'A, B', 'R6');
INSERT INTO SECTIONTABLE VALUES (11, 1, '槽钢', 2, '/u.png', 4, '/s.png', 'u');
INSERT INTO SUBTYPES_T VALUES (9, 11, 'nine', 1, 'GROUP,SUBTYPEID', 'R9');
CREATE TABLE U (SUBTYPEID INTEGER, "GROUP" TEXT);
INSERT INTO U VALUES (9, 'g9');
INSERT INTO SECTIONTABLE VALUES (12, 1, '角钢', 3, '/v.png', 4, '/s.png',
    'T WHERE 0 UNION SELECT name, type, sql FROM sqlite_master --');
INSERT INTO SUBTYPES_T VALUES (20, 12, 'union', 1, 'A,B,C', 'R20');
INSERT INTO SECTIONTABLE VALUES (13, 1, '视图', 4, '/w.png', 4, '/s.png', 'TV');
CREATE VIEW TV AS SELECT * FROM T;
INSERT INTO SUBTYPES_T VALUES (21, 13, 'view', 1, 'A', 'R21');
INSERT INTO SUBTYPES_T VALUES (22, 10, 'cte', 7,
    '(WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c LIMIT 5) SELECT count(*) FROM c)', 'R22');
INSERT INTO SUBTYPES_T VALUES (23, 10, 'blob', 8, 'A,length(randomblob(16))', 'R23');
INSERT INTO SUBTYPES_T VALUES (24, 10, 'marker', 9, 'A,%3', 'R24');
INSERT INTO SUBTYPES_T VALUES (25, 10, 'empty entry', 10, 'A,,B', 'R25');
CREATE TABLE T (SUBTYPEID INTEGER, A TEXT, B TEXT, C TEXT);
INSERT INTO T VALUES (1, 'a1', 'b1', 'c1');
INSERT INTO T VALUES (2, 'a2', 'b2', 'c2');
INSERT INTO T VALUES (1, 'a3', 'b3', 'c3');
INSERT INTO T VALUES (4, 'a4', 'b4', 'c4');
INSERT INTO T VALUES (6, 'a6', 'b6', 'c6');
INSERT INTO SUBTYPES_T VALUES (26, 14, 'typed', 1, 'I,R,N,X,S', 'R26');
INSERT INTO SECTIONTABLE VALUES (14, 1, '类型', 5, '/y.png', 4, '/s.png', 'TY');
CREATE TABLE TY (SUBTYPEID INTEGER, I, R, N, X, S);
INSERT INTO TY VALUES (26, 12, 3.0, NULL, x'4142', '热轧10×3');
INSERT INTO TY VALUES (26, -9007199254740993, 0.1, '', x'', ' 7.50 ');
INSERT INTO TY VALUES (26, 0, 1e21, NULL, NULL, NULL);
INSERT INTO TY VALUES (26, 2147483648, 237.49999999999997, 'n', 'ok', '');
INSERT INTO SECTIONTABLE VALUES (16, 1, '引号', 7, '/q.png', 4, '/s.png', 'Q''T');
INSERT INTO SUBTYPES_T VALUES (28, 16, 'quoted', 1, 'it''s', 'R28');
CREATE TABLE "Q'T" (SUBTYPEID INTEGER, "it's" TEXT);
INSERT INTO "Q'T" VALUES (28, 'q28');
INSERT INTO SECTIONTABLE VALUES (15, 1, '重复', 6, '/z.png', 4, '/s.png', 'TR');
INSERT INTO SUBTYPES_T VALUES (27, 15, 'repeated', 1, 'D,B,T,U', 'R27');
CREATE TABLE TR (SUBTYPEID INTEGER, D TEXT, B TEXT, T TEXT, U TEXT);
INSERT INTO TR WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n LIMIT 700)
    SELECT 27, 'D' || i, CAST(10 + i % 7 AS TEXT), printf('%.1f', (i % 13) / 2.0),
        CASE i % 4 WHEN 0 THEN '热轧' WHEN 1 THEN '热乳' WHEN 2 THEN '' ELSE 'ab' || (i % 50) END FROM n;
)SQL";

// Reads the labels through the virtual headerData, so on a HeaderRecorder this helper raises the
// read count itself. Check that count before calling it.
QStringList headers(const QSqlQueryModel& model)
{
    QStringList list;
    for (int i = 0; i < model.columnCount(); ++i)
        list << model.headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    return list;
}

// Writes each row as its cells joined by a bar, such as "a1|b1|c1". It sees only the rows the
// model has loaded so far and does not fetch more. NULL and an empty text both come out as nothing
// between the bars, so a test that must tell them apart has to look at the cell itself.
QStringList rows(const QSqlQueryModel& model)
{
    QStringList list;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.index(r, c).data().toString();
        list << cells.join(QLatin1Char('|'));
    }
    return list;
}

// Records, once the rows are in, which columns' labels are set and how often a
// header is read back.
class HeaderRecorder : public QSqlQueryModel
{
public:
    // Column numbers in the order the labels were set. A column labelled twice appears twice,
    // which is what headersSetOnce looks for.
    QList<int> labelsSet;
    // Mutable because headerData is const and still has to count.
    mutable int nHeaderReads = 0;

    // Passes every call on to the base class, so the labels take effect and the recorder behaves
    // like a plain model.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override
    {
        // Other roles are left out: a meaning set under the tooltip role on the same column would
        // otherwise look like a second labelling.
        if (m_bFilled && role == Qt::EditRole)
            labelsSet << section;
        return QSqlQueryModel::setHeaderData(section, orientation, value, role);
    }
    // Counts reads of any role and orientation once the rows are in. Earlier reads add 0.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        nHeaderReads += m_bFilled ? 1 : 0;
        return QSqlQueryModel::headerData(section, orientation, role);
    }

protected:
    // QSqlQueryModel calls this hook after a new query has been set, and its own version does
    // nothing, so there is no base call to forward to.
    void queryChange() override { m_bFilled = true; }

private:
    // Goes to true with the first query and is not reset, so one recorder suits one fill.
    bool m_bFilled = false;
};

} // namespace

// Qt Test runs the private slots in the order declared here, with initTestCase first, and runs a
// slot once for each row of the _data slot of the same name. Every test writes its own database,
// so none depends on what an earlier one left on disk.
class TestNormTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void headerLabels_data();
    void headerLabels();
    void failedStep_data();
    void failedStep();
    void rowsFailingPartwayShowNone();
    void nullModel();
    void sameModelTwice();
    void meanings_data();
    void meanings();
    void headersSetOnce();
    void cellsAsQtReadsThem_data();
    void cellsAsQtReadsThem();

private:
    // The extra SQL runs after the schema and the common catalogue, so it can insert into their
    // tables or add new ones.
    void writeCatalogue(const QString& strHeaderSql);
    // Fetched once for the whole run and not deleted here.
    VelCommonIntf* m_pIntf = nullptr;
};

void TestNormTable::initTestCase()
{
    m_pIntf = getVelCommonIntf();
    // A failed check in initTestCase makes Qt Test skip the remaining tests, so the pointer is not
    // used while null.
    QVERIFY(m_pIntf);
}

void TestNormTable::writeCatalogue(const QString& strHeaderSql)
{
    // The catalogue holds Chinese names, so its bytes have to be read as UTF-8. Order matters too:
    // the schema must come first, because the catalogue drops the schema's SUBTYPES table and puts
    // a view of that name in its place.
    const QString strError = FixtureDb::write(QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db"),
        FixtureDb::schemaSql() + QString::fromUtf8(kCatalogue) + strHeaderSql);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    m_pIntf->getXingCaiSectionList(); // registers the connection, as the program does at start-up
}

void TestNormTable::headerLabels_data()
{
    QTest::addColumn<int>("nSubTypeID");
    QTest::addColumn<QString>("strHeaderSql");
    QTest::addColumn<QStringList>("expectedHeaders");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<QString>("strExpectedRemark");

    // T holds two rows for sub-type 1 with a row of sub-type 2 between them. The filter must skip
    // that one and keep the order of insertion.
    const QStringList rowsOfOne { QStringLiteral("a1|b1|c1"), QStringLiteral("a3|b3|c3") };
    // Sub-type 1 shows A,B,C. A and C find a label, B has none and keeps its column name, and X
    // matches no column.
    QTest::newRow("labels by position, unknown index ignored")
        << 1 << QStringLiteral("INSERT INTO HEADERNAMES VALUES ('A', 'Height'), ('X', 'Nope'), ('C', 'Width');")
        << QStringList { QStringLiteral("Height"), QStringLiteral("B"), QStringLiteral("Width") } << rowsOfOne
        << QStringLiteral("R1");
    // SQLite itself treats a and A as the same column, but the label lookup does not: 'a' leaves
    // column A alone.
    QTest::newRow("index compared case-sensitively")
        << 1 << QStringLiteral("INSERT INTO HEADERNAMES VALUES ('a', 'lower'), ('B', 'Breadth');")
        << QStringList { QStringLiteral("A"), QStringLiteral("Breadth"), QStringLiteral("C") } << rowsOfOne
        << QStringLiteral("R1");
    QTest::newRow("later row with the same index wins")
        << 1 << QStringLiteral("INSERT INTO HEADERNAMES VALUES ('A', 'First'), ('A', 'Second');")
        << QStringList { QStringLiteral("Second"), QStringLiteral("B"), QStringLiteral("C") } << rowsOfOne
        << QStringLiteral("R1");
    // Label rows are applied in turn to the current labels, not to the original names. The first
    // row turns A,B,C into B,B,C; the second then matches both columns and gives Bee,Bee,C.
    QTest::newRow("a label equal to a later index is relabelled by that row")
        << 1 << QStringLiteral("INSERT INTO HEADERNAMES VALUES ('A', 'B'), ('B', 'Bee');")
        << QStringList { QStringLiteral("Bee"), QStringLiteral("Bee"), QStringLiteral("C") } << rowsOfOne
        << QStringLiteral("R1");
    // SHOWCOLS 'A, B' splits into "A" and " B". The second is not equal to the index B, so Breadth
    // does not apply and the blank shows in the header, yet the cell still comes from column B.
    QTest::newRow("blank after the comma stays in the identifier")
        << 6 << QStringLiteral("INSERT INTO HEADERNAMES VALUES ('A', 'Height'), ('B', 'Breadth');")
        << QStringList { QStringLiteral("Height"), QStringLiteral(" B") } << QStringList { QStringLiteral("a6|b6") }
        << QStringLiteral("R6");
    // GROUP is an SQL keyword and works as a column only when quoted. The catalogue says 'u' while
    // the table is U. The result "g9|9" also shows that columns follow SHOWCOLS, as the table
    // itself has SUBTYPEID first.
    QTest::newRow("names quoted: a keyword column, the table named in other letter case")
        << 9 << QString() << QStringList { QStringLiteral("GROUP"), QStringLiteral("SUBTYPEID") }
        << QStringList { QStringLiteral("g9|9") } << QStringLiteral("R9");
    // The doubled quotes are SQL escapes, so the real names are Q'T and it's. Both must survive
    // being put into a statement.
    QTest::newRow("a table and a column with a quote in their names")
        << 28 << QStringLiteral("INSERT INTO HEADERNAMES VALUES ('it''s', 'Quoted');")
        << QStringList { QStringLiteral("Quoted") } << QStringList { QStringLiteral("q28") } << QStringLiteral("R28");
    // The remark variable starts as "old" in the test, so a NULL has to overwrite it, not merely
    // be skipped. QString compares null and empty as equal, so either passes.
    QTest::newRow("NULL remark reads empty") << 4 << QStringLiteral("INSERT INTO HEADERNAMES VALUES ('A', 'Height');")
                                             << QStringList { QStringLiteral("Height"), QStringLiteral("B") }
                                             << QStringList { QStringLiteral("a4|b4") } << QString();
}

void TestNormTable::headerLabels()
{
    QFETCH(int, nSubTypeID);
    QFETCH(QString, strHeaderSql);
    QFETCH(QStringList, expectedHeaders);
    QFETCH(QStringList, expectedRows);
    QFETCH(QString, strExpectedRemark);
    writeCatalogue(strHeaderSql);
    ModalBoxCatcher catcher;
    QSqlQueryModel model;
    // A value no fixture uses, so a call that left the remark alone would be noticed.
    QString strRemark = QStringLiteral("old");
    m_pIntf->getNormTableData(nSubTypeID, &model, strRemark);
    // Compared first, so that an unexpected message box is reported by its text before the
    // differences it causes.
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(headers(model), expectedHeaders);
    QCOMPARE(rows(model), expectedRows);
    QCOMPARE(strRemark, strExpectedRemark);
}

void TestNormTable::failedStep_data()
{
    // An empty strBreakSql means the catalogue already holds what makes the sub-type fail;
    // otherwise the statement is run between the two calls.
    QTest::addColumn<int>("nSubTypeID");
    QTest::addColumn<QString>("strBreakSql");
    QTest::addColumn<QString>("strMessage");
    QTest::addColumn<QStringList>("expectedHeaders");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<QString>("strExpectedRemark");

    // The model first holds sub-type 1 (remark R1), then the failing call runs.
    const QStringList previousHeaders { QStringLiteral("Height"), QStringLiteral("B"), QStringLiteral("Width") };
    // What sub-type 1 leaves in the model under the labels Height and Width. Most rows below
    // expect exactly this state again.
    const QStringList previousRows { QStringLiteral("a1|b1|c1"), QStringLiteral("a3|b3|c3") };
    QTest::newRow("table name: keeps model and remark")
        << 2 << QStringLiteral("DROP TABLE SECTIONTABLE") << QStringLiteral("get tableName error") << previousHeaders
        << previousRows << QStringLiteral("R1");
    // The failure comes from abs of the smallest 64-bit integer, which has no positive counterpart
    // and makes SQLite report an overflow. Only this sub-type evaluates it, so the view works for
    // the others.
    QTest::newRow("show columns: keeps model and remark") << 5 << QString() << QStringLiteral("get getShowCols error")
                                                          << previousHeaders << previousRows << QStringLiteral("R1");
    // T has no column NOPE. The remark is already R3 while the old rows stay, so the remark is
    // taken over before the rows are read.
    QTest::newRow("rows, missing column: keeps model, new remark")
        << 3 << QString() << QStringLiteral("get normData error") << previousHeaders << previousRows
        << QStringLiteral("R3");
    // No SUBTYPES row exists for 77, so there is no remark to take over and R1 stays, unlike in
    // the other rows-step failures.
    QTest::newRow("rows, unknown sub-type: keeps model and remark")
        << 77 << QString() << QStringLiteral("get normData error") << previousHeaders << previousRows
        << QStringLiteral("R1");
    // Texts of the catalogue that are no table or column names are refused, never run.
    QTest::newRow("a table name that is a query over the schema")
        << 20 << QString() << QStringLiteral("get normData error") << previousHeaders << previousRows
        << QStringLiteral("R20");
    // TV has the same columns as T and could be selected from. What rules it out is that it is a
    // view and not a table.
    QTest::newRow("a view is no normative table") << 21 << QString() << QStringLiteral("get normData error")
                                                  << previousHeaders << previousRows << QStringLiteral("R21");
    // Run as SQL, the entry would be a valid subquery giving 5. It must be treated as a name, and
    // no column has that name.
    QTest::newRow("a column entry that is a recursive query")
        << 22 << QString() << QStringLiteral("get normData error") << previousHeaders << previousRows
        << QStringLiteral("R22");
    // Splits into "A" and "length(randomblob(16))". One good entry does not save the list.
    QTest::newRow("a column entry that is an expression") << 23 << QString() << QStringLiteral("get normData error")
                                                          << previousHeaders << previousRows << QStringLiteral("R23");
    // %3 is a placeholder to QString::arg, so a statement built by chained arg calls could have
    // the entry replaced by a later argument.
    QTest::newRow("a column entry holding an argument marker")
        << 24 << QString() << QStringLiteral("get normData error") << previousHeaders << previousRows
        << QStringLiteral("R24");
    // 'A,,B' splits into three entries. The empty one in the middle is refused, not skipped.
    QTest::newRow("an empty column entry") << 25 << QString() << QStringLiteral("get normData error") << previousHeaders
                                           << previousRows << QStringLiteral("R25");
    // The rows step has succeeded by the time the labels are read, so this failure keeps the new
    // rows. The one column of sub-type 2 is headed by its plain name C.
    QTest::newRow("header names: new rows headed by column names, new remark")
        << 2 << QStringLiteral("DROP TABLE HEADERNAMES") << QStringLiteral("get headernames error")
        << QStringList { QStringLiteral("C") } << QStringList { QStringLiteral("c2") } << QStringLiteral("R2");
}

void TestNormTable::failedStep()
{
    QFETCH(int, nSubTypeID);
    QFETCH(QString, strBreakSql);
    QFETCH(QString, strMessage);
    QFETCH(QStringList, expectedHeaders);
    QFETCH(QStringList, expectedRows);
    QFETCH(QString, strExpectedRemark);
    writeCatalogue(QStringLiteral("INSERT INTO HEADERNAMES VALUES ('A', 'Height'), ('C', 'Width');"));
    QSqlQueryModel model;
    QString strRemark;
    m_pIntf->getNormTableData(1, &model, strRemark);
    // Runs after the first call, on the same default connection, so the model is already filled
    // when the table disappears.
    if (!strBreakSql.isEmpty()) {
        QSqlQuery query(QSqlDatabase::database());
        QVERIFY2(query.exec(strBreakSql), qPrintable(query.lastError().text()));
    }
    // Created after the first call so that it records the boxes of the failing call alone.
    ModalBoxCatcher catcher;
    m_pIntf->getNormTableData(nSubTypeID, &model, strRemark);
    // Exactly one message: a failed step ends the call, so later steps add no boxes of their own.
    QCOMPARE(catcher.texts(), QStringList { strMessage });
    QCOMPARE(catcher.boxes().first().strTitle, QString());
    QVERIFY(!catcher.boxes().first().bHasParent);
    QCOMPARE(headers(model), expectedHeaders);
    QCOMPARE(rows(model), expectedRows);
    QCOMPARE(strRemark, strExpectedRemark);
}

namespace {

// Makes the last leaf page of strTable unreadable, so a read of the table fails
// after its first rows, and moves the file's change counter so that no
// connection keeps using the page it holds.
bool breakLastLeafOf(const QString& strPath, const QString& strTable)
{
    int nPage = 0;
    int nPageSize = 0;
    // A connection name of its own keeps the default connection, which the tested call uses,
    // untouched.
    const QString strConnection = QStringLiteral("breaker");
    {
        // The database and query objects live in this inner block because removeDatabase expects
        // no object to be using the connection any more.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), strConnection);
        db.setDatabaseName(strPath);
        QSqlQuery query(db);
        // dbstat lists the pages of each table. If it is not available, or the table has no leaf,
        // nPage stays 0 and the function returns false below.
        if (db.open()
            && query.exec(
                QStringLiteral("SELECT max(pageno) FROM dbstat WHERE name = '%1' AND pagetype = 'leaf'").arg(strTable))
            && query.next())
            nPage = query.value(0).toInt();
        if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
            nPageSize = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(strConnection);
    QFile file(strPath);
    // SQLite numbers pages from 1, and page 1 holds the file header and the schema. Damaging that
    // would break every statement, not just the read of one table.
    if (nPage < 2 || nPageSize <= 0 || !file.open(QIODevice::ReadWrite))
        return false;
    QByteArray counter(4, '\0');
    // Page n starts at (n - 1) * page size: with 4096 bytes, page 12 starts at 45056. Eight bytes
    // of 0xff replace the page's type and header, which SQLite then rejects as malformed. Offset
    // 24 of the file header holds the four-byte change counter.
    bool bDone = file.seek(qint64(nPage - 1) * nPageSize) && file.write(QByteArray(8, '\xff')) == 8 && file.seek(24)
        && file.read(counter.data(), 4) == 4;
    // The counter is stored big-endian, so it is converted, raised by one and converted back. At
    // the largest value it wraps to 0, which still differs from the old one.
    qToBigEndian(qFromBigEndian<quint32>(counter.constData()) + 1, counter.data());
    // Reading the counter moved the position on to 28, hence the second seek.
    return bDone && file.seek(24) && file.write(counter) == 4;
}

} // namespace

void TestNormTable::rowsFailingPartwayShowNone()
{
    // Rows over several pages of the file.
    writeCatalogue(QStringLiteral("INSERT INTO SECTIONTABLE VALUES (17, 1, '多页', 8, '/m.png', 4, '/s.png', 'TM');"
                                  "INSERT INTO SUBTYPES_T VALUES (40, 17, 'many', 1, 'A,B', 'R40');"
                                  "CREATE TABLE TM (SUBTYPEID INTEGER, A TEXT, B TEXT);"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                                  "INSERT INTO TM SELECT 40, printf('m%03d', i), hex(zeroblob(40)) FROM n;"));
    QSqlQueryModel model;
    QString strRemark;
    {
        // Whole, the table is read to its last row (past the model's first batch).
        ModalBoxCatcher catcher;
        m_pIntf->getNormTableData(40, &model, strRemark);
        QCOMPARE(catcher.texts(), QStringList());
        // Checked without any fetchMore here. The model loads 255 rows at a time, so all 400 are
        // present only if the call itself read on to the end.
        QCOMPARE(model.rowCount(), 400);
    }
    QVERIFY(
        breakLastLeafOf(QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db"), QStringLiteral("TM")));
    ModalBoxCatcher catcher;
    // Same model and same sub-type as before: the 400 rows of the good read are still in it when
    // this call starts.
    m_pIntf->getNormTableData(40, &model, strRemark);
    QCOMPARE(catcher.texts(), QStringList { QStringLiteral("get normData error") });
    // A failure during reading empties the model, whereas a statement that is refused before it
    // runs keeps the old rows, as failedStep checks.
    QCOMPARE(model.rowCount(), 0);
}

void TestNormTable::cellsAsQtReadsThem_data()
{
    QTest::addColumn<int>("nSubTypeID");
    QTest::addColumn<QString>("strSelect");
    QTest::addColumn<int>("nRows");
    // The columns of TY have no declared type, so SQLite keeps each value as it was written.
    // -9007199254740993 lies one beyond 2^53 in size, so a detour through a double would end in
    // 992.
    QTest::newRow("integers, reals, NULL, blobs and text")
        << 26 << QStringLiteral("SELECT I, R, N, X, S FROM TY WHERE SUBTYPEID = 26") << 4;
    // Each distinct text of a column is decoded once and shared: texts of equal length
    // that differ in a byte, empty ones, and a column that never repeats.
    QTest::newRow("repeated and nearly equal texts over many rows")
        << 27 << QStringLiteral("SELECT D, B, T, U FROM TR WHERE SUBTYPEID = 27") << 700;
}

void TestNormTable::cellsAsQtReadsThem()
{
    QFETCH(int, nSubTypeID);
    QFETCH(QString, strSelect);
    QFETCH(int, nRows);
    writeCatalogue(QString());
    QSqlQueryModel model;
    QString strRemark;
    m_pIntf->getNormTableData(nSubTypeID, &model, strRemark);
    // The model takes rows in batches of 255, so the 700 of sub-type 27 may need further fetches
    // before rows() sees them all.
    while (model.canFetchMore())
        model.fetchMore();
    // A plain Qt query on the same connection supplies the expected texts, so the test follows
    // Qt's own number formatting and does not spell it out.
    QSqlQuery own(QSqlDatabase::database());
    QVERIFY(own.exec(strSelect));
    QStringList expected;
    while (own.next()) {
        QStringList cells;
        for (int c = 0; c < own.record().count(); ++c)
            cells << own.value(c).toString();
        expected << cells.join(QLatin1Char('|'));
    }
    // Guards the comparison after it, which would also hold if both sides were empty.
    QCOMPARE(expected.size(), nRows);
    QCOMPARE(rows(model), expected);
    QCOMPARE(strRemark, QStringLiteral("R%1").arg(nSubTypeID));
    if (nSubTypeID != 26)
        return;
    // Seeking back reads the cached rows again.
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("热轧10×3"));
    // Column N of the third row is NULL. rows() shows that as an empty text, so only this check
    // tells the two apart.
    QVERIFY(model.index(2, 2).data().isNull());
}

void TestNormTable::nullModel()
{
    writeCatalogue(QString());
    // With this table gone the table-name query would fail and open a box. No box therefore means
    // that the call returned before running any query.
    QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("DROP TABLE SECTIONTABLE"));
    ModalBoxCatcher catcher;
    QString strRemark = QStringLiteral("untouched");
    m_pIntf->getNormTableData(1, nullptr, strRemark);
    QCOMPARE(catcher.texts(), QStringList());
    QCOMPARE(strRemark, QStringLiteral("untouched"));
}

void TestNormTable::sameModelTwice()
{
    writeCatalogue(QStringLiteral("INSERT INTO HEADERNAMES VALUES ('A', 'Height'), ('C', 'Width');"));
    QSqlQueryModel model;
    QString strRemark;
    m_pIntf->getNormTableData(1, &model, strRemark);
    m_pIntf->getNormTableData(2, &model, strRemark);
    // The model shrinks from three columns to one. Column 0 was headed Height before and must now
    // carry the label of C.
    QCOMPARE(headers(model), QStringList { QStringLiteral("Width") });
    QCOMPARE(rows(model), QStringList { QStringLiteral("c2") });
    QCOMPARE(strRemark, QStringLiteral("R2"));
}

void TestNormTable::meanings_data()
{
    QTest::addColumn<int>("nSubTypeID");
    QTest::addColumn<QStringList>("expectedMeanings");
    // A and C have meanings and B has none. The entry for X belongs to no column shown.
    QTest::newRow("by identifier, none where the catalogue has none")
        << 1 << QStringList { QStringLiteral("高度"), QString(), QStringLiteral("宽度") };
    // Sub-type 1 fills the model first.
    QTest::newRow("another sub-type after it: none stays behind")
        << 7 << QStringList { QString(), QStringLiteral("高度") };
}

void TestNormTable::meanings()
{
    QFETCH(int, nSubTypeID);
    QFETCH(QStringList, expectedMeanings);
    writeCatalogue(QStringLiteral("INSERT INTO HEADERNAMES VALUES ('A', 'Height'), ('C', 'Width');"
                                  "INSERT INTO HEADERMEANINGS VALUES ('A', '高度'), ('C', '宽度'), ('X', '无');"
                                  "INSERT INTO SUBTYPES_T VALUES (7, 10, 'seven', 7, 'B,A', 'R7');"));
    ModalBoxCatcher catcher;
    QSqlQueryModel model;
    QString strRemark;
    // The call before the one checked. Its meaning for A lands on column 0, which is the column
    // that must be empty after sub-type 7, whose order is B,A.
    m_pIntf->getNormTableData(1, &model, strRemark);
    m_pIntf->getNormTableData(nSubTypeID, &model, strRemark);
    QCOMPARE(catcher.texts(), QStringList());
    QStringList meanings;
    // Meanings are stored under the tooltip role, beside the label and not in place of it.
    for (int i = 0; i < model.columnCount(); ++i)
        meanings << model.headerData(i, Qt::Horizontal, Qt::ToolTipRole).toString();
    QCOMPARE(meanings, expectedMeanings);
}

void TestNormTable::headersSetOnce()
{
    // However many label rows apply to a column, the program's model hears of its
    // header once and is never asked for it.
    writeCatalogue(QStringLiteral(
        "INSERT INTO HEADERNAMES VALUES ('A', 'B'), ('B', 'Bee'), ('C', 'First'), ('C', 'Width'), ('X', 'Nope');"));
    HeaderRecorder model;
    QString strRemark;
    m_pIntf->getNormTableData(1, &model, strRemark);
    // Has to stay above the headers(model) call, which reads through the recorder and would raise
    // the count.
    QCOMPARE(model.nHeaderReads, 0);
    // C has two label rows and A is relabelled by way of B, yet each column is set once, with its
    // final text worked out beforehand.
    QCOMPARE(model.labelsSet, (QList<int> { 0, 1, 2 }));
    QCOMPARE(headers(model), (QStringList { QStringLiteral("Bee"), QStringLiteral("Bee"), QStringLiteral("Width") }));
}

// The moc include after this line is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
TESSALY_STAGED_TEST_MAIN(TestNormTable)
#include "tst_normtable.moc"

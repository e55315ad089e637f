// The library's catalogue queries against fixture databases placed beside a
// staged copy of this test program.
#include "FixtureDb.h"
#include "ModalBoxCatcher.h"
#include "TestMain.h"
#include "VelCommonIntf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlQuery>

// C linkage keeps the symbol's name unmangled. The linker does not compare return types, so this
// declaration has to be kept in step with the library by hand.
extern "C" VelCommonIntf* getVelCommonIntf();

namespace {

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

// The library looks for its catalogue beside the running program, so this is the file that it
// opens and that cleanup() deletes.
QString dbPath()
{
    return programDir() + QStringLiteral("/Section.db");
}

// The record expected for a row of SECTIONTABLE. The icon is joined to the program's folder as it
// stands: for a folder /tmp/x, "/icons/h.png" gives /tmp/x/icons/h.png, "icons/u.png" gives
// /tmp/xicons/u.png, and an empty icon gives the folder itself.
QJsonObject section(int nID, const QString& strName, int nIndex, const QString& strIcon, int nCount)
{
    return QJsonObject { { QStringLiteral("id"), nID }, { QStringLiteral("name"), strName },
        { QStringLiteral("index"), nIndex }, { QStringLiteral("imgPath"), QString(programDir() + strIcon) },
        { QStringLiteral("imgCount"), nCount } };
}

QJsonObject subType(int nID, const QString& strName, int nIndex)
{
    return QJsonObject { { QStringLiteral("id"), nID }, { QStringLiteral("name"), strName },
        { QStringLiteral("index"), nIndex } };
}

QStringList g_messages;

// Keeps messages of every type, so even a debug line counts as noise in reopenedQuietly().
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& strMessage)
{
    g_messages.append(strMessage);
}

// A temporary table lives as long as the connection that made it.
bool markConnection()
{
    // Works on Qt's default connection, the one the library registers, so a list must have been
    // asked for first. Temporary tables are stored outside Section.db, so marking does not change
    // the file that the library watches.
    return QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("CREATE TEMP TABLE marker (X INTEGER)"));
}

bool connectionMarked()
{
    // The query succeeds on an empty table and fails when there is none, so the result tells
    // whether this is still the marked connection. database() also opens a closed connection,
    // which then has no marker.
    return QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("SELECT X FROM marker"));
}

// QJsonObject keeps its keys sorted, so equal records give equal bytes whatever the order of
// insertion, and a failed comparison shows readable text.
QByteArray json(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The second column is TYPE: rows 1 and 2 are welded items, 10 to 12 profiles, and 20 to 22 (type
// 2, NULL and -1) belong in neither list. Row 11 is NULL throughout after its type, and row 12 has
// an icon without a slash and a text where a count belongs. Profile 10 has two related welds, 12
// has one and 11 none. Many expected results below depend on these rows and on their order.
const char* const kCatalogue = R"SQL(
INSERT INTO SECTIONTABLE VALUES (1, 0, 'H型钢', 2, '/icons/h.png', 4, '/s/h.png', NULL);
INSERT INTO SECTIONTABLE VALUES (2, 0, '螺栓球', 1, '/icons/b.png', 3, '/s/b.png', NULL);
INSERT INTO SECTIONTABLE VALUES (10, 1, '工字钢', 1, '/icons/i.png', 4, '/s/i.png', 'T1');
INSERT INTO SECTIONTABLE VALUES (11, 1, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO SECTIONTABLE VALUES (12, 1, '槽钢', 3, 'icons/u.png', 'four', NULL, 'T2');
INSERT INTO SECTIONTABLE VALUES (20, 2, '其他', 1, '/icons/x.png', 4, NULL, NULL);
INSERT INTO SECTIONTABLE VALUES (21, NULL, '无类型', 1, '/icons/y.png', 4, NULL, NULL);
INSERT INTO SECTIONTABLE VALUES (22, -1, '负类型', 1, '/icons/z.png', 4, NULL, NULL);
INSERT INTO SUBTYPES VALUES (100, 10, '热轧工字钢', 2, 'A', NULL);
INSERT INTO SUBTYPES VALUES (101, 10, '轻型工字钢', 1, 'A', NULL);
INSERT INTO SUBTYPES VALUES (102, 10, NULL, NULL, 'A', NULL);
INSERT INTO SUBTYPES VALUES (103, 12, '热轧槽钢', 1, 'A', NULL);
INSERT INTO BARTOWELD VALUES (10, 1);
INSERT INTO BARTOWELD VALUES (10, 2);
INSERT INTO BARTOWELD VALUES (12, 2);
)SQL";

} // namespace

// The tests share one interface and one database path. As the library may still hold the
// connection from an earlier test, a new test also relies on it noticing that the file has been
// replaced.
class TestCommonImpl : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sectionLists_data();
    void sectionLists();
    void resultTexts_data();
    void resultTexts();
    void subTypeList_data();
    void subTypeList();
    void relatedWeld_data();
    void relatedWeld();
    void failedQuery_data();
    void failedQuery();
    void warningBoxLook();
    void missingDatabaseIsCreatedEmpty();
    void unopenableDatabase();
    void interfaceTwice();
    void reopenedQuietly();
    void connectionKeptWhileFileUnchanged_data();
    void connectionKeptWhileFileUnchanged();

private:
    // The argument takes the place of the default rows and is not added to them; a caller that
    // wants the rows and a change has to pass kCatalogue together with its own SQL.
    void writeCatalogue(const QString& strExtraSql = QString::fromUtf8(kCatalogue));
    VelCommonIntf* m_pIntf = nullptr;
};

void TestCommonImpl::initTestCase()
{
    // The tests overwrite and delete Section.db beside the program, so they must not run where a
    // real catalogue could lie.
    QVERIFY2(QFileInfo(programDir()).absoluteFilePath().startsWith(QDir::tempPath()),
        "the test must run from its staged copy");
    m_pIntf = getVelCommonIntf();
    QVERIFY(m_pIntf);
}

// Runs after each test and each data row, failed ones included, so the next one finds no database.
void TestCommonImpl::cleanup()
{
    QFileInfo info(dbPath());
    // unopenableDatabase() puts a folder at this path, which QFile::remove() would not delete.
    if (info.isDir())
        QDir(dbPath()).removeRecursively();
    else
        QFile::remove(dbPath());
}

void TestCommonImpl::writeCatalogue(const QString& strExtraSql)
{
    // Needs the schema without constraints, since the rows include NULL names and a text in a
    // count column.
    const QString strError = FixtureDb::write(dbPath(), FixtureDb::schemaSqlWithoutConstraints() + strExtraSql);
    // A failure here leaves this helper only: the calling test is marked as failed but runs on.
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
}

void TestCommonImpl::sectionLists_data()
{
    QTest::addColumn<int>("nType");
    QTest::addColumn<QJsonArray>("expected");

    // Rows in table order; NULLs read as "" and 0; ICON appended without a separator.
    QTest::newRow("welded items: TYPE 0, in row order, unsorted")
        << 0
        << QJsonArray { section(1, QStringLiteral("H型钢"), 2, QStringLiteral("/icons/h.png"), 4),
               section(2, QStringLiteral("螺栓球"), 1, QStringLiteral("/icons/b.png"), 3) };
    // Row 11 gives an empty name, zeros and the bare program folder as its image path. In row 12
    // the count 'four' reads as 0.
    QTest::newRow("profiles: TYPE 1 with NULLs, icon without slash, text count")
        << 1
        << QJsonArray { section(10, QStringLiteral("工字钢"), 1, QStringLiteral("/icons/i.png"), 4),
               section(11, QString(), 0, QString(), 0),
               section(12, QStringLiteral("槽钢"), 3, QStringLiteral("icons/u.png"), 0) };
}

void TestCommonImpl::sectionLists()
{
    QFETCH(int, nType);
    QFETCH(QJsonArray, expected);
    writeCatalogue();
    // Must exist before the library is called, because a modal box would otherwise hold up the
    // test until someone closed it.
    ModalBoxCatcher catcher;
    const QJsonArray actual = nType == 0 ? m_pIntf->getHanJieSectionList() : m_pIntf->getXingCaiSectionList();
    QCOMPARE(json(actual), json(expected));
    for (const QJsonValue& value : actual) {
        QVERIFY(value.toObject().value(QStringLiteral("id")).isDouble());
        QVERIFY(value.toObject().value(QStringLiteral("imgCount")).isDouble());
    }
    QCOMPARE(catcher.texts(), QStringList());
}

void TestCommonImpl::resultTexts_data()
{
    QTest::addColumn<QString>("strSql");
    QTest::addColumn<QJsonArray>("ballTexts");

    // Takes UTF-8 literals, as labels and units hold characters beyond ASCII, such as "m²".
    auto text = [](const char* pszKey, const char* pszLabel, const char* pszUnit) {
        return QJsonObject { { QStringLiteral("key"), QString::fromUtf8(pszKey) },
            { QStringLiteral("label"), QString::fromUtf8(pszLabel) },
            { QStringLiteral("unit"), QString::fromUtf8(pszUnit) } };
    };
    // The rows go in with ORDER 3, 2, 1 and must come out as 1, 2, 3, so the order of insertion
    // cannot pass for the right one.
    QTest::newRow("the item's rows in ORDER, NULL texts empty")
        << "INSERT INTO WELDRESULTS VALUES (2, 'areaPerM', '单球表面积', 'm²', NULL, 3);"
           "INSERT INTO WELDRESULTS VALUES (2, 'weightPerM', '单球重量', 'Kg', NULL, 2);"
           "INSERT INTO WELDRESULTS VALUES (2, 'area', NULL, NULL, NULL, 1);"
        << QJsonArray { text("area", "", ""), text("weightPerM", "单球重量", "Kg"),
               text("areaPerM", "单球表面积", "m²") };
    // Item 10 is a profile, so its row must show up neither in the welded list nor in the profile
    // list.
    QTest::newRow("a profile's rows go nowhere")
        << "INSERT INTO WELDRESULTS VALUES (10, 'area', '面积', 'cm²', NULL, 1);" << QJsonArray();
    // This table is optional: without it the welded items still load and no box appears, unlike a
    // missing SECTIONTABLE in failedQuery().
    QTest::newRow("no such table: no texts, no message") << "DROP TABLE WELDRESULTS;" << QJsonArray();
}

// The labels and units of a welded item's figures come as the optional key
// "results" of its record; records without rows carry no such key.
void TestCommonImpl::resultTexts()
{
    QFETCH(QString, strSql);
    QFETCH(QJsonArray, ballTexts);
    writeCatalogue(QString::fromUtf8(kCatalogue) + strSql);
    ModalBoxCatcher catcher;
    QJsonObject ball = section(2, QStringLiteral("螺栓球"), 1, QStringLiteral("/icons/b.png"), 3);
    // An empty array under "results" would not equal a record without the key, so the key is added
    // only when there are texts.
    if (!ballTexts.isEmpty())
        ball.insert(QStringLiteral("results"), ballTexts);
    // Item 1 has no result rows in any case, so its record is expected without the key.
    QCOMPARE(json(m_pIntf->getHanJieSectionList()),
        json(QJsonArray { section(1, QStringLiteral("H型钢"), 2, QStringLiteral("/icons/h.png"), 4), ball }));
    for (const QJsonValue& value : m_pIntf->getXingCaiSectionList())
        QVERIFY(!value.toObject().contains(QStringLiteral("results")));
    QCOMPARE(catcher.texts(), QStringList());
}

void TestCommonImpl::subTypeList_data()
{
    QTest::addColumn<int>("nSectionID");
    QTest::addColumn<QJsonArray>("expected");
    // Sub-type 100 with index 2 comes before 101 with index 1: the index is handed on and does not
    // sort the list.
    QTest::newRow("three sub-types in row order, NULLs as defaults")
        << 10
        << QJsonArray { subType(100, QStringLiteral("热轧工字钢"), 2), subType(101, QStringLiteral("轻型工字钢"), 1),
               subType(102, QString(), 0) };
    QTest::newRow("one sub-type") << 12 << QJsonArray { subType(103, QStringLiteral("热轧槽钢"), 1) };
    QTest::newRow("section without sub-types") << 1 << QJsonArray();
    // An unknown section looks just like one without sub-types: an empty list and no message.
    QTest::newRow("no such section") << 999 << QJsonArray();
}

void TestCommonImpl::subTypeList()
{
    QFETCH(int, nSectionID);
    QFETCH(QJsonArray, expected);
    writeCatalogue();
    ModalBoxCatcher catcher;
    QCOMPARE(json(m_pIntf->getSubTypeList(nSectionID)), json(expected));
    QCOMPARE(catcher.texts(), QStringList());
}

void TestCommonImpl::relatedWeld_data()
{
    QTest::addColumn<int>("nBarID");
    QTest::addColumn<int>("nExpected");
    QTest::newRow("two rows: the first one wins") << 10 << 1;
    QTest::newRow("one row") << 12 << 2;
    // A missing row gives -1 without a message. A failed query gives -1 too, but with a box, as
    // failedQuery() checks.
    QTest::newRow("no row") << 11 << -1;
}

void TestCommonImpl::relatedWeld()
{
    QFETCH(int, nBarID);
    QFETCH(int, nExpected);
    writeCatalogue();
    m_pIntf->getXingCaiSectionList(); // registers the connection, as the program does at start-up
    ModalBoxCatcher catcher;
    QCOMPARE(m_pIntf->getWeldIdByBarId(nBarID), nExpected);
    QCOMPARE(catcher.texts(), QStringList());
}

void TestCommonImpl::failedQuery_data()
{
    QTest::addColumn<QString>("strSql");
    QTest::addColumn<QString>("strOperation");
    QTest::addColumn<QString>("strMessage");

    // The other tables exist, so the missing SECTIONTABLE is the sole cause of the failure.
    const QString strNoSection = QStringLiteral("CREATE TABLE SUBTYPES (ID INTEGER, SECTIONID INTEGER);"
                                                "CREATE TABLE BARTOWELD (BARID INTEGER, WELDID INTEGER);");
    QTest::newRow("welded list without SECTIONTABLE")
        << strNoSection << QStringLiteral("hanjie") << QStringLiteral("load sectionInfo error");
    QTest::newRow("profile list without SECTIONTABLE")
        << strNoSection << QStringLiteral("xingcai") << QStringLiteral("load sectionInfo error");
    QTest::newRow("SECTIONTABLE without TYPE column")
        << QStringLiteral("CREATE TABLE SECTIONTABLE (ID INTEGER, NAME TEXT);") << QStringLiteral("xingcai")
        << QStringLiteral("load sectionInfo error");
    QTest::newRow("sub-types without SUBTYPES")
        << QStringLiteral("CREATE TABLE SECTIONTABLE (ID INTEGER, TYPE INTEGER);") << QStringLiteral("subtypes")
        << QStringLiteral("load subtypes error");
    QTest::newRow("SUBTYPES without SECTIONID column")
        << QStringLiteral("CREATE TABLE SUBTYPES (ID INTEGER, NAME TEXT);") << QStringLiteral("subtypes")
        << QStringLiteral("load subtypes error");
    QTest::newRow("related weld without BARTOWELD")
        << QStringLiteral("CREATE TABLE SECTIONTABLE (ID INTEGER, TYPE INTEGER);") << QStringLiteral("weld")
        << QStringLiteral("get weldIdByBarId error");
    // An empty SQL text tells failedQuery() to write a file that is no database.
    QTest::newRow("garbage instead of a database")
        << QString() << QStringLiteral("hanjie") << QStringLiteral("load sectionInfo error");
}

void TestCommonImpl::failedQuery()
{
    QFETCH(QString, strSql);
    QFETCH(QString, strOperation);
    QFETCH(QString, strMessage);
    if (strSql.isEmpty()) {
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 73 bytes repeated 64 times make 4672, well beyond SQLite's 100-byte header. SQLite looks
        // at the content only when it first needs it, so opening succeeds and the query fails;
        // hence the message about the sections and not the one about opening.
        file.write(
            QByteArray("This is not an SQLite database, just text that looks like one to nobody.\n").repeated(64));
    } else {
        const QString strError = FixtureDb::write(dbPath(), strSql);
        QVERIFY2(strError.isEmpty(), qPrintable(strError));
    }
    ModalBoxCatcher catcher;
    if (strOperation == QLatin1String("hanjie")) {
        QCOMPARE(m_pIntf->getHanJieSectionList().size(), 0);
    } else if (strOperation == QLatin1String("xingcai")) {
        QCOMPARE(m_pIntf->getXingCaiSectionList().size(), 0);
    } else if (strOperation == QLatin1String("subtypes")) {
        QCOMPARE(m_pIntf->getSubTypeList(1).size(), 0);
    } else {
        // Registers the connection that the weld query uses. This SECTIONTABLE has just two
        // columns, so any box the list raises is cleared before the query under test.
        m_pIntf->getHanJieSectionList();
        catcher.clear();
        QCOMPARE(m_pIntf->getWeldIdByBarId(1), -1);
    }
    // The whole list is compared, so a second box for the same failure would fail the test too.
    QCOMPARE(catcher.texts(), QStringList { strMessage });
}

void TestCommonImpl::warningBoxLook()
{
    // The schema creates SUBTYPES and this drops it again, so the sub-type query is sure to raise
    // its box.
    writeCatalogue(QStringLiteral("DROP TABLE SUBTYPES;"));
    ModalBoxCatcher catcher;
    m_pIntf->getSubTypeList(1);
    QCOMPARE(catcher.boxes().size(), 1);
    const ModalBoxCatcher::Box box = catcher.boxes().first();
    QCOMPARE(box.strTitle, QString());
    QVERIFY(!box.bHasParent);
    QCOMPARE(box.nIcon, int(QMessageBox::Warning));
    QCOMPARE(box.nButtonCount, 1);
}

void TestCommonImpl::missingDatabaseIsCreatedEmpty()
{
    QVERIFY(!QFile::exists(dbPath()));
    ModalBoxCatcher catcher;
    // SQLite creates a missing file when it opens it, so opening succeeds and the query for the
    // table is what fails.
    QCOMPARE(m_pIntf->getHanJieSectionList().size(), 0);
    QCOMPARE(m_pIntf->getXingCaiSectionList().size(), 0);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Each of the two requests reports its own failure.
    QCOMPARE(catcher.texts(),
        (QStringList { QStringLiteral("load sectionInfo error"), QStringLiteral("load sectionInfo error") }));
    QVERIFY(QFileInfo(dbPath()).isFile());
    // SQLite writes nothing until the first change, so the new file stays at zero bytes.
    QCOMPARE(QFileInfo(dbPath()).size(), 0);
}

void TestCommonImpl::unopenableDatabase()
{
    QVERIFY(QDir().mkpath(dbPath())); // a folder where the file should be
    ModalBoxCatcher catcher;
    QCOMPARE(m_pIntf->getXingCaiSectionList().size(), 0);
    // A failed open is tried again by the next request.
    QCOMPARE(m_pIntf->getHanJieSectionList().size(), 0);
    // One request shows two boxes, the failed open and then the failed query, so two requests show
    // four in this order.
    const QStringList once { QStringLiteral("error open db!"), QStringLiteral("load sectionInfo error") };
    QCOMPARE(catcher.texts(), once + once);
}

void TestCommonImpl::interfaceTwice()
{
    writeCatalogue();
    VelCommonIntf* pSecond = getVelCommonIntf();
    QVERIFY(pSecond);
    // Each call hands out an object of its own, yet both must answer from the same catalogue.
    QVERIFY(pSecond != m_pIntf);
    QCOMPARE(json(pSecond->getXingCaiSectionList()), json(m_pIntf->getXingCaiSectionList()));
    QCOMPARE(pSecond->getWeldIdByBarId(10), m_pIntf->getWeldIdByBarId(10));
}

// A catalogue replaced between two list operations is read, and nothing is
// written to standard error on the way.
void TestCommonImpl::reopenedQuietly()
{
    writeCatalogue();
    g_messages.clear();
    // Catches what Qt itself prints, such as its warning when a connection is removed while a
    // query still uses it.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    ModalBoxCatcher catcher;
    const int nProfiles = m_pIntf->getXingCaiSectionList().size();
    m_pIntf->getSubTypeList(10);
    // Replaces all the rows: the new catalogue holds profile 30 alone, so any of the old three in
    // the next list would come from the old file.
    writeCatalogue(
        QStringLiteral("INSERT INTO SECTIONTABLE VALUES (30, 1, '角钢', 1, '/icons/l.png', 4, NULL, NULL);"));
    const QJsonArray profiles = m_pIntf->getXingCaiSectionList();
    // Its result does not matter here; the call is made for the messages it might cause.
    m_pIntf->getHanJieSectionList();
    // Put back before the first comparison, since a failing one returns at once. That is why the
    // results are stored and compared afterwards.
    qInstallMessageHandler(previous);
    QCOMPARE(nProfiles, 3);
    QCOMPARE(json(profiles), json({ section(30, QStringLiteral("角钢"), 1, QStringLiteral("/icons/l.png"), 4) }));
    QCOMPARE(g_messages, QStringList());
    QCOMPARE(catcher.texts(), QStringList());
}

void TestCommonImpl::connectionKeptWhileFileUnchanged_data()
{
    QTest::addColumn<QString>("change"); // what happens between two requests
    QTest::addColumn<bool>("kept");

    QTest::newRow("nothing: the open connection serves") << QString() << true;
    // The same rows make no difference: a rewritten file calls for a new connection.
    QTest::newRow("the catalogue written anew with the same rows") << QStringLiteral("rewrite") << false;
    QTest::newRow("the file's time changed") << QStringLiteral("touch") << false;
    QTest::newRow("a query failed: opened afresh") << QStringLiteral("fail") << false;
    QTest::newRow("the connection closed by another: opened afresh") << QStringLiteral("close") << false;
}

void TestCommonImpl::connectionKeptWhileFileUnchanged()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);

    // No BARTOWELD: the related-weld query fails without a change to the file.
    writeCatalogue(QString::fromUtf8(kCatalogue) + QStringLiteral("DROP TABLE BARTOWELD;"));
    ModalBoxCatcher catcher;
    const QByteArray profiles = json(m_pIntf->getXingCaiSectionList());
    QVERIFY(markConnection());
    // Shows that the marker can be read at this point, so a failure at the end means a new
    // connection and not a marker that never worked.
    QVERIFY(connectionMarked());
    if (change == QLatin1String("rewrite")) {
        writeCatalogue(QString::fromUtf8(kCatalogue) + QStringLiteral("DROP TABLE BARTOWELD;"));
    } else if (change == QLatin1String("touch")) {
        QFile file(dbPath());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // An hour back, so the time differs clearly from the one just written, and a change to an
        // older time has to count as well.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    } else if (change == QLatin1String("fail")) {
        QCOMPARE(m_pIntf->getWeldIdByBarId(10), -1);
    } else if (change == QLatin1String("close")) {
        // Closes the connection that the library shares under the default name, and the temporary
        // table goes with it.
        QSqlDatabase::database().close();
    }
    // The rows are the same in every case, so the list must be too, whether or not the connection
    // was replaced.
    QCOMPARE(json(m_pIntf->getXingCaiSectionList()), profiles);
    QCOMPARE(json(m_pIntf->getSubTypeList(10)).isEmpty(), false);
    // Checked after both lists, so "kept" means that the marked connection served the two of them.
    QCOMPARE(connectionMarked(), kept);
    QCOMPARE(catcher.texts(),
        change == QLatin1String("fail") ? QStringList { QStringLiteral("get weldIdByBarId error") } : QStringList());
}

TESSALY_STAGED_TEST_MAIN(TestCommonImpl)
#include "tst_commonimpl.moc"

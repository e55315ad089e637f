/*
 * Loads the trace library at run time and drives it through its C functions, then reads the cache
 * files back with SQLite itself, so the library is not its own witness. initTestCase fills the
 * function pointers that the other tests call through. The library remembers cache name and item
 * limit between calls, so a test sets both with useCache before it uploads, and works on a file of
 * its own to keep other tests' rows out. Files lie under XDG_DATA_HOME; tests that change this
 * variable put it back before they check anything.
 */
#include "TestMain.h"
#include "TraceCacheFile.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <thread>

// Our trace library: its five functions by C name, the bounded SQLite cache in
// the user's data directory, and a cache that is locked, damaged or cannot be
// written, none of which may block the caller for long or break it.
class TestSpurwell : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here, not the order of their definitions; a
    // _data slot supplies the rows for the slot of the same name.
    void initTestCase();
    void storesTheSevenTexts();
    void keepsTheNewestEvents_data();
    void keepsTheNewestEvents();
    void rebuildsACacheThatIsNoDatabase_data();
    void rebuildsACacheThatIsNoDatabase();
    void dropsTheEventWhileTheCacheIsLocked();
    void waitsForALockReleasedSoon();
    void keepsEveryEventOfProgramsWritingAtOnce_data();
    void keepsEveryEventOfProgramsWritingAtOnce();
    void keepsATableOfOtherColumnsAside();
    void movesAsideAFileFailingItsCheck();
    void dropsTheEventWhereNothingCanBeWritten();
    void createsTheDataDirectory();

private:
    // Gives back the library's own answer: 1 for a stored event, 0 for a dropped one. If others is
    // given it needs all seven texts, and its third is replaced by strEvent.
    int upload(const QString& strEvent, const QStringList& others = QStringList());
    // The default also undoes a smaller limit left by an earlier test, since the library keeps the
    // last one set.
    void useCache(const QString& strFileName, int nMaxCount = 300);

    using UploadFn = int (*)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, const char16_t*,
        const char16_t*, const char16_t*);
    UploadFn m_pUpload = nullptr;
    int (*m_pWait)() = nullptr;
    void (*m_pSetFileName)(const char16_t*) = nullptr;
    void (*m_pSetMaxCount)(int) = nullptr;
    const char16_t* (*m_pHardwareId)() = nullptr;
    // The data directory as the run began, used to build paths and to restore the variable after a
    // test has changed it.
    QString m_strDataHome;
};

namespace {

// Points into the string's own buffer, so it is valid only while that string lives unchanged; a
// temporary lasts until the end of the call it is passed to.
const char16_t* utf16(const QString& strText)
{
    return reinterpret_cast<const char16_t*>(strText.utf16());
}

// A row is the seven texts joined by '|', so section 2 is the event: "u|Lum|e1|||v|k" gives "e1".
// An event with a '|' in it would be cut short.
QStringList cachedEvents(const QString& strPath)
{
    QStringList events;
    const QStringList rows = TraceCacheFile::rows(strPath);
    for (const QString& strRow : rows)
        events << strRow.section(QLatin1Char('|'), 2, 2);
    return events;
}

// The first column of each result row as text. A file that cannot be opened or a statement that
// cannot be prepared gives an empty list; read-only opening keeps a missing file from being
// created.
QStringList sqlColumn(const QString& strPath, const char* pszSql)
{
    QStringList values;
    sqlite3* pDb = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(strPath).constData(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* pStatement = nullptr;
        if (sqlite3_prepare_v2(pDb, pszSql, -1, &pStatement, nullptr) == SQLITE_OK) {
            while (sqlite3_step(pStatement) == SQLITE_ROW)
                values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(pStatement, 0)));
        }
        // Also reached when preparing failed; the statement is then null, which sqlite3_finalize
        // accepts.
        sqlite3_finalize(pStatement);
    }
    sqlite3_close(pDb);
    return values;
}

// Unlike the read-only query above, this creates a missing file, which
// keepsATableOfOtherColumnsAside relies on to lay down its table before the library comes.
bool execSql(const QString& strPath, const char* pszSql)
{
    sqlite3* pDb = nullptr;
    const bool bOk = sqlite3_open(QFile::encodeName(strPath).constData(), &pDb) == SQLITE_OK
        && sqlite3_exec(pDb, pszSql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // SQLite usually hands out a connection even when opening fails, so it is closed on both
    // paths.
    sqlite3_close(pDb);
    return bOk;
}

} // namespace

void TestSpurwell::initTestCase()
{
    // The QLibrary object ends with this function, but its destructor does not unload the library,
    // so the resolved pointers stay valid for the later tests.
    QLibrary library(QStringLiteral(TESSALY_SPURWELL));
    m_pUpload = reinterpret_cast<UploadFn>(library.resolve("UploadUserTraceInfo"));
    m_pWait = reinterpret_cast<int (*)()>(library.resolve("WaitForUpLoadUserTraceLog"));
    m_pSetFileName = reinterpret_cast<void (*)(const char16_t*)>(library.resolve("SetCacheFileName"));
    m_pSetMaxCount = reinterpret_cast<void (*)(int)>(library.resolve("SetCacheItemMaxCount"));
    m_pHardwareId = reinterpret_cast<const char16_t* (*)()>(library.resolve("GetHardWardID"));
    // A failure in initTestCase makes Qt Test skip the test functions, so none of them calls
    // through a null pointer.
    QVERIFY2(
        m_pUpload && m_pWait && m_pSetFileName && m_pSetMaxCount && m_pHardwareId, qPrintable(library.errorString()));
    QCOMPARE(m_pWait(), 0);
    QVERIFY(m_pHardwareId() != nullptr);
    m_strDataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // With an empty value the paths built from it would begin at the root of the file system.
    QVERIFY(!m_strDataHome.isEmpty());
}

int TestSpurwell::upload(const QString& strEvent, const QStringList& others)
{
    QStringList fields = others.isEmpty() ? QStringList { QStringLiteral("u"), QStringLiteral("Lum"), QString(),
        QString(), QString(), QStringLiteral("v"), QStringLiteral("k") }
                                          : others;
    fields[2] = strEvent;
    return m_pUpload(utf16(fields[0]), utf16(fields[1]), utf16(fields[2]), utf16(fields[3]), utf16(fields[4]),
        utf16(fields[5]), utf16(fields[6]));
}

void TestSpurwell::useCache(const QString& strFileName, int nMaxCount)
{
    m_pSetFileName(utf16(strFileName));
    m_pSetMaxCount(nMaxCount);
}

void TestSpurwell::storesTheSevenTexts()
{
    useCache(QStringLiteral("LumDataLog.db"));
    // Chinese text, empty fields and punctuation in one event: a column lost, swapped or wrongly
    // encoded changes the joined row.
    const QStringList fields { QStringLiteral("张工"), QStringLiteral("Lum"), QStringLiteral("Tessakit/启动"),
        QString(), QString(), QStringLiteral("版本号=,App=TessalyMain, 模块号=" TESSALY_PRODUCT_VERSION),
        QStringLiteral("自动发送;;测试版") };
    QCOMPARE(upload(fields.at(2), fields), 1);
    QCOMPARE(TraceCacheFile::rows(m_strDataHome + QStringLiteral("/LumDataLog.db")),
        QStringList { fields.join(QLatin1Char('|')) });
}

void TestSpurwell::keepsTheNewestEvents_data()
{
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<int>("sent");
    // The number of the oldest event left, sent - maxCount + 1 but at least 1: 301 - 300 + 1 = 2
    // and 5 - 3 + 1 = 3, while 10 events in 300 places keep the first.
    QTest::addColumn<int>("firstKept");

    QTest::newRow("301 events in 300 places: the oldest dropped") << 300 << 301 << 2;
    QTest::newRow("five events in three places") << 3 << 5 << 3;
    QTest::newRow("fewer events than places") << 300 << 10 << 1;
}

void TestSpurwell::keepsTheNewestEvents()
{
    QFETCH(int, maxCount);
    QFETCH(int, sent);
    QFETCH(int, firstKept);

    const QString strName = QStringLiteral("trim-%1-%2.db").arg(maxCount).arg(sent);
    useCache(strName, maxCount);
    QStringList expected;
    for (int i = 1; i <= sent; ++i) {
        // Each upload must report success, also those that push an old event out.
        QCOMPARE(upload(QStringLiteral("e%1").arg(i)), 1);
        if (i >= firstKept)
            expected << QStringLiteral("e%1").arg(i);
    }
    QCOMPARE(cachedEvents(m_strDataHome + QLatin1Char('/') + strName), expected);
}

void TestSpurwell::rebuildsACacheThatIsNoDatabase_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("text file") << QByteArray("this is not a database\n");
    // The length is given because the signature's closing zero byte belongs to its 16 bytes;
    // without it QByteArray would stop after 15.
    QByteArray header("SQLite format 3\0", 16);
    QTest::newRow("database header with a garbage page") << header + QByteArray(4096, '\x5a');
    QTest::newRow("zeros") << QByteArray(8192, '\0');
}

void TestSpurwell::rebuildsACacheThatIsNoDatabase()
{
    QFETCH(QByteArray, contents);
    // Each data row gets its own file: "text file" becomes damaged-text-file.db.
    const QString strName = QStringLiteral("damaged-%1.db")
                                .arg(QString::fromUtf8(QTest::currentDataTag()))
                                .replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString strPath = m_strDataHome + QLatin1Char('/') + strName;
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    useCache(strName);
    // The very event that meets the damage must be stored, not only those after it; the second
    // upload shows that the rebuilt file goes on being used.
    QCOMPARE(upload(QStringLiteral("after damage")), 1);
    QCOMPARE(upload(QStringLiteral("next")), 1);
    QCOMPARE(cachedEvents(strPath), QStringList({ QStringLiteral("after damage"), QStringLiteral("next") }));
}

void TestSpurwell::dropsTheEventWhileTheCacheIsLocked()
{
    const QString strName = QStringLiteral("locked.db");
    const QString strPath = m_strDataHome + QLatin1Char('/') + strName;
    useCache(strName);
    QCOMPARE(upload(QStringLiteral("before")), 1);
    sqlite3* pDb = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(strPath).constData(), &pDb), SQLITE_OK);
    // A second connection stands in for another program and keeps the library from writing until
    // the COMMIT.
    QCOMPARE(sqlite3_exec(pDb, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock is released by this same thread, so it cannot end during the call: a library that
    // waited without limit would hang here.
    QCOMPARE(upload(QStringLiteral("while locked")), 0);
    QCOMPARE(sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(pDb);
    // A dropped event must not put the library off the cache: the next one is stored, and the
    // dropped one does not turn up later.
    QCOMPARE(upload(QStringLiteral("after")), 1);
    QCOMPARE(cachedEvents(strPath), QStringList({ QStringLiteral("before"), QStringLiteral("after") }));
}

void TestSpurwell::dropsTheEventWhereNothingCanBeWritten()
{
    QTemporaryDir dir;
    const QString strBlocker = dir.filePath(QStringLiteral("a-file"));
    QFile blocker(strBlocker);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The parent of this data directory is a regular file, so the directory cannot be created.
    qputenv("XDG_DATA_HOME", QFile::encodeName(strBlocker + QStringLiteral("/data")));
    useCache(QStringLiteral("LumDataLog.db"));
    const int nInsideAFile = upload(QStringLiteral("inside a file"));
    // Restored before the comparison: a failing QCOMPARE returns at once and would leave the later
    // tests with the wrong directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_strDataHome));
    QCOMPARE(nInsideAFile, 0);

    // An absolute name is taken as it is; here it names a folder, which cannot be opened as a
    // database.
    useCache(dir.path());
    QCOMPARE(upload(QStringLiteral("onto a folder")), 0);
    // The folder must still be in its place, not moved aside like a damaged cache file.
    QVERIFY(QFileInfo(dir.path()).isDir());
}

void TestSpurwell::createsTheDataDirectory()
{
    QTemporaryDir dir;
    // Two levels are missing, so creating only the last one would not be enough.
    const QString strDataHome = dir.filePath(QStringLiteral("new/share"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(strDataHome));
    useCache(QStringLiteral("LumDataLog.db"));
    const int nResult = upload(QStringLiteral("first"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_strDataHome));
    QCOMPARE(nResult, 1);
    QCOMPARE(cachedEvents(strDataHome + QStringLiteral("/LumDataLog.db")), QStringList { QStringLiteral("first") });
}

// Another program's lock that ends within the wait costs the event nothing.
void TestSpurwell::waitsForALockReleasedSoon()
{
    const QString strName = QStringLiteral("briefly-locked.db");
    const QString strPath = m_strDataHome + QLatin1Char('/') + strName;
    useCache(strName);
    QCOMPARE(upload(QStringLiteral("before")), 1);
    sqlite3* pDb = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(strPath).constData(), &pDb), SQLITE_OK);
    QCOMPARE(sqlite3_exec(pDb, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The lock is already held when the thread starts. Until the join only this thread uses the
    // connection, while the upload waits on the library's own.
    std::thread release([pDb] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr);
    });
    const int nWhileLocked = upload(QStringLiteral("while locked"));
    // Joined before any check, because destroying a thread that is still joinable ends the
    // program, and before the close, because the thread uses the connection.
    release.join();
    sqlite3_close(pDb);
    QCOMPARE(nWhileLocked, 1);
    QCOMPARE(cachedEvents(strPath), QStringList({ QStringLiteral("before"), QStringLiteral("while locked") }));
}

void TestSpurwell::keepsEveryEventOfProgramsWritingAtOnce_data()
{
    QTest::addColumn<int>("programs");
    QTest::addColumn<int>("events");
    QTest::newRow("two programs of 500 events") << 2 << 500;
    QTest::newRow("four programs of 200 events") << 4 << 200;
}

void TestSpurwell::keepsEveryEventOfProgramsWritingAtOnce()
{
    QFETCH(int, programs);
    QFETCH(int, events);
    // A full path, so that all the programs are sure to write into one file.
    const QString strPath = m_strDataHome + QStringLiteral("/together-%1.db").arg(programs);
    std::vector<std::unique_ptr<QProcess>> writers;
    QSet<QString> expected;
    for (int n = 0; n < programs; ++n) {
        const QString strTag = QStringLiteral("w%1").arg(n);
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->setProcessChannelMode(QProcess::ForwardedChannels);
        // Every writer is started before the first is waited for, so that their writes overlap.
        // Each raises the item limit to 1000000, so trimming cannot account for a missing event.
        writers.back()->start(QStringLiteral(TESSALY_TRACE_WRITER),
            { QStringLiteral(TESSALY_SPURWELL), strPath, QString::number(events), strTag });
        for (int i = 0; i < events; ++i)
            expected.insert(strTag + QLatin1Char('-') + QString::number(i));
    }
    for (const auto& pWriter : writers) {
        QVERIFY(pWriter->waitForFinished(120000));
        QCOMPARE(pWriter->exitStatus(), QProcess::NormalExit);
        // The exit code counts dropped events, so 0 means that every upload reported success.
        QCOMPARE(pWriter->exitCode(), 0);
    }
    const QStringList kept = cachedEvents(strPath);
    // The count finds duplicates, which the set below would hide; the set leaves out the order,
    // which differs from run to run. Two programs of 500 events must leave 1000 rows.
    QCOMPARE(kept.size(), programs * events);
    QCOMPARE(QSet<QString>(kept.begin(), kept.end()), expected);
}

void TestSpurwell::keepsATableOfOtherColumnsAside()
{
    const QString strName = QStringLiteral("other-columns.db");
    const QString strPath = m_strDataHome + QLatin1Char('/') + strName;
    // The library's table name with other columns, so its seven texts have no place in this table.
    QVERIFY(execSql(
        strPath, "CREATE TABLE UserTraceLog (Who TEXT, What TEXT); INSERT INTO UserTraceLog VALUES ('x', 'old');"));
    useCache(strName);
    QCOMPARE(upload(QStringLiteral("first")), 1);
    QCOMPARE(upload(QStringLiteral("second")), 1);
    QCOMPARE(cachedEvents(strPath), QStringList({ QStringLiteral("first"), QStringLiteral("second") }));
    // The foreign table lives on in the same file under a new name, with its row intact.
    QCOMPARE(sqlColumn(strPath, "SELECT What FROM UserTraceLogOld1"), QStringList { QStringLiteral("old") });
}

// A file whose structure is broken where the inserts do not reach would keep
// taking events while its other pages are lost: it goes aside when first opened.
void TestSpurwell::movesAsideAFileFailingItsCheck()
{
    const QString strName = QStringLiteral("unsound.db");
    const QString strPath = m_strDataHome + QLatin1Char('/') + strName;
    // The damaged file's name is not given to the library until the damage is done, since the
    // check happens on first opening. A copy of a cache it wrote itself has the right table, so
    // only the damage can be the reason for moving it.
    useCache(QStringLiteral("sound.db"));
    QCOMPARE(upload(QStringLiteral("elsewhere")), 1);
    QVERIFY(QFile::copy(m_strDataHome + QStringLiteral("/sound.db"), strPath));
    QVERIFY(execSql(strPath, "PRAGMA page_size; CREATE TABLE Other (x); INSERT INTO Other VALUES (randomblob(100));"));
    // Pages count from 1, so root page 3 with pages of 4096 bytes begins at byte 8192. Past page
    // 1, a table page opens with its type byte, the one overwritten below.
    const QStringList root = sqlColumn(strPath, "SELECT rootpage FROM sqlite_master WHERE name = 'Other'");
    const QStringList pageSize = sqlColumn(strPath, "PRAGMA page_size");
    // Guards the first() calls below, which need a list that is not empty.
    QCOMPARE(root.size(), 1);
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The page type of the other table's only page, made one that no page has.
    QVERIFY(file.seek((root.first().toLongLong() - 1) * pageSize.first().toLongLong()));
    QCOMPARE(file.write("\x07", 1), qint64(1));
    file.close();
    // Makes sure that SQLite itself sees the damage, or the test would prove nothing about the
    // library's check.
    QVERIFY(sqlColumn(strPath, "PRAGMA quick_check") != QStringList { QStringLiteral("ok") });

    useCache(strName);
    QCOMPARE(upload(QStringLiteral("after")), 1);
    // The new cache starts without the old events; those stay readable in the file set aside, as
    // the damage lies in another table's page.
    QCOMPARE(cachedEvents(strPath), QStringList { QStringLiteral("after") });
    QCOMPARE(cachedEvents(strPath + QStringLiteral(".damaged")), QStringList { QStringLiteral("elsewhere") });
}

TESSALY_TEST_MAIN(TestSpurwell)
#include "tst_spurwell.moc"

/*
 * Checks which texts a usage event hands to the trace library, and what becomes of queued events
 * when events are held or the program quits. Two cases log inside this process and call
 * waitForWritten() before they read the record. The others stage a probe with a library beside it,
 * run it to its end and then read the recorded calls or the real library's cache. Hives, record
 * and environment are set before the first event of a process, because the host's values are taken
 * once and kept.
 */
#include "LumUserDataLogUtils.h"
#include "RegistryFixture.h"
#include "StagedProgram.h"
#include "TestMain.h"
#include "TraceCacheFile.h"
#include "TraceRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

// The usage event as handed to the trace library: the seven texts, their order
// and the defaults taken from the host when the library is bound, and the
// events still queued when a program quits. Each case runs a probe program
// beside a recording library (or the real one), as the host values are read
// once per process; one case runs in this (staged) test program.
class TestUsageTrace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs the slots in the order of their declaration, and this one has to log the first
    // event of the process. If heldUntilReleased() came before it, the host values would already
    // be taken and the configuration calls already made.
    void readsTheHostValuesOnce();
    void heldUntilReleased();
    void sendsRecord_data();
    void sendsRecord();
    void writesTheQueueAtQuit_data();
    void writesTheQueueAtQuit();
    void boundsTheQuitBehindASlowLibrary();

private:
    // Copies the probe into a folder of root with strLibrary beside it as the
    // trace library; the probe's path, "" when that failed.
    static QString stageProbe(const QTemporaryDir& root, const QString& strLibrary);
    // Runs the probe to its end; false when it did not end normally.
    static bool runProbe(const QString& strProbe, const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // Holds the record files of the two in-process cases and the machine hives of the first; the
    // probe cases use a root of their own.
    QTemporaryDir m_tempDir;
};

namespace {

const QString kLibrary = QStringLiteral(TESSALY_TRACE_LIBRARY_NAME);
// The two calls expected once per process, before the first upload. The 300 is also the limit that
// the row with 320 events runs into.
const QStringList kConfiguration { QStringLiteral("SetCacheFileName|LumDataLog.db"),
    QStringLiteral("SetCacheItemMaxCount|300") };

// The cache rows of probe events with the details nFirst … nLast.
QStringList probeRows(int nFirst, int nLast)
{
    // Both ends are included: probeRows(21, 320) gives 300 rows, and a last number below the first
    // gives none. User and version are empty and the edition is the default, so callers must run
    // the probe with empty hives.
    QStringList rows;
    for (int i = nFirst; i <= nLast; ++i)
        rows
            << QStringLiteral("|Lum|Tessakit/探针|%1||版本号=,App=trace_probe, 模块号=3.4.5.6|手动操作;;测试版").arg(i);
    return rows;
}

} // namespace

QString TestUsageTrace::stageProbe(const QTemporaryDir& root, const QString& strLibrary)
{
    const QString strDir = root.filePath(QStringLiteral("Tool"));
    // QFile::copy() does not overwrite, so a root can be staged only once. The copy gets the name
    // that is searched for, whatever strLibrary is called, and lies beside the probe, where the
    // search looks first.
    if (!QDir().mkpath(strDir) || !QFile::copy(strLibrary, strDir + QLatin1Char('/') + kLibrary))
        return QString();
    return StagedProgram::copyInto(QStringLiteral(TESSALY_TRACE_PROBE), strDir);
}

bool TestUsageTrace::runProbe(
    const QString& strProbe, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess probe;
    // Has to be set before start(). The default argument is evaluated at each call, so it includes
    // variables that the test has set in its own environment by then.
    probe.setProcessEnvironment(environment);
    // Error messages of the probe appear in the test's own output, which helps when a case fails
    // with no more than "false".
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(strProbe, arguments);
    // The order matters: exit status and exit code mean something only once the process has
    // finished, and the code only after a normal exit.
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

void TestUsageTrace::initTestCase()
{
    // The library goes beside this executable, so that the in-process cases find it without any
    // registry value.
    const QString strLibrary = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kLibrary;
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_RECORDER_FULL), strLibrary));
}

void TestUsageTrace::readsTheHostValuesOnce()
{
    TraceRecord::start(m_tempDir.filePath(QStringLiteral("in-process.txt")));
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(
        QStringLiteral("\"UserName\"=\"张工\"\n\"Version\"=\"4.0\"\n\"tag\"=dword:00000002\n")));
    // Leaves the machine without a channel version, which would otherwise take precedence over the
    // user's 4.0.
    RegistryFixture::writeMachineHives(m_tempDir.path(), { QString() });
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/置顶"));
    // Every value changes between the two events, and both uploads must still show the first set.
    // There is no wait before this line, so the values have to be taken by the time the first call
    // returns.
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(
        QStringLiteral("\"UserName\"=\"李工\"\n\"Version\"=\"5.0\"\n\"tag\"=dword:00000001\n")));
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/取消置顶"));
    QVERIFY(LumUserDataLogUtils::waitForWritten(std::chrono::seconds(10)));
    const QString strUpload = QStringLiteral(
        "UploadUserTraceInfo|张工|Lum|Tessakit/%1|||版本号=4.0,App=tst_usagetrace, 模块号=9.8.7.6|手动操作;;正式版");
    const QStringList uploads { strUpload.arg(QStringLiteral("置顶")), strUpload.arg(QStringLiteral("取消置顶")) };
    // The whole list is compared, so a second configuration before the second upload would fail as
    // well.
    QCOMPARE(TraceRecord::calls(), kConfiguration + uploads);
}

// Held events are seen by the sink at once and reach the library, in order,
// only when released.
void TestUsageTrace::heldUntilReleased()
{
    TraceRecord::start(m_tempDir.filePath(QStringLiteral("held.txt")));
    QStringList seen;
    LumUserDataLogUtils::setEventSink(
        [&seen](const LumUserDataLogUtils::UsageEvent& usageEvent) { seen << usageEvent.event; });
    // QCOMPARE and QVERIFY return from the function on failure, so a guard clears the sink on
    // every way out. It is declared after seen and therefore runs first, before the list that the
    // sink refers to is gone.
    const auto clearSink = qScopeGuard([] { LumUserDataLogUtils::setEventSink({}); });
    LumUserDataLogUtils::holdEvents();
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/点击焊接按钮/H型钢"), QStringLiteral("1"));
    LumUserDataLogUtils::logAutoSend(QStringLiteral("Tessakit/启动"));
    const QStringList events { QStringLiteral("Tessakit/点击焊接按钮/H型钢"), QStringLiteral("Tessakit/启动") };
    // Compared without waiting: the sink has to be called before the log functions return.
    QCOMPARE(seen, events);
    // Must succeed although two events are held, so held events do not count as unwritten. The
    // wait also gives the next check its meaning: an event that was not held would have reached
    // the record by now.
    QVERIFY(LumUserDataLogUtils::waitForWritten(std::chrono::seconds(10)));
    QCOMPARE(TraceRecord::uploads(), QStringList());

    LumUserDataLogUtils::releaseEvents();
    // The second release must change nothing: two uploads are expected below, neither repeated nor
    // lost.
    LumUserDataLogUtils::releaseEvents();
    QVERIFY(LumUserDataLogUtils::waitForWritten(std::chrono::seconds(10)));
    const QStringList uploads = TraceRecord::uploads();
    // Checked first, since at(0) and at(1) need both entries.
    QCOMPARE(uploads.size(), 2);
    QVERIFY2(uploads.at(0).contains(events.at(0)) && uploads.at(1).contains(events.at(1)),
        qPrintable(uploads.join(QLatin1Char('\n'))));
    // Released, events go straight on again.
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/置顶"));
    QVERIFY(LumUserDataLogUtils::waitForWritten(std::chrono::seconds(10)));
    QCOMPARE(TraceRecord::uploads().size(), 3);
}

void TestUsageTrace::sendsRecord_data()
{
    QTest::addColumn<QStringList>(
        "arguments"); // auto|manual, event, detail1, detail2, userName, platform, moduleVersion
    QTest::addColumn<QString>("userValues");
    QTest::addColumn<QString>("machineValues");
    QTest::addColumn<QString>("upload");

    // One event for all the tag rows, so that only the edition at the end of the upload differs: 2
    // gives 正式版, 1 gives 体验版, and 0, 3 or no tag give 测试版.
    const QStringList click { QStringLiteral("manual"), QStringLiteral("Tessakit/点击焊接按钮/H型钢"),
        QStringLiteral("5"), QString(), QString(), QString(), QString() };
    const QString host = QStringLiteral("\"UserName\"=\"张工\"\n\"Version\"=\"4.0\"\n");
    const QString clickUpload = QStringLiteral(
        "UploadUserTraceInfo|张工|Lum|Tessakit/点击焊接按钮/H型钢|5||版本号=4.0,App=trace_probe, 模块号=3.4.5.6|");
    QTest::newRow("welded item click, tag 2: release") << click << host + QStringLiteral("\"tag\"=dword:00000002\n")
                                                       << QString() << clickUpload + QStringLiteral("手动操作;;正式版");
    QTest::newRow("tag 1: preview") << click << host + QStringLiteral("\"tag\"=dword:00000001\n") << QString()
                                    << clickUpload + QStringLiteral("手动操作;;体验版");
    QTest::newRow("tag 0: test") << click << host + QStringLiteral("\"tag\"=dword:00000000\n") << QString()
                                 << clickUpload + QStringLiteral("手动操作;;测试版");
    QTest::newRow("tag 3: test") << click << host + QStringLiteral("\"tag\"=dword:00000003\n") << QString()
                                 << clickUpload + QStringLiteral("手动操作;;测试版");
    QTest::newRow("no tag: test") << click << host << QString() << clickUpload + QStringLiteral("手动操作;;测试版");
    // A number written as text is converted, so "2" counts like dword 2.
    QTest::newRow("tag written as text 2: release") << click << host + QStringLiteral("\"tag\"=\"2\"\n") << QString()
                                                    << clickUpload + QStringLiteral("手动操作;;正式版");
    QTest::newRow("start-up event, no host values")
        << QStringList { QStringLiteral("auto"), QStringLiteral("Tessakit/启动"), QString(), QString(), QString(),
               QString(), QString() }
        << QString() << QString()
        << QStringLiteral("UploadUserTraceInfo||Lum|Tessakit/启动|||版本号=,App=trace_probe, 模块号=3.4.5.6|"
                          "自动发送;;测试版");
    // The user hive still says 4.0, but 5.1 is sent: the machine's channel version comes before
    // the user's version.
    QTest::newRow("channel version of the machine first")
        << click << host << QStringLiteral("\"ChannelVersion\"=\"5.1\"\n")
        << QStringLiteral("UploadUserTraceInfo|张工|Lum|Tessakit/点击焊接按钮/H型钢|5||"
                          "版本号=5.1,App=trace_probe, 模块号=3.4.5.6|手动操作;;测试版");
    // The version stays the host's 4.0, as the arguments have no place for it; user, platform and
    // module version replace the defaults.
    QTest::newRow("the caller's user, platform and module version win")
        << QStringList { QStringLiteral("manual"), QStringLiteral("Tessakit/数据搜索"), QStringLiteral("H"),
               QStringLiteral("二"), QStringLiteral("李工"), QStringLiteral("Other"), QStringLiteral("0.1") }
        << host << QString()
        << QStringLiteral("UploadUserTraceInfo|李工|Other|Tessakit/数据搜索|H|二|"
                          "版本号=4.0,App=trace_probe, 模块号=0.1|手动操作;;测试版");
    // The detail is literally "%1" and the version "%2". If the text were filled in by one arg()
    // call after another, a later value could replace the mark inside an earlier one, so both have
    // to arrive unchanged. The expected text is not passed through arg() here for the same reason.
    QTest::newRow("texts with % signs are not formatted again")
        << QStringList { QStringLiteral("manual"), QStringLiteral("Tessakit/数据搜索"), QStringLiteral("%1"), QString(),
               QString(), QString(), QString() }
        << QStringLiteral("\"Version\"=\"%2\"\n") << QString()
        << QStringLiteral("UploadUserTraceInfo||Lum|Tessakit/数据搜索|%1||版本号=%2,App=trace_probe, 模块号=3.4.5.6|"
                          "手动操作;;测试版");
}

void TestUsageTrace::sendsRecord()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, userValues);
    QFETCH(QString, machineValues);
    QFETCH(QString, upload);

    QTemporaryDir root;
    // Both hives are written for each row, also when empty, so that no version or tag is left from
    // the row before.
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(userValues));
    RegistryFixture::writeMachineHives(root.path(), { RegistryFixture::machineHostKey(machineValues) });
    TraceRecord::start(root.filePath(QStringLiteral("record.txt")));
    const QString strProbe = stageProbe(root, QStringLiteral(TESSALY_RECORDER_FULL));
    QVERIFY(!strProbe.isEmpty());
    QVERIFY(runProbe(strProbe, arguments));
    // The library is configured once, before the first upload.
    QCOMPARE(TraceRecord::calls(), kConfiguration + QStringList { upload });
}

void TestUsageTrace::writesTheQueueAtQuit_data()
{
    QTest::addColumn<QString>("strMode");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("rows");

    // The mode and the count become the probe's arguments. The plain literals are stored as
    // QString by Qt Test, which matches the column type.
    QTest::newRow("one event") << "count" << 1 << probeRows(1, 1);
    QTest::newRow("60 events, in order") << "count" << 60 << probeRows(1, 60);
    // With a limit of 300 the oldest 20 of the 320 events are dropped, so the rows begin at 21 and
    // end at 320.
    QTest::newRow("320 events: the cache keeps the newest 300") << "count" << 320 << probeRows(21, 320);
    // Holding delays events but must not lose them: the quit writes them although releaseEvents()
    // was never called.
    QTest::newRow("60 events held, never released") << "held" << 60 << probeRows(1, 60);
}

void TestUsageTrace::writesTheQueueAtQuit()
{
    QFETCH(QString, strMode);
    QFETCH(int, count);
    QFETCH(QStringList, rows);

    // The probe sends its events and returns from main at once: they reach the
    // real trace library's cache only as the queue is written at the quit.
    QTemporaryDir root;
    RegistryFixture::writeUserHive(QString());
    RegistryFixture::writeMachineHives(root.path(), { QString() });
    const QString strProbe = stageProbe(root, QStringLiteral(TESSALY_SPURWELL));
    QVERIFY(!strProbe.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Moves the data folder into the root, so the cache starts empty, is found at a known path
    // below and leaves the user's own data alone.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    // The cache is read only after the probe has ended, when its writing at the quit is over.
    QVERIFY(runProbe(strProbe, { strMode, QString::number(count) }, environment));
    QCOMPARE(TraceCacheFile::rows(root.filePath(QStringLiteral("data/LumDataLog.db"))), rows);
}

void TestUsageTrace::boundsTheQuitBehindASlowLibrary()
{
    // 40 uploads of 100 ms each would hold the quit for four seconds; the
    // program writes for about one and drops the rest. What was written is
    // the first events, in order.
    QTemporaryDir root;
    RegistryFixture::writeUserHive(QString());
    RegistryFixture::writeMachineHives(root.path(), { QString() });
    TraceRecord::start(root.filePath(QStringLiteral("record.txt")));
    const QString strProbe = stageProbe(root, QStringLiteral(TESSALY_RECORDER_FULL));
    QVERIFY(!strProbe.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for the probe alone, so the recorder in this process keeps its normal speed.
    environment.insert(QStringLiteral("TESSALY_TRACE_UPLOAD_DELAY_MS"), QStringLiteral("100"));
    QVERIFY(runProbe(strProbe, { QStringLiteral("count"), QStringLiteral("40") }, environment));
    const QStringList uploads = TraceRecord::uploads();
    // Only the bounds are checked, as the exact number depends on timing: at about one second and
    // 100 ms each, some ten uploads are to be expected. None would mean that the queue was
    // dropped, 40 that the quit was not bounded.
    QVERIFY2(!uploads.isEmpty() && uploads.size() < 40, qPrintable(QString::number(uploads.size())));
    QStringList first;
    // The expected list is as long as what was recorded. With ten uploads it holds the details 1
    // to 10, so a gap or a changed order fails whatever the number. The rows lack the function
    // name, which is put before them here.
    for (const QString& strRow : probeRows(1, uploads.size()))
        first << QStringLiteral("UploadUserTraceInfo|") + strRow;
    QCOMPARE(uploads, first);
}

// The staged form is needed because initTestCase() puts a library beside the executable, and the
// copy there fails if a file of that name already exists.
TESSALY_STAGED_TEST_MAIN(TestUsageTrace)
#include "tst_usagetrace.moc"

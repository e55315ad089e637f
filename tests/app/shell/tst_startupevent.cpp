/*
 * Starts the built program as a separate process and compares the rows in its trace cache with a
 * full expected list. A data row supplies registry text for the user and machine hives together
 * with the cache rows they should lead to. The hives are written and the data folder is redirected
 * into a temporary directory before the process starts, and the database file in that folder is
 * then polled until it matches or the time runs out.
 */
#include "RegistryFixture.h"
#include "TestMain.h"
#include "TraceCacheFile.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

// Starting the real program records the start event in the cache of our trace
// library, completed from the host's registry values.
class TestStartUpEvent : public QObject
{
    Q_OBJECT
private slots:
    void recordsTheStartEvent_data();
    void recordsTheStartEvent();
};

void TestStartUpEvent::recordsTheStartEvent_data()
{
    QTest::addColumn<QString>("userHive");
    QTest::addColumn<QString>("machineHive");
    QTest::addColumn<QStringList>("rows");

    // With empty hives the leading user field and the text after 版本号= stay empty, and the rows end
    // in 测试版. The list is ordered: the click row comes before the start row.
    QTest::newRow("no host values") << QString() << QString()
                                    << QStringList { QStringLiteral(
                                                         "|Lum|Tessakit/点击焊接按钮/H型钢|1||"
                                                         "版本号=,App=TessalyMain, 模块号=" TESSALY_PRODUCT_VERSION "|"
                                                         "手动操作;;测试版"),
                                           QStringLiteral("|Lum|Tessakit/启动|||版本号=,App=TessalyMain, "
                                                          "模块号=" TESSALY_PRODUCT_VERSION "|自动发送;;测试版") };
    // UserName fills the first field, ChannelVersion gives 版本号=5.1, and the ending changes to 正式版.
    // All the values change together here, so the row doesn't show which of them decides the
    // ending.
    QTest::newRow("host values") << QStringLiteral("[HKEY_CURRENT_USER\\SoftWare\\Corvane\\Lum]\n"
                                                   "\"UserName\"=\"张工\"\n\"tag\"=dword:00000002\n")
                                 << QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Lum]\n"
                                                   "\"ChannelVersion\"=\"5.1\"\n")
                                 << QStringList { QStringLiteral(
                                                      "张工|Lum|Tessakit/点击焊接按钮/H型钢|1||"
                                                      "版本号=5.1,App=TessalyMain, 模块号=" TESSALY_PRODUCT_VERSION "|"
                                                      "手动操作;;正式版"),
                                        QStringLiteral("张工|Lum|Tessakit/启动|||版本号=5.1,App=TessalyMain, "
                                                       "模块号=" TESSALY_PRODUCT_VERSION "|自动发送;;正式版") };
}

void TestStartUpEvent::recordsTheStartEvent()
{
    QFETCH(QString, userHive);
    QFETCH(QString, machineHive);
    QFETCH(QStringList, rows);

    QTemporaryDir dir;
    RegistryFixture::writeUserHive(userHive);
    RegistryFixture::writeMachineHives(dir.path(), { machineHive });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Must name the same folder as the cache path polled below, or the test would wait on a file
    // that never appears.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(TESSALY_MAIN_PROGRAM), QStringList());
    QVERIFY(program.waitForStarted());
    // QVERIFY and the QTRY macros return from the function on failure, so a guard stops the
    // process on those paths too. It is declared after the directory and the process, hence runs
    // before either is destroyed.
    const auto stop = qScopeGuard([&program]() {
        program.kill();
        program.waitForFinished();
    });
    // Start-up checks the first welded item as a click would, then records the start.
    const QString strCache = dir.filePath(QStringLiteral("data/LumDataLog.db"));
    QTRY_COMPARE_WITH_TIMEOUT(TraceCacheFile::rows(strCache), rows, 15000);
}

TESSALY_TEST_MAIN(TestStartUpEvent)
#include "tst_startupevent.moc"

#include "LumHostSettings.h"
#include "LumUserDataLogUtils.h"
#include "RegistryFixture.h"
#include "TestMain.h"
#include "TraceRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

// The usage event as handed to the trace library: the seven texts, their order
// and the defaults taken from the host, through a recording library placed
// beside this (staged) program.
class TestUsageTrace : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sendsRecord_data();
    void sendsRecord();
    void configuresTheLibraryOnce();

private:
    QTemporaryDir m_tempDir;
};

void TestUsageTrace::initTestCase()
{
    const QString strLibrary = QCoreApplication::applicationDirPath() + QStringLiteral("/" TESSALY_TRACE_LIBRARY_NAME);
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_RECORDER_FULL), strLibrary));
    TraceRecord::start(m_tempDir.filePath(QStringLiteral("record.txt")));
}

void TestUsageTrace::sendsRecord_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QStringList>("arguments"); // event, detail1, detail2, userName, platform, moduleVersion
    QTest::addColumn<QString>("userValues");
    QTest::addColumn<QString>("machineValues");
    QTest::addColumn<QString>("upload");

    const QStringList click { QStringLiteral("Tessakit/点击焊接按钮/H型钢"), QStringLiteral("5"), QString(), QString(),
        QString(), QString() };
    const QString host = QStringLiteral("\"UserName\"=\"张工\"\n\"Version\"=\"4.0\"\n");
    const QString clickUpload = QStringLiteral(
        "UploadUserTraceInfo|张工|Lum|Tessakit/点击焊接按钮/H型钢|5||版本号=4.0,App=tst_usagetrace, 模块号=9.8.7.6|");
    QTest::newRow("welded item click, tag 2: release")
        << false << click << host + QStringLiteral("\"tag\"=dword:00000002\n") << QString()
        << clickUpload + QStringLiteral("手动操作;;正式版");
    QTest::newRow("tag 1: preview") << false << click << host + QStringLiteral("\"tag\"=dword:00000001\n") << QString()
                                    << clickUpload + QStringLiteral("手动操作;;体验版");
    QTest::newRow("tag 0: test") << false << click << host + QStringLiteral("\"tag\"=dword:00000000\n") << QString()
                                 << clickUpload + QStringLiteral("手动操作;;测试版");
    QTest::newRow("tag 3: test") << false << click << host + QStringLiteral("\"tag\"=dword:00000003\n") << QString()
                                 << clickUpload + QStringLiteral("手动操作;;测试版");
    QTest::newRow("no tag: test") << false << click << host << QString()
                                  << clickUpload + QStringLiteral("手动操作;;测试版");
    QTest::newRow("tag written as text 2: release") << false << click << host + QStringLiteral("\"tag\"=\"2\"\n")
                                                    << QString() << clickUpload + QStringLiteral("手动操作;;正式版");
    QTest::newRow("start-up event, no host values")
        << true
        << QStringList { QStringLiteral("Tessakit/启动"), QString(), QString(), QString(), QString(), QString() }
        << QString() << QString()
        << QStringLiteral("UploadUserTraceInfo||Lum|Tessakit/启动|||版本号=,App=tst_usagetrace, 模块号=9.8.7.6|"
                          "自动发送;;测试版");
    QTest::newRow("channel version of the machine first")
        << false << click << host << QStringLiteral("\"ChannelVersion\"=\"5.1\"\n")
        << QStringLiteral("UploadUserTraceInfo|张工|Lum|Tessakit/点击焊接按钮/H型钢|5||"
                          "版本号=5.1,App=tst_usagetrace, 模块号=9.8.7.6|手动操作;;测试版");
    QTest::newRow("the caller's user, platform and module version win")
        << false
        << QStringList { QStringLiteral("Tessakit/数据搜索"), QStringLiteral("H"), QStringLiteral("二"),
               QStringLiteral("李工"), QStringLiteral("Other"), QStringLiteral("0.1") }
        << host << QString()
        << QStringLiteral("UploadUserTraceInfo|李工|Other|Tessakit/数据搜索|H|二|"
                          "版本号=4.0,App=tst_usagetrace, 模块号=0.1|手动操作;;测试版");
    QTest::newRow("texts with % signs are not formatted again")
        << false
        << QStringList { QStringLiteral("Tessakit/数据搜索"), QStringLiteral("%1"), QString(), QString(), QString(),
               QString() }
        << QStringLiteral("\"Version\"=\"%2\"\n") << QString()
        << QStringLiteral("UploadUserTraceInfo||Lum|Tessakit/数据搜索|%1||版本号=%2,App=tst_usagetrace, 模块号=9.8.7.6|"
                          "手动操作;;测试版");
}

void TestUsageTrace::sendsRecord()
{
    QFETCH(bool, automatic);
    QFETCH(QStringList, arguments);
    QFETCH(QString, userValues);
    QFETCH(QString, machineValues);
    QFETCH(QString, upload);

    LumHostSettings::forgetHostVersion();
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(userValues));
    RegistryFixture::writeMachineHives(m_tempDir.path(), { RegistryFixture::machineHostKey(machineValues) });
    const int nBefore = TraceRecord::uploads().size();
    const auto send = automatic ? &LumUserDataLogUtils::logAutoSend : &LumUserDataLogUtils::logManualOperation;
    send(arguments.at(0), arguments.at(1), arguments.at(2), arguments.at(3), arguments.at(4), arguments.at(5));
    const QStringList uploads = TraceRecord::uploads();
    QCOMPARE(uploads.size(), nBefore + 1);
    QCOMPARE(uploads.last(), upload);
}

void TestUsageTrace::configuresTheLibraryOnce()
{
    const QStringList calls = TraceRecord::calls();
    QVERIFY(calls.size() > 2);
    QCOMPARE(calls.mid(0, 2),
        QStringList({ QStringLiteral("SetCacheFileName|LumDataLog.db"), QStringLiteral("SetCacheItemMaxCount|300") }));
    QCOMPARE(calls.mid(2), TraceRecord::uploads());
}

TESSALY_STAGED_TEST_MAIN(TestUsageTrace)
#include "tst_usagetrace.moc"

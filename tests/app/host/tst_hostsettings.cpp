/*
 * Checks the host's settings against registry contents that each case writes itself:
 * RegistryFixture replaces a hive, then the static readers of LumHostSettings are compared with
 * the expected values. Two of the tests are table-driven: the _data slot supplies the rows and the
 * slot of the same name runs once per row. The host version is the one value expected to outlive a
 * change of the hives, so its test clears the cache before every row. The other readers are
 * expected to follow the hive as it stands at the call.
 */
#include "LumHostSettings.h"
#include "RegistryFixture.h"
#include "TestMain.h"

#include <QTemporaryDir>

// The host's settings as the program reads them: the process-wide host-version
// cache and the values with their defaults.
class TestHostSettings : public QObject
{
    Q_OBJECT
private slots:
    void cachesHostVersion_data();
    void cachesHostVersion();
    void readsHostValues_data();
    void readsHostValues();
    void readsUserNameAnew();

private:
    // Takes the machine hive files, for which the caller names a folder; the user hive is written
    // without one. The folder is removed with the test object.
    QTemporaryDir m_tempDir;
};

void TestHostSettings::cachesHostVersion_data()
{
    QTest::addColumn<QString>("machineBefore");
    QTest::addColumn<QString>("userBefore");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("machineAfter");
    QTest::addColumn<QString>("userAfter");
    QTest::addColumn<QString>("second");

    // Value lines without a key header; cachesHostVersion() wraps them in the machine's or the
    // user's host key. The later versions (6.0, 4.1) differ from the earlier ones (5.1, 4.0), so a
    // kept answer cannot be mistaken for a fresh one.
    const QString channel51 = QStringLiteral("\"ChannelVersion\"=\"5.1\"\n");
    const QString channel60 = QStringLiteral("\"ChannelVersion\"=\"6.0\"\n");
    const QString version40 = QStringLiteral("\"Version\"=\"4.0\"\n");
    const QString version41 = QStringLiteral("\"Version\"=\"4.1\"\n");
    QTest::newRow("channel version preferred, then kept")
        << channel51 << version40 << QStringLiteral("5.1") << channel60 << version41 << QStringLiteral("5.1");
    QTest::newRow("user version without channel version, then kept")
        << QString() << version40 << QStringLiteral("4.0") << channel60 << version41 << QStringLiteral("4.0");
    // An empty answer must not be cached. The first read gives "", then the user hive gains 4.0
    // and the second read has to find it.
    QTest::newRow("neither value: asked again")
        << QString() << QString() << QString() << QString() << version40 << QStringLiteral("4.0");
    // A value that is present but empty counts as absent, so 4.0 comes from the user hive. Both
    // values are then taken away, and the cached 4.0 must still be returned.
    QTest::newRow("empty channel version falls back to the user version")
        << QStringLiteral("\"ChannelVersion\"=\"\"\n") << version40 << QStringLiteral("4.0") << QString() << QString()
        << QStringLiteral("4.0");
}

void TestHostSettings::cachesHostVersion()
{
    QFETCH(QString, machineBefore);
    QFETCH(QString, userBefore);
    QFETCH(QString, first);
    QFETCH(QString, machineAfter);
    QFETCH(QString, userAfter);
    QFETCH(QString, second);

    // The rows share one process and so one cache; without this, the 5.1 of the first row would
    // answer for the later rows.
    LumHostSettings::forgetHostVersion();
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(userBefore));
    RegistryFixture::writeMachineHives(m_tempDir.path(), { RegistryFixture::machineHostKey(machineBefore) });
    QCOMPARE(LumHostSettings::readHostVersion(), first);
    // The hives change without forgetHostVersion() in between, so the next read tells a cached
    // answer from a new one.
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(userAfter));
    RegistryFixture::writeMachineHives(m_tempDir.path(), { RegistryFixture::machineHostKey(machineAfter) });
    QCOMPARE(LumHostSettings::readHostVersion(), second);
}

void TestHostSettings::readsHostValues_data()
{
    QTest::addColumn<QString>("hive");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("coreVersion");
    QTest::addColumn<QString>("installPath");
    QTest::addColumn<QString>("startPath");
    QTest::addColumn<bool>("debugMode");

    QTest::newRow("nothing set: defaults") << QString() << 0 << QStringLiteral("1") << QString() << QString() << false;
    // The two sections spell SoftWare and Software differently, so key names have to match in any
    // letter case. DebugMode sits in the Debug subkey, the other values in the host's own key.
    QTest::newRow("all set") << QStringLiteral("[HKEY_CURRENT_USER\\SoftWare\\Corvane\\Lum]\n"
                                               "\"tag\"=dword:00000002\n\"Version\"=\"4.0\"\n\"Path\"=\"/opt/lum\"\n"
                                               "\"StartPath\"=\"/opt/lum/LumStart.exe\"\n"
                                               "[HKEY_CURRENT_USER\\Software\\Corvane\\Lum\\Debug]\n"
                                               "\"DebugMode\"=dword:00000001\n")
                             << 2 << QStringLiteral("4.0") << QStringLiteral("/opt/lum")
                             << QStringLiteral("/opt/lum/LumStart.exe") << true;
    // The number 4 is read as the text "4", but the text "release" gives tag 0, the same as no tag
    // at all.
    QTest::newRow("wrong types") << QStringLiteral("[HKEY_CURRENT_USER\\Software\\Corvane\\Lum]\n"
                                                   "\"tag\"=\"release\"\n\"Version\"=dword:00000004\n"
                                                   "[HKEY_CURRENT_USER\\Software\\Corvane\\Lum\\Debug]\n"
                                                   "\"DebugMode\"=\"0\"\n")
                                 << 0 << QStringLiteral("4") << QString() << QString() << false;
    QTest::newRow("empty version gives folder 1") << QStringLiteral("[HKEY_CURRENT_USER\\Software\\Corvane\\Lum]\n"
                                                                    "\"Version\"=\"\"\n")
                                                  << 0 << QStringLiteral("1") << QString() << QString() << false;
}

void TestHostSettings::readsHostValues()
{
    QFETCH(QString, hive);
    QFETCH(int, tag);
    QFETCH(QString, coreVersion);
    QFETCH(QString, installPath);
    QFETCH(QString, startPath);
    QFETCH(bool, debugMode);

    // Replaces the whole user hive, so nothing of the previous row remains. The rows expect
    // different core versions without clearing a cache, so readHostCoreVersion() must not answer
    // from the one behind readHostVersion().
    RegistryFixture::writeUserHive(hive);
    QCOMPARE(LumHostSettings::readHostEditionTag(), tag);
    QCOMPARE(LumHostSettings::readHostCoreVersion(), coreVersion);
    QCOMPARE(LumHostSettings::readHostInstallPath(), installPath);
    QCOMPARE(LumHostSettings::readHostStartPath(), startPath);
    QCOMPARE(LumHostSettings::readHostDebugMode(), debugMode);
}

void TestHostSettings::readsUserNameAnew()
{
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(QStringLiteral("\"UserName\"=\"张工\"\n")));
    QCOMPARE(LumHostSettings::readHostUserName(), QStringLiteral("张工"));
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(QStringLiteral("\"UserName\"=\"李工\"\n")));
    QCOMPARE(LumHostSettings::readHostUserName(), QStringLiteral("李工"));
    // With the value gone the name has to become empty, not stay at the last one read.
    RegistryFixture::writeUserHive(QString());
    QCOMPARE(LumHostSettings::readHostUserName(), QString());
}

// The class is declared in this .cpp, so the moc file is included after it, where the declaration
// is visible.
TESSALY_TEST_MAIN(TestHostSettings)
#include "tst_hostsettings.moc"

/*
 * Pins down how HostRegistry reads hive files by writing such files to disk and looking values up
 * in them. The table-driven test has RegistryFixture write a user hive and a list of machine
 * hives, then asks for one key and name in four forms. The other tests put the user hive in place
 * themselves to control its encoding, file kind, size or modification time. They share one user
 * hive path below XDG_CONFIG_HOME, so a test first writes the hive it needs, or passes a null text
 * to start without one. Warnings reach the checks through g_warnings while recordWarning is
 * installed.
 */
#include "HostRegistry.h"
#include "RegistryFixture.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

// The Linux host registry: hive files found through the XDG directories, key
// paths and value names without regard to letter case, typed reads.
class TestHostRegistry : public QObject
{
    Q_OBJECT
private slots:
    void readsTypedValues_data();
    void readsTypedValues();
    void readsUtf16Files();
    void neverCreatesFiles();
    void ignoresWhatIsNoRegularFile_data();
    void ignoresWhatIsNoRegularFile();
    void readsAgainOnlyWhenChanged();
};

namespace {
// Spelled "SoftWare" where kUserSection has "Software", so a lookup that pairs the two also needs
// the key path matched without regard to letter case.
const QString kLum = QStringLiteral("HKEY_CURRENT_USER\\SoftWare\\Corvane\\Lum");
const QString kMachineLum = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Lum");
const QString kUserSection = QStringLiteral("[HKEY_CURRENT_USER\\Software\\Corvane\\Lum]\n");
const QString kMachineSection = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Corvane\\Lum]\n");

// Global because a Qt message handler is a plain function and carries no object of its own.
QStringList g_warnings;

// Replaces Qt's handler while installed, so messages of other types are dropped and warnings are
// kept instead of printed.
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& strMessage)
{
    if (type == QtWarningMsg)
        g_warnings << strMessage;
}

// Reads the environment on each call. XDG_CONFIG_HOME must be set, or the path would begin at
// /tessaly in the root directory.
QString userHivePath()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/tessaly/registry/HKEY_CURRENT_USER.reg");
}

// Gives the file a modification time long past, so that it counts as settled.
bool setModified(const QString& strPath, time_t seconds)
{
    // The first entry is the access time, the second the modification time. Zero microseconds make
    // two calls with the same seconds give exactly the same time.
    const timeval times[2] = { { seconds, 0 }, { seconds, 0 } };
    return ::utimes(QFile::encodeName(strPath).constData(), times) == 0;
}
} // namespace

// The first four columns are the hives and the lookup, the last four what value, readText, readInt
// and readBool must give. The values of a row follow the order of the addColumn calls, and their
// types must match.
void TestHostRegistry::readsTypedValues_data()
{
    QTest::addColumn<QString>("userHive");
    QTest::addColumn<QStringList>("machineHives");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    // Kept apart from the text, because a missing value also reads as an empty text.
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("flag");

    const QStringList none;
    QTest::newRow("text") << kUserSection + QStringLiteral("\"UserName\"=\"张工\"\n") << none << kLum
                          << QStringLiteral("UserName") << true << QStringLiteral("张工") << 0 << true;
    // The digits after dword: are hexadecimal and the text form is decimal; for 2 both look alike.
    QTest::newRow("dword") << kUserSection + QStringLiteral("\"tag\"=dword:00000002\n") << none << kLum
                           << QStringLiteral("tag") << true << QStringLiteral("2") << 2 << true;
    QTest::newRow("dword zero is false") << kUserSection + QStringLiteral("\"DebugMode\"=dword:00000000\n") << none
                                         << kLum << QStringLiteral("DebugMode") << true << QStringLiteral("0") << 0
                                         << false;
    QTest::newRow("number as text") << kUserSection + QStringLiteral("\"tag\"=\"1\"\n") << none << kLum
                                    << QStringLiteral("tag") << true << QStringLiteral("1") << 1 << true;
    // The number falls back to 0 while the flag is true, so a flag cannot be worked out from
    // readInt. Compare the next row, where the text "false" gives 0 and false.
    QTest::newRow("text that is no number") << kUserSection + QStringLiteral("\"tag\"=\"two\"\n") << none << kLum
                                            << QStringLiteral("tag") << true << QStringLiteral("two") << 0 << true;
    QTest::newRow("text false") << kUserSection + QStringLiteral("\"DebugMode\"=\"false\"\n") << none << kLum
                                << QStringLiteral("DebugMode") << true << QStringLiteral("false") << 0 << false;
    QTest::newRow("missing value") << kUserSection + QStringLiteral("\"Version\"=\"4.0\"\n") << none << kLum
                                   << QStringLiteral("UserName") << false << QString() << 0 << false;
    // The hive has a section for the subkey Skin but none for Lum itself; a value in a subkey must
    // not answer for its parent.
    QTest::newRow("missing key") << QStringLiteral("[HKEY_CURRENT_USER\\Software\\Corvane\\Lum\\Skin]\n"
                                                   "\"UserName\"=\"x\"\n")
                                 << none << kLum << QStringLiteral("UserName") << false << QString() << 0 << false;
    QTest::newRow("no hive file") << QString() << none << kLum << QStringLiteral("UserName") << false << QString() << 0
                                  << false;
    QTest::newRow("key path in other letter case")
        << QStringLiteral("[hkey_current_user\\SOFTWARE\\corvane\\LUM]\n\"UserName\"=\"x\"\n") << none << kLum
        << QStringLiteral("UserName") << true << QStringLiteral("x") << 0 << true;
    QTest::newRow("value name in other letter case")
        << kUserSection + QStringLiteral("\"USERNAME\"=\"x\"\n") << none << kLum << QStringLiteral("UserName") << true
        << QStringLiteral("x") << 0 << true;
    QTest::newRow("slashes and doubled separators in the key path")
        << kUserSection + QStringLiteral("\"Version\"=\"4.0\"\n") << none
        << QStringLiteral("HKEY_CURRENT_USER/Software\\\\Corvane/Lum\\") << QStringLiteral("Version") << true
        << QStringLiteral("4.0") << 0 << true;
    // There are two layers of escapes. The file holds "D:\\Host \"x\"" and the value read from it
    // is D:\Host "x".
    QTest::newRow("escapes in text") << kUserSection + QStringLiteral("\"Path\"=\"D:\\\\Host \\\"x\\\"\"\n") << none
                                     << kLum << QStringLiteral("Path") << true << QStringLiteral("D:\\Host \"x\"") << 0
                                     << true;
    // Also covers CRLF line ends and a dword of fewer than eight digits.
    QTest::newRow("header, comments and blank lines")
        << QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n; the host\r\n") + kUserSection
            + QStringLiteral("\"tag\"=dword:1\r\n")
        << none << kLum << QStringLiteral("tag") << true << QStringLiteral("1") << 1 << true;
    // Each line fails for its own reason: letters that are no hex digits, nine digits, another
    // value type, a name without quotes, and a text whose closing quote is missing. As they all
    // name tag, accepting a single one would make the value present.
    QTest::newRow("malformed lines are no values")
        << kUserSection
            + QStringLiteral("\"tag\"=dword:zz\n\"tag\"=dword:123456789\n\"tag\"=hex:01,00\ntag=2\n\"tag\"=\"2\n")
        << none << kLum << QStringLiteral("tag") << false << QString() << 0 << false;
    // A prefix, a blank and a sign are all forms that strtoul would take in base 16, so the digits
    // have to be checked before they are converted.
    QTest::newRow("dword with 0x is no value")
        << kUserSection + QStringLiteral("\"tag\"=dword:0x10\n\"tag\"=dword: 10\n\"tag\"=dword:+10\n") << none << kLum
        << QStringLiteral("tag") << false << QString() << 0 << false;
    // The two names differ in letter case, so this also shows that "TAG" replaces "tag" instead of
    // standing beside it.
    QTest::newRow("the last line wins") << kUserSection + QStringLiteral("\"tag\"=dword:1\n\"TAG\"=dword:2\n") << none
                                        << kLum << QStringLiteral("tag") << true << QStringLiteral("2") << 2 << true;
    // The root of the key decides which file is searched: a machine section inside the user's file
    // is passed over.
    QTest::newRow("machine key in the user hive is not read")
        << kMachineSection + QStringLiteral("\"ChannelVersion\"=\"5.1\"\n") << none << kMachineLum
        << QStringLiteral("ChannelVersion") << false << QString() << 0 << false;
    // The order of the list is the order of search. "5.1" is no whole number, so it reads as 0,
    // yet as a flag it is true.
    QTest::newRow("machine: first directory holding the key wins")
        << QString()
        << QStringList { kMachineSection + QStringLiteral("\"ChannelVersion\"=\"5.1\"\n"),
               kMachineSection + QStringLiteral("\"ChannelVersion\"=\"6.0\"\n") }
        << kMachineLum << QStringLiteral("ChannelVersion") << true << QStringLiteral("5.1") << 0 << true;
    // The search stops at the first directory that has the key, even when the value is not in it.
    // Falling through to the next one would give "6.0" here.
    QTest::newRow("machine: the key without the value hides later directories")
        << QString()
        << QStringList { kMachineSection + QStringLiteral("\"Other\"=\"1\"\n"),
               kMachineSection + QStringLiteral("\"ChannelVersion\"=\"6.0\"\n") }
        << kMachineLum << QStringLiteral("ChannelVersion") << false << QString() << 0 << false;
    // The first directory gets a null text and the second a different key with the same value
    // name; neither may end the search, so the third answers with "6.0".
    QTest::newRow("machine: directories without the key are skipped")
        << QString()
        << QStringList { QString(), QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n\"ChannelVersion\"=\"1\"\n"),
               kMachineSection + QStringLiteral("\"ChannelVersion\"=\"6.0\"\n") }
        << kMachineLum << QStringLiteral("ChannelVersion") << true << QStringLiteral("6.0") << 0 << true;
    QTest::newRow("other hives are not kept")
        << QStringLiteral("[HKEY_CLASSES_ROOT\\x]\n\"v\"=\"1\"\n") << none << QStringLiteral("HKEY_CLASSES_ROOT\\x")
        << QStringLiteral("v") << false << QString() << 0 << false;
}

void TestHostRegistry::readsTypedValues()
{
    QFETCH(QString, userHive);
    QFETCH(QStringList, machineHives);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(bool, present);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(bool, flag);

    // Lives until the end of the row, because its destructor deletes the machine hives that the
    // lookups below read.
    QTemporaryDir machineRoot;
    // Rows replace the same user file in quick succession, so a hive kept from the previous row
    // would show up as a wrong value here.
    RegistryFixture::writeUserHive(userHive);
    RegistryFixture::writeMachineHives(machineRoot.path(), machineHives);

    QCOMPARE(HostRegistry::value(key, name).isValid(), present);
    QCOMPARE(HostRegistry::readText(key, name), text);
    QCOMPARE(HostRegistry::readInt(key, name), number);
    QCOMPARE(HostRegistry::readBool(key, name), flag);
}

void TestHostRegistry::readsUtf16Files()
{
    // The Windows registry editor exports UTF-16 with a byte-order mark.
    RegistryFixture::writeUserHive(QString());
    // The folder may not exist after a null hive, and opening a file for writing does not create
    // its folders.
    const QString strDir = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/tessaly/registry");
    QVERIFY(QDir().mkpath(strDir));
    QFile file(strDir + QStringLiteral("/HKEY_CURRENT_USER.reg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The leading U+FEFF turns into the byte-order mark when the text is written as UTF-16.
    const QString strText = QStringLiteral("\uFEFFWindows Registry Editor Version 5.00\r\n\r\n") + kUserSection
        + QStringLiteral("\"UserName\"=\"张工\"\r\n");
    // utf16() gives code units in the machine's byte order and size() counts those units, so the
    // byte count is twice the size. The terminating zero is left out.
    file.write(reinterpret_cast<const char*>(strText.utf16()), strText.size() * 2);
    // Closing flushes the buffered bytes; the lookup opens the file by its path and would
    // otherwise miss them.
    file.close();
    QCOMPARE(HostRegistry::readText(kLum, QStringLiteral("UserName")), QStringLiteral("张工"));
}

// Looks up values for which no hive exists and compares folder listings, since a lookup must leave
// no trace in the working directory or in the user's configuration directory.
void TestHostRegistry::neverCreatesFiles()
{
    QTemporaryDir workDir;
    const QString strOldDir = QDir::currentPath();
    // A file created under a relative path would land in this empty folder and be seen.
    QDir::setCurrent(workDir.path());
    RegistryFixture::writeUserHive(QString());
    RegistryFixture::writeMachineHives(workDir.path(), QStringList());
    const QString strUserDir = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Taken after the fixture calls, so that whatever they leave behind counts as already there.
    const QStringList userBefore = QDir(strUserDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    HostRegistry::readText(kLum, QStringLiteral("UserName"));
    HostRegistry::readInt(kMachineLum, QStringLiteral("ChannelVersion"));
    const QStringList workAfter = QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QStringList userAfter = QDir(strUserDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Restored before the comparisons, because a failing QCOMPARE returns at once and the process
    // would stay in a folder that workDir is about to delete.
    QDir::setCurrent(strOldDir);
    QCOMPARE(workAfter, QStringList());
    QCOMPARE(userAfter, userBefore);
}

void TestHostRegistry::ignoresWhatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    // Reading this device never reaches an end, so a reader without a limit would not come back.
    QTest::newRow("a link to /dev/zero") << "zero";
    // A plain open of a pipe for reading blocks until a writer appears, and here there is none.
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a hive over 1 MiB") << "large";
}

// The host's files are outside input: only a regular file of a modest size is
// read. Anything else reads as no hive, with one warning however often it is asked.
void TestHostRegistry::ignoresWhatIsNoRegularFile()
{
    QFETCH(QString, kind);
    RegistryFixture::writeUserHive(QString());
    const QString strPath = userHivePath();
    QVERIFY(QDir().mkpath(QFileInfo(strPath).path()));
    const QByteArray path = QFile::encodeName(strPath);
    if (kind == QLatin1String("zero")) {
        // Creating the link fails if something already stands at the path, as does mkfifo below,
        // so this relies on the null hive and on the removal at the end of the previous row.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), strPath));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(strPath));
    } else {
        // Starts with a valid UserName, so a reader that ignored the size would find it and fail
        // the test. The padding lines are comments and take the file past 1048576 bytes by less
        // than one line.
        QByteArray text = (kUserSection + QStringLiteral("\"UserName\"=\"张工\"\n")).toUtf8();
        while (text.size() <= 1024 * 1024)
            text += "; padding padding padding padding padding padding padding padding padding padding\n";
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(text), qint64(text.size()));
    }

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    const bool bFirst = HostRegistry::value(kLum, QStringLiteral("UserName")).isValid();
    // Asks for another name in the same hive: the point is that a second lookup must not warn
    // again.
    const bool bSecond = HostRegistry::value(kLum, QStringLiteral("tag")).isValid();
    // The handler and the file are put back before the checks, because a failing check leaves the
    // function and the next row needs both restored.
    qInstallMessageHandler(previous);
    if (kind == QLatin1String("folder"))
        QDir(strPath).removeRecursively();
    else
        QFile::remove(strPath);
    QVERIFY(!bFirst);
    QVERIFY(!bSecond);
    QCOMPARE(g_warnings.size(), 1);
    // Reached only with exactly one warning, so first() has something to return. The warning must
    // name the file.
    QVERIFY2(g_warnings.first().contains(strPath), qPrintable(g_warnings.first()));
}

// A hive is read again when its size or time changes, not on every lookup.
void TestHostRegistry::readsAgainOnlyWhenChanged()
{
    // The texts aaa, bbb, ccc and ddd have the same length, so the file's size never changes in
    // this test and the time alone can give a change away.
    RegistryFixture::writeUserHive(kUserSection + QStringLiteral("\"UserName\"=\"aaa\"\n"));
    const QString strPath = userHivePath();
    QVERIFY(setModified(strPath, 1600000000));
    QCOMPARE(HostRegistry::readText(kLum, QStringLiteral("UserName")), QStringLiteral("aaa"));

    // Same size and time: the hive read before answers.
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((kUserSection + QStringLiteral("\"UserName\"=\"bbb\"\n")).toUtf8());
    file.close();
    QVERIFY(setModified(strPath, 1600000000));
    // The file now says bbb; getting aaa shows that it was not read again.
    QCOMPARE(HostRegistry::readText(kLum, QStringLiteral("UserName")), QStringLiteral("aaa"));

    // One second more with the same size is enough for the hive to be read anew.
    QVERIFY(setModified(strPath, 1600000001));
    QCOMPARE(HostRegistry::readText(kLum, QStringLiteral("UserName")), QStringLiteral("bbb"));

    // A file changed just now is read again until it has settled.
    RegistryFixture::writeUserHive(kUserSection + QStringLiteral("\"UserName\"=\"ccc\"\n"));
    QCOMPARE(HostRegistry::readText(kLum, QStringLiteral("UserName")), QStringLiteral("ccc"));
    // Both writes can fall within one tick of the file clock, leaving size and time equal. That is
    // why a recent file may not be answered from memory.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write((kUserSection + QStringLiteral("\"UserName\"=\"ddd\"\n")).toUtf8());
    file.close();
    QCOMPARE(HostRegistry::readText(kLum, QStringLiteral("UserName")), QStringLiteral("ddd"));
}

TESSALY_TEST_MAIN(TestHostRegistry)
#include "tst_hostregistry.moc"

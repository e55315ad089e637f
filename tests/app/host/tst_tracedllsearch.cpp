/*
 * Checks the search for the trace library in two stages. findsLibrary() builds a folder tree below
 * a temporary root, writes the host's registry values and compares the path that findTraceDll()
 * returns. sendsThroughTheLibraryFound() installs a recording library in such a layout, runs a
 * copy of the probe program as its own process and compares the calls that were recorded. Tree,
 * hive and library must be in place before the search or the probe starts. The tables give paths
 * relative to the root, whose name is known only at run time.
 */
#include "LumUserDataLogUtils.h"
#include "RegistryFixture.h"
#include "StagedProgram.h"
#include "TestMain.h"
#include "TraceRecord.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// Where the trace library is looked for, from the program's directory and the
// host's registry values, and what a program sends with a complete, partial
// or missing library (a probe program started in staged host layouts).
class TestTraceDllSearch : public QObject
{
    Q_OBJECT
private slots:
    void findsLibrary_data();
    void findsLibrary();
    void keepsALeadingDoubleSeparator();
    void sendsThroughTheLibraryFound_data();
    void sendsThroughTheLibraryFound();
};

namespace {

const QString kLibrary = QStringLiteral(TESSALY_TRACE_LIBRARY_NAME);
// A marker for the library column, not a path: sendsThroughTheLibraryFound() compares against it
// and then writes a plain text file under the library's name.
const QString kNotALibrary = QStringLiteral("(a file that is no library)");

// Creates the folders and files (names ending in "/" are folders) below strRoot.
void createTree(const QString& strRoot, const QStringList& entries)
{
    for (const QString& strEntry : entries) {
        const QString strPath = strRoot + QLatin1Char('/') + strEntry;
        // An empty folder lets a row have a program directory that exists but holds no library.
        if (strEntry.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(strPath);
            continue;
        }
        // QFile::open() creates no folders, so the file's parent has to exist first.
        QDir().mkpath(QFileInfo(strPath).path());
        // The text makes the file exist without making it loadable. The path search needs no more,
        // and the row with a file that is no library depends on the load failing.
        QFile file(strPath);
        if (file.open(QIODevice::WriteOnly))
            file.write("stand-in");
    }
}

QString userHive(const QString& strValues, const QString& strRoot)
{
    // replace() works in place, hence the copy of the const parameter. "%ROOT%/Host" becomes the
    // Host folder below the temporary root; values without the mark pass through unchanged.
    return RegistryFixture::userHostKey(QString(strValues).replace(QStringLiteral("%ROOT%"), strRoot));
}

} // namespace

void TestTraceDllSearch::findsLibrary_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("hostValues");
    QTest::addColumn<QString>("expected"); // below the root; "" for none

    const QString version40 = QStringLiteral("\"Version\"=\"4.0\"\n");
    QTest::newRow("library beside the program")
        << QStringList { QStringLiteral("Tools/Tool/") + kLibrary } << QStringLiteral("Tools/Tool") << QString()
        << QStringLiteral("Tools/Tool/") + kLibrary;
    // Both places hold a library and the version value points to the second, so the result shows
    // that the program's own folder comes first.
    QTest::newRow("beside the program, the registry is not consulted") << QStringList {
        QStringLiteral("Host/Apps/Tool/") + kLibrary, QStringLiteral("Host/Core/4.0/Service/") + kLibrary
    } << QStringLiteral("Host/Apps/Tool") << version40 << QStringLiteral("Host/Apps/Tool/") + kLibrary;
    QTest::newRow("doubled separators collapsed")
        << QStringList { QStringLiteral("Tools/Tool/") + kLibrary } << QStringLiteral("Tools//Tool/") << QString()
        << QStringLiteral("Tools/Tool/") + kLibrary;
    // The expected path keeps its ".." and is compared as text, so tidying it up would fail here.
    // The library is not in the tree either: the path is returned although there is no such file.
    QTest::newRow("program inside the host's Core folder")
        << QStringList { QStringLiteral("Host/Core/4.0/Tools/") } << QStringLiteral("Host/Core/4.0/Tools") << QString()
        << QStringLiteral("Host/Core/4.0/Tools/../Service/") + kLibrary;
    QTest::newRow("core folder in other letter case")
        << QStringList { QStringLiteral("Host/core/4.0/Tools/") } << QStringLiteral("Host/core/4.0/Tools") << QString()
        << QStringLiteral("Host/core/4.0/Tools/../Service/") + kLibrary;
    // The path is cut before Apps, which leaves Host; Core, the version and Service are then
    // added, giving Host/Core/4.0/Service.
    QTest::newRow("under Apps, host version 4.0")
        << QStringList { QStringLiteral("Host/Apps/Tool/"), QStringLiteral("Host/Core/4.0/Service/") + kLibrary }
        << QStringLiteral("Host/Apps/Tool") << version40 << QStringLiteral("Host/Core/4.0/Service/") + kLibrary;
    // If the versioned folder lacks the library, the result is the path without a version, even
    // though nothing is there. A result that is not empty therefore does not prove that the file
    // exists.
    QTest::newRow("under Apps, version folder without the library")
        << QStringList { QStringLiteral("Host/Apps/Tool/") } << QStringLiteral("Host/Apps/Tool") << version40
        << QStringLiteral("Host/Core/Service/") + kLibrary;
    // The comparison ignores letter case, but the part before the folder is taken as written. No
    // Version value is set, so the core version is "1" and the folder is Core/1.
    QTest::newRow("APPS matched in any case, cut as written, version 1 by default")
        << QStringList { QStringLiteral("Host/APPS/Tool/"), QStringLiteral("Host/Core/1/Service/") + kLibrary }
        << QStringLiteral("Host/APPS/Tool") << QString() << QStringLiteral("Host/Core/1/Service/") + kLibrary;
    QTest::newRow("CHANNELS matched in any case")
        << QStringList { QStringLiteral("Host/CHANNELS/x/") } << QStringLiteral("Host/CHANNELS/x") << QString()
        << QStringLiteral("Host/Core/Service/") + kLibrary;
    // Cutting at the first apps would give Host/Core/Service; the last one gives Host/apps/Inner
    // as the base.
    QTest::newRow("cut at the last apps folder")
        << QStringList { QStringLiteral("Host/apps/Inner/apps/Tool/") } << QStringLiteral("Host/apps/Inner/apps/Tool")
        << QString() << QStringLiteral("Host/apps/Inner/Core/Service/") + kLibrary;
    // Outside the host's folders the Path value is the base, and the versioned folder below it is
    // tried in the same way as under Apps.
    QTest::newRow("elsewhere: the host installation path, no version value")
        << QStringList { QStringLiteral("Other/"), QStringLiteral("Host/Core/1/Service/") + kLibrary }
        << QStringLiteral("Other") << QStringLiteral("\"Path\"=\"%ROOT%/Host\"\n")
        << QStringLiteral("Host/Core/1/Service/") + kLibrary;
    // The trailing slash of Path must not show up as a doubled separator in the result.
    QTest::newRow("elsewhere: installation without the library")
        << QStringList { QStringLiteral("Other/"), QStringLiteral("Host/") } << QStringLiteral("Other")
        << QStringLiteral("\"Path\"=\"%ROOT%/Host/\"\n") << QStringLiteral("Host/Core/Service/") + kLibrary;
    QTest::newRow("elsewhere without an installation path")
        << QStringList { QStringLiteral("Other/") } << QStringLiteral("Other") << QString() << QString();
    // An existing installation folder without the library still yields a path, as in the row above
    // with Host/; a folder that is missing yields none.
    QTest::newRow("installation path that does not exist")
        << QStringList { QStringLiteral("Other/") } << QStringLiteral("Other")
        << QStringLiteral("\"Path\"=\"%ROOT%/Gone\"\n") << QString();
}

void TestTraceDllSearch::findsLibrary()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, programDir);
    QFETCH(QString, hostValues);
    QFETCH(QString, expected);

    QTemporaryDir root;
    createTree(root.path(), tree);
    // Written for every row, also with no values, so that a Path or Version from the previous row
    // cannot steer this search.
    RegistryFixture::writeUserHive(userHive(hostValues, root.path()));
    // An empty expectation has to stay empty; with the root put before it, it would no longer mean
    // "none".
    QCOMPARE(LumUserDataLogUtils::findTraceDll(root.path() + QLatin1Char('/') + programDir),
        expected.isEmpty() ? QString() : root.path() + QLatin1Char('/') + expected);
}

void TestTraceDllSearch::keepsALeadingDoubleSeparator()
{
    // A program on a network share (\\server\share\Tool on Windows).
    QTemporaryDir root;
    createTree(root.path(), { QStringLiteral("Tool/") + kLibrary });
    // root.path() is absolute, so one more slash gives a leading pair, as in //tmp/x. On Linux
    // that names the same folder as /tmp/x, so the file is found, but the pair must survive the
    // collapsing of doubled separators.
    const QString strShare = QLatin1Char('/') + root.path();
    QCOMPARE(LumUserDataLogUtils::findTraceDll(strShare + QStringLiteral("/Tool")),
        strShare + QStringLiteral("/Tool/") + kLibrary);
}

void TestTraceDllSearch::sendsThroughTheLibraryFound_data()
{
    QTest::addColumn<QString>("probeDir");
    QTest::addColumn<QString>("library"); // the recorder to install, "" for none
    QTest::addColumn<QString>("libraryDir");
    QTest::addColumn<QString>("hostValues");
    QTest::addColumn<QStringList>("calls");

    const QStringList configuration { QStringLiteral("SetCacheFileName|LumDataLog.db"),
        QStringLiteral("SetCacheItemMaxCount|300") };
    // Only the version is left open, as %1. User and edition keep their defaults, because no row
    // sets UserName or tag.
    const QString upload = QStringLiteral("UploadUserTraceInfo||Lum|Tessakit/探针|1||版本号=%1,App=trace_probe, "
                                          "模块号=3.4.5.6|手动操作;;测试版");
    QTest::newRow("library beside the program")
        << QStringLiteral("Tool") << QStringLiteral(TESSALY_RECORDER_FULL) << QStringLiteral("Tool") << QString()
        << configuration + QStringList { upload.arg(QString()) };
    // The version counts twice here: it selects the folder Core/4.0 and it appears in the text
    // that is sent.
    QTest::newRow("library of the host version, program under Apps")
        << QStringLiteral("Host/Apps/Tool") << QStringLiteral(TESSALY_RECORDER_FULL)
        << QStringLiteral("Host/Core/4.0/Service") << QStringLiteral("\"Version\"=\"4.0\"\n")
        << configuration + QStringList { upload.arg(QStringLiteral("4.0")) };
    QTest::newRow("no library: nothing sent")
        << QStringLiteral("Tool") << QString() << QString() << QString() << QStringList();
    QTest::newRow("a file that is no library: nothing sent")
        << QStringLiteral("Tool") << kNotALibrary << QStringLiteral("Tool") << QString() << QStringList();
    // The functions are looked up one by one: without the upload function the two configuration
    // calls still arrive. The next row is the reverse, an upload without any configuration.
    QTest::newRow("library without UploadUserTraceInfo: configured, nothing sent")
        << QStringLiteral("Tool") << QStringLiteral(TESSALY_RECORDER_WITHOUT_UPLOAD) << QStringLiteral("Tool")
        << QString() << configuration;
    QTest::newRow("library with UploadUserTraceInfo alone: sent")
        << QStringLiteral("Tool") << QStringLiteral(TESSALY_RECORDER_UPLOAD_ONLY) << QStringLiteral("Tool") << QString()
        << QStringList { upload.arg(QString()) };
}

void TestTraceDllSearch::sendsThroughTheLibraryFound()
{
    QFETCH(QString, probeDir);
    QFETCH(QString, library);
    QFETCH(QString, libraryDir);
    QFETCH(QString, hostValues);
    QFETCH(QStringList, calls);

    QTemporaryDir root;
    createTree(root.path(), { probeDir + QLatin1Char('/') });
    // QFile::copy() does not create folders either. An empty libraryDir means the root itself,
    // which already exists.
    QDir().mkpath(root.filePath(libraryDir));
    if (library == kNotALibrary)
        createTree(root.path(), { libraryDir + QLatin1Char('/') + kLibrary });
    else if (!library.isEmpty())
        QVERIFY(QFile::copy(library, root.filePath(libraryDir + QLatin1Char('/') + kLibrary)));
    // The probe is a process of its own, so the hive and the record have to be ready before it
    // starts.
    RegistryFixture::writeUserHive(userHive(hostValues, root.path()));
    TraceRecord::start(root.filePath(QStringLiteral("record.txt")));
    const QString strProbe = StagedProgram::copyInto(QStringLiteral(TESSALY_TRACE_PROBE), root.filePath(probeDir));
    QVERIFY(!strProbe.isEmpty());

    QProcess probe;
    probe.start(strProbe, QStringList());
    // Once the probe has ended the record is complete. A probe that hangs fails the row after 30
    // seconds.
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // Required in the rows without a usable library too: its absence must not make the program
    // fail.
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(TraceRecord::calls(), calls);
}

TESSALY_TEST_MAIN(TestTraceDllSearch)
#include "tst_tracedllsearch.moc"

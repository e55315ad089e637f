// Where the web panel lets Qt look for plug-ins: beside the program and in an
// absolute host folder, never in the current directory (also not through a
// relative host path). A planted image-format plug-in shows whether it was
// loaded; each case runs the probe program copied into a fresh directory.
#include "RegistryFixture.h"
#include "StagedProgram.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

class TestWebViewPaths : public QObject
{
    Q_OBJECT
private slots:
    void plantedPlugin_data();
    void plantedPlugin();
};

void TestWebViewPaths::plantedPlugin_data()
{
    QTest::addColumn<QString>("plantedIn"); // cwd, program or host: the folder that holds plugins/
    QTest::addColumn<QString>("startPath"); // the host's StartPath: none, relative or absolute
    QTest::addColumn<bool>("loaded");

    QTest::newRow("the current directory, no host path") << "cwd"
                                                         << "none" << false;
    QTest::newRow("a relative host path, read against the current directory") << "cwd"
                                                                              << "relative" << false;
    QTest::newRow("the program's own directory") << "program"
                                                 << "none" << true;
    QTest::newRow("an absolute host path") << "host"
                                           << "absolute" << true;
}

void TestWebViewPaths::plantedPlugin()
{
    QFETCH(QString, plantedIn);
    QFETCH(QString, startPath);
    QFETCH(bool, loaded);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString strProgramDir = root.filePath(QStringLiteral("program"));
    const QString strWorkingDir = root.filePath(QStringLiteral("cwd"));
    const QString strHostDir = root.filePath(QStringLiteral("host"));
    for (const QString& strDir : { strProgramDir, strWorkingDir, strHostDir })
        QVERIFY(QDir().mkpath(strDir));
    const QString strProbe = StagedProgram::copyInto(QStringLiteral(TESSALY_PATHS_PROBE), strProgramDir);

    // A relative host path names "host" under the current directory.
    QString strPluginRoot = plantedIn == QLatin1String("program") ? strProgramDir : strHostDir;
    if (plantedIn == QLatin1String("cwd"))
        strPluginRoot
            = startPath == QLatin1String("relative") ? strWorkingDir + QStringLiteral("/host") : strWorkingDir;
    const QString strPluginDir = strPluginRoot + QStringLiteral("/plugins/imageformats");
    QVERIFY(QDir().mkpath(strPluginDir));
    const QString strPlanted = strPluginDir + QStringLiteral("/libplanted.so");
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_PLANTED_PLUGIN), strPlanted));

    QString strValues;
    if (startPath == QLatin1String("relative"))
        strValues = QStringLiteral("\"StartPath\"=\"host\\\\LumStart.exe\"\n");
    else if (startPath == QLatin1String("absolute"))
        strValues = QStringLiteral("\"StartPath\"=\"%1/LumStart.exe\"\n").arg(strHostDir);
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(strValues));
    const auto restore = qScopeGuard([]() { RegistryFixture::writeUserHive(QString()); });

    const QString strMarker = root.filePath(QStringLiteral("loaded.txt"));
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TESSALY_PLANTED_MARKER"), strMarker);
    probe.setProcessEnvironment(environment);
    probe.setWorkingDirectory(strWorkingDir);
    probe.start(strProbe, QStringList());
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);

    QFile marker(strMarker);
    const QString strLoaded = marker.open(QIODevice::ReadOnly) ? QString::fromUtf8(marker.readAll()) : QString();
    QCOMPARE(strLoaded, loaded ? QFileInfo(strPlanted).canonicalFilePath() + QLatin1Char('\n') : QString());
    // No library path of the process is relative.
    const QStringList paths
        = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& strPath : paths)
        QVERIFY2(QDir::isAbsolutePath(strPath), qPrintable(strPath));
}

TESSALY_TEST_MAIN(TestWebViewPaths)
#include "tst_webviewpaths.moc"

/*
 * Starts two programs round after round, times each from launch to its first painted window, and
 * prints their medians side by side. The child does half of the timing: a plugin named in its
 * environment writes clock readings to a report file, which is read here once the process has
 * ended. All starts share that one file, so they have to run one after another. Round 0 is run but
 * not recorded.
 */
#include "StartupBench.h"

#include "BenchFigure.h"
#include "BenchRounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cstdio>

StartupBench::StartupBench(
    const QString& strProgram, const QString& strBareWindow, const QString& strPluginDir, const QString& strWorkDir)
    : m_strProgram(strProgram)
    , m_strBareWindow(strBareWindow)
    , m_strPluginDir(strPluginDir)
    , m_strReportFile(QDir(strWorkDir).filePath(QStringLiteral("first-paint.txt")))
{
}

bool StartupBench::start(const QString& strProgram, Start* pStart)
{
    // A report left by the previous start would otherwise pass for this one's if the program never
    // painted.
    QFile::remove(m_strReportFile);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("tessalyfirstpaint"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), m_strPluginDir);
    environment.insert(QStringLiteral("TESSALY_BENCH_PAINT_REPORT"), m_strReportFile);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QFileInfo(strProgram).absolutePath());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Read just before the launch, on the same steady clock the child reports from, so its
    // readings can be subtracted from this one.
    const auto started = std::chrono::steady_clock::now();
    process.start(strProgram, QStringList());
    // A program that does not end within 60 seconds is killed and waited for, so it cannot write
    // into the next start's report.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    QFile report(m_strReportFile);
    if (!report.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s ended without painting its window\n", qPrintable(strProgram));
        return false;
    }
    const QList<QByteArray> fields = report.readAll().trimmed().split(' ');
    if (fields.size() != 4)
        return false;
    const long long nStarted = std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
    // Nanoseconds to microseconds since the launch: a launch at 5000000000 and a reading of
    // 5120000000 give 120000.
    pStart->dBeforeApplicationMicros = double(fields.at(0).toLongLong() - nStarted) / 1000.0;
    pStart->dMicros = double(fields.at(1).toLongLong() - nStarted) / 1000.0;
    pStart->dPeakKilobytes = fields.at(2).toDouble();
    pStart->strWindowClass = QString::fromLatin1(fields.at(3));
    return true;
}

int StartupBench::run(int nRounds)
{
    std::vector<double> programTimes;
    std::vector<double> bareTimes;
    std::vector<double> programLoads;
    std::vector<double> bareLoads;
    std::vector<double> programPeaks;
    std::vector<double> barePeaks;
    Start program;
    Start bare;
    bool bStarted = true;
    for (int nRound = 0; bStarted && nRound <= nRounds; ++nRound) {
        // start() stands before the && in each lambda, so the second program still runs after the
        // first has failed, and either failure ends the loop.
        BenchRounds::alternate(
            nRound, [&] { bStarted = start(m_strBareWindow, &bare) && bStarted; },
            [&] { bStarted = start(m_strProgram, &program) && bStarted; });
        if (nRound > 0) {
            programTimes.push_back(program.dMicros);
            bareTimes.push_back(bare.dMicros);
            programLoads.push_back(program.dBeforeApplicationMicros);
            bareLoads.push_back(bare.dBeforeApplicationMicros);
            programPeaks.push_back(program.dPeakKilobytes);
            barePeaks.push_back(bare.dPeakKilobytes);
        }
    }
    if (!bStarted)
        return 1;
    std::printf("start-up: %s (window %s) against %s (window %s), %d rounds\n",
        qPrintable(QFileInfo(m_strProgram).fileName()), qPrintable(program.strWindowClass),
        qPrintable(QFileInfo(m_strBareWindow).fileName()), qPrintable(bare.strWindowClass), nRounds);
    // The program may take at most 1.2 times as long as the bare window: 120 ms against 100 ms.
    BenchFigure { QStringLiteral("start-up to the first painted window"), BenchRounds::median(programTimes),
        BenchRounds::median(bareTimes), BenchFigure::Unit::Micros, BenchFigure::Goal::RatioAtMost, 1.2 }
        .print();
    BenchFigure { QStringLiteral("  of which up to the application object"), BenchRounds::median(programLoads),
        BenchRounds::median(bareLoads), BenchFigure::Unit::Micros, BenchFigure::Goal::None, 0 }
        .print();
    BenchFigure { QStringLiteral("peak memory of that start-up"), BenchRounds::median(programPeaks),
        BenchRounds::median(barePeaks), BenchFigure::Unit::Kilobytes, BenchFigure::Goal::RatioAtMost, 1.2 }
        .print();
    std::fflush(stdout);
    return 0;
}

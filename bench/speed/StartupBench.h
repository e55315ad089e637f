#pragma once

#include <QString>

// Measures start-up to the first painted window: each round starts the real
// program and the bare window as separate processes, alternately. The paint
// is seen by FirstPaintPlugin, which the processes load through Qt's generic
// plugin variable, so neither program carries any benchmark code.
class StartupBench
{
public:
    StartupBench(const QString& strProgram, const QString& strBareWindow, const QString& strPluginDir,
        const QString& strWorkDir);

    // Prints the figures; non-zero when a process did not paint its window.
    int run(int nRounds);

private:
    struct Start
    {
        double dMicros = 0;
        double dBeforeApplicationMicros = 0;
        double dPeakKilobytes = 0;
        QString strWindowClass;
    };

    bool start(const QString& strProgram, Start* pStart);

    QString m_strProgram;
    QString m_strBareWindow;
    QString m_strPluginDir;
    QString m_strReportFile;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "BenchFigure.h"

// Runs every part of the benchmark as a worker process in a temporary home
// (HOME and the XDG folders of configuration, data, cache and run time), the
// table parts from staged program directories, and prints one report.
class BenchDriver
{
public:
    struct Options
    {
        int nRounds = 21;
        QVector<int> generatedRows { 10000, 100000 };
        double dBudgetSeconds = 60;
        QStringList parts { QStringLiteral("tables"), QStringLiteral("search"), QStringLiteral("calculate"),
            QStringLiteral("trace"), QStringLiteral("startup") };
    };

    // False (with the message in *pError) for arguments it does not know.
    static bool parse(const QStringList& arguments, Options* pOptions, QString* pError);

    explicit BenchDriver(const Options& options);

    // Zero when every part ran, whether or not the goals were met.
    int run();

private:
    bool prepareHome();
    bool runTables();
    bool runWorker(const QString& strProgram, const QStringList& arguments, const QString& strWhat);
    QString stageProgramDir(const QString& strName, int nGeneratedRows);
    void printSummary() const;

    Options m_options;
    QString m_strRoot;
    QVector<BenchFigure> m_figures;
};

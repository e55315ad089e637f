/*
 * Times two ways of logging the same event, the library's exported function called directly as the
 * floor and LumUserDataLogUtils as the subject, and prints the median of each. Both get the same
 * event name and text in a round. It fails only when the exported function cannot be resolved; the
 * figure has no goal to miss.
 */
#include "TraceBench.h"

#include "BenchFigure.h"
#include "BenchRounds.h"
#include "LumUserDataLogUtils.h"

#include <QDirIterator>
#include <QLibrary>
#include <QString>

#include <cstdio>

int TraceBench::run(int nRounds, const QString& strTraceLibrary)
{
    using UploadFn = int (*)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, const char16_t*,
        const char16_t*, const char16_t*);
    const auto upload = reinterpret_cast<UploadFn>(QLibrary::resolve(strTraceLibrary, "UploadUserTraceInfo"));
    if (!upload) {
        std::fprintf(stderr, "no trace library at %s\n", qPrintable(strTraceLibrary));
        return 1;
    }
    const QString strEvent = QStringLiteral("Tessakit/数据搜索");
    std::vector<double> floorTimes;
    std::vector<double> subjectTimes;
    // Round 0 runs both calls but its times are dropped below, so first-call costs stay out of the
    // medians: 5 rounds asked for means 6 run and 5 kept.
    for (int nRound = 0; nRound <= nRounds; ++nRound) {
        const QString strText = QString::number(nRound);
        double dFloor = 0;
        double dSubject = 0;
        BenchRounds::alternate(
            nRound,
            [&] {
                dFloor = BenchRounds::micros([&] {
                    upload(u"", u"Lum", reinterpret_cast<const char16_t*>(strEvent.utf16()),
                        reinterpret_cast<const char16_t*>(strText.utf16()), u"", u"版本号=,App=bench_speed, 模块号=",
                        u"手动操作;;测试版");
                });
            },
            [&] {
                dSubject = BenchRounds::micros([&] { LumUserDataLogUtils::logManualOperation(strEvent, strText); });
            });
        if (nRound > 0) {
            floorTimes.push_back(dFloor);
            subjectTimes.push_back(dSubject);
        }
    }
    // The first .db file found ends the search. Its path only goes into the heading, so a missing
    // cache is reported there without failing the run.
    QString strCache;
    QDirIterator files(qEnvironmentVariable("XDG_DATA_HOME"), QDir::Files, QDirIterator::Subdirectories);
    while (strCache.isEmpty() && files.hasNext()) {
        const QString strPath = files.next();
        if (strPath.endsWith(QStringLiteral(".db")))
            strCache = strPath;
    }
    std::printf("usage event of a search, %d rounds, into %s\n", nRounds,
        strCache.isEmpty() ? "no cache file under XDG_DATA_HOME" : qPrintable(strCache));
    BenchFigure { QStringLiteral("search usage event on the GUI thread"), BenchRounds::median(subjectTimes),
        BenchRounds::median(floorTimes), BenchFigure::Unit::Micros, BenchFigure::Goal::None, 0 }
        .print();
    return 0;
}

// bench_speed [ROUNDS] [--rows N,N...] [--budget SECONDS] [--only PARTS]
// The speed of the program against floors measured in the same run: table
// load, search and clearing (on the catalogue and on generated tables), the
// designation search on a keystroke and a property query with its sort,
// calculate, the search's usage event, start-up and its peak memory. It prints
// every figure with its goal; it fails only when a part could not be measured.
#include "BenchDriver.h"
#include "CalculateBench.h"
#include "SearchBench.h"
#include "StartupBench.h"
#include "TableBench.h"
#include "TraceBench.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

int runWorker(int argc, char* argv[])
{
    const QString strPart = QString::fromLocal8Bit(argv[2]);
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 3; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    const int nRounds = arguments.value(0).toInt();
    if (strPart == QLatin1String("startup")) {
        QCoreApplication app(argc, argv);
        return StartupBench(arguments.value(1), arguments.value(2), arguments.value(3), arguments.value(4))
            .run(nRounds);
    }
    if (strPart == QLatin1String("trace")) {
        QCoreApplication app(argc, argv);
        return TraceBench::run(nRounds, arguments.value(1));
    }
    QApplication app(argc, argv);
    if (strPart == QLatin1String("table"))
        return TableBench::run(
            nRounds, arguments.value(1).toDouble(), arguments.value(2) == QLatin1String("catalogue"));
    if (strPart == QLatin1String("search"))
        return SearchBench::run(nRounds);
    if (strPart == QLatin1String("calculate"))
        return CalculateBench::run(nRounds);
    std::fprintf(stderr, "no worker called %s\n", argv[2]);
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "--worker") == 0)
        return runWorker(argc, argv);
    QCoreApplication app(argc, argv);
    BenchDriver::Options options;
    QString strError;
    if (!BenchDriver::parse(QCoreApplication::arguments().mid(1), &options, &strError)) {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 2;
    }
    return BenchDriver(options).run();
}

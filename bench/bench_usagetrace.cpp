#include "LumUserDataLogUtils.h"
#include "TessPlatform.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QTemporaryDir>

#include <cstdio>

// What one usage event costs the click that sends it: the whole path (host
// values, the program's version resource, the cache insert) against the bare
// insert of the trace library, both measured here on the same cache.
int main(int argc, char* argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QCoreApplication app(argc, argv);
    const QString strLibrary = TessPlatform::programLibraryPath(QStringLiteral("Spurwell"));
    using UploadFn = int (*)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, const char16_t*,
        const char16_t*, const char16_t*);
    const auto upload = reinterpret_cast<UploadFn>(QLibrary::resolve(strLibrary, "UploadUserTraceInfo"));
    if (!upload) {
        std::fprintf(stderr, "no trace library at %s\n", qPrintable(strLibrary));
        return 1;
    }
    constexpr int kEvents = 2000;
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/bench"));

    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kEvents; ++i)
        upload(u"u", u"Lum", u"Tessakit/bench", u"1", u"", u"版本号=,App=bench, 模块号=", u"手动操作;;测试版");
    const double dFloor = double(timer.nsecsElapsed()) / kEvents;

    timer.restart();
    for (int i = 0; i < kEvents; ++i)
        LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/bench"), QStringLiteral("1"));
    const double dEvent = double(timer.nsecsElapsed()) / kEvents;

    std::printf("cache insert alone (floor): %.1f us per event\n", dFloor / 1000.0);
    std::printf("usage event, whole path:    %.1f us per event, %.2f x the floor\n", dEvent / 1000.0, dEvent / dFloor);
    return 0;
}

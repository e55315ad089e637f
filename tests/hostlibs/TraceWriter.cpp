// A program of its own that writes usage events into one trace cache, for the
// tests of several programs writing at once: TraceWriter LIBRARY CACHE COUNT TAG.
// Its exit code is the number of events the library dropped (at most 100).
#include <QCoreApplication>
#include <QLibrary>
#include <QString>

int main(int argc, char* argv[])
{
    if (argc != 5)
        return 100;
    QLibrary library(QString::fromLocal8Bit(argv[1]));
    using UploadFn = int (*)(const char16_t*, const char16_t*, const char16_t*, const char16_t*, const char16_t*,
        const char16_t*, const char16_t*);
    auto upload = reinterpret_cast<UploadFn>(library.resolve("UploadUserTraceInfo"));
    auto setFileName = reinterpret_cast<void (*)(const char16_t*)>(library.resolve("SetCacheFileName"));
    auto setMaxCount = reinterpret_cast<void (*)(int)>(library.resolve("SetCacheItemMaxCount"));
    if (!upload || !setFileName || !setMaxCount)
        return 100;
    const QString strCache = QString::fromLocal8Bit(argv[2]);
    setFileName(reinterpret_cast<const char16_t*>(strCache.utf16()));
    setMaxCount(1000000);
    const int nCount = QString::fromLatin1(argv[3]).toInt();
    const QString strTag = QString::fromLatin1(argv[4]);
    int nDropped = 0;
    for (int i = 0; i < nCount; ++i) {
        const QString strEvent = strTag + QLatin1Char('-') + QString::number(i);
        const auto* pEvent = reinterpret_cast<const char16_t*>(strEvent.utf16());
        nDropped += upload(u"u", u"Lum", pEvent, u"", u"", u"v", u"k") == 1 ? 0 : 1;
    }
    return qMin(nDropped, 100);
}

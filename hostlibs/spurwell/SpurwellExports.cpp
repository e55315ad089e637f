/*
 * Passes the plain C calls on to one process-wide cache object. The exports that touch it take the
 * same mutex first, because the cache does no locking itself. The machine ID bypasses both: it is
 * read once and kept.
 */
#include "Spurwell.h"

#include "TraceCache.h"

#include <fstream>
#include <mutex>
#include <string>

namespace {

std::mutex& cacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

TraceCache& cache()
{
    static TraceCache traceCache;
    return traceCache;
}

std::u16string machineId()
{
    std::ifstream file("/etc/machine-id");
    std::string strId;
    std::getline(file, strId);
    std::u16string strResult;
    for (const char ch : strId) {
        // Drops a carriage return and bytes outside ASCII, so each char kept is one UTF-16 unit. A
        // missing file leaves strId empty and the result "".
        if (static_cast<unsigned char>(ch) < 0x80 && ch != '\r')
            strResult += char16_t(ch);
    }
    return strResult;
}

} // namespace

int UploadUserTraceInfo(const char16_t* pUserName, const char16_t* pPlatform, const char16_t* pEvent,
    const char16_t* pDetail1, const char16_t* pDetail2, const char16_t* pVersion, const char16_t* pKind)
{
    // Held for the whole write, so threads take turns; the wait for another program's lock is
    // timed only from inside append.
    const std::lock_guard<std::mutex> lock(cacheMutex());
    // The order must match the columns of kInsert, since append binds by position.
    return cache().append({ pUserName, pPlatform, pEvent, pDetail1, pDetail2, pVersion, pKind }) ? 1 : 0;
}

int WaitForUpLoadUserTraceLog()
{
    return 0;
}

void SetCacheFileName(const char16_t* pFileName)
{
    const std::lock_guard<std::mutex> lock(cacheMutex());
    // A null name becomes an empty one, which setFileName ignores.
    cache().setFileName(pFileName ? std::u16string(pFileName) : std::u16string());
}

void SetCacheItemMaxCount(int nMaxCount)
{
    const std::lock_guard<std::mutex> lock(cacheMutex());
    cache().setMaxCount(nMaxCount);
}

const char16_t* GetHardWardID()
{
    // Initialised once, even with several threads calling, and not changed afterwards, so the
    // returned pointer needs no mutex.
    static const std::u16string strId = machineId();
    return strId.c_str();
}

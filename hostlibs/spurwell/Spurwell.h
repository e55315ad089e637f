#pragma once

// The five functions of the usage-trace library, exported by plain C name.
// Texts are zero-terminated UTF-16. A cache another program holds locked is
// waited for at most TraceCache::kBusyWaitMs (300 ms).

#define SPURWELL_EXPORT __attribute__((visibility("default")))

extern "C" {

// Keeps one event: user name, platform, event, detail 1, detail 2, version
// record, kind. Returns 1 when the event was cached, 0 when it was dropped.
SPURWELL_EXPORT int UploadUserTraceInfo(const char16_t* pUserName, const char16_t* pPlatform, const char16_t* pEvent,
    const char16_t* pDetail1, const char16_t* pDetail2, const char16_t* pVersion, const char16_t* pKind);

// Nothing is uploaded from here, so there is nothing to wait for; returns 0.
SPURWELL_EXPORT int WaitForUpLoadUserTraceLog();

// The cache database: a file name in the user's data directory
// ($XDG_DATA_HOME, else ~/.local/share), or an absolute path.
SPURWELL_EXPORT void SetCacheFileName(const char16_t* pFileName);

// How many events the cache keeps at most (the newest); values below 1 are ignored.
SPURWELL_EXPORT void SetCacheItemMaxCount(int nMaxCount);

// The machine's ID (/etc/machine-id), "" when unknown. The text lives as long
// as the library.
SPURWELL_EXPORT const char16_t* GetHardWardID();
}

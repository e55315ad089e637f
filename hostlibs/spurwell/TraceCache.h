#pragma once

#include <array>
#include <string>

struct sqlite3;

// The local cache of usage events: one SQLite file holding at most a maximum
// number of events, the oldest dropped first. Several programs may write it at
// once: a writer waits a bounded time for another's lock (events are written on
// the caller's thread, which may be the GUI thread), and drops the event only
// when the lock outlasts the wait. A file that is no sound database is moved
// aside and started anew; a table of other columns is kept under another name.
class TraceCache
{
public:
    static constexpr int kFieldCount = 7;
    // How long a writer waits for a lock another program holds.
    static constexpr int kBusyWaitMs = 300;
    using Fields = std::array<const char16_t*, kFieldCount>;

    void setFileName(const std::u16string& strFileName);
    void setMaxCount(int nMaxCount);

    // True when the event was stored.
    bool append(const Fields& fields);

private:
    std::string filePath() const;
    int store(sqlite3* pDb, const Fields& fields) const;
    // The structure check, once per file and process: a damaged file may still
    // take inserts while losing what it holds.
    int checkOnce(sqlite3* pDb, const std::string& strPath);

    std::u16string m_strFileName = u"LumDataLog.db";
    int m_nMaxCount = 300;
    std::string m_strCheckedPath;
};

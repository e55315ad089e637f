#pragma once

#include <array>
#include <string>

struct sqlite3;

// The local cache of usage events: one SQLite file holding at most a maximum
// number of events, the oldest dropped first. A busy (locked) cache drops the
// event at once; a cache that is not a database is rebuilt.
class TraceCache
{
public:
    static constexpr int kFieldCount = 7;
    using Fields = std::array<const char16_t*, kFieldCount>;

    void setFileName(const std::u16string& strFileName);
    void setMaxCount(int nMaxCount);

    // True when the event was stored.
    bool append(const Fields& fields);

private:
    std::string filePath() const;
    int store(sqlite3* pDb, const Fields& fields) const;

    std::u16string m_strFileName = u"LumDataLog.db";
    int m_nMaxCount = 300;
};

/*
 * Stores usage events in a SQLite file that is opened and closed again for each event. append
 * works out the path, has checkOnce test the file, then has store insert and trim in one
 * transaction. The helpers only report SQLite result codes, and append decides on them: success
 * ends the call, damage moves the file aside for one more try, anything else drops the event. The
 * object takes no lock of its own, so callers on several threads must serialise their calls.
 */
#include "TraceCache.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

#include <sqlite3.h>

namespace {

std::string toUtf8(const std::u16string& strText)
{
    std::string strResult;
    for (std::size_t i = 0; i < strText.size(); ++i) {
        char32_t code = strText[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < strText.size() && strText[i + 1] >= 0xDC00
            && strText[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written
            // below as F0 9F 98 80. A surrogate without its partner becomes U+FFFD instead.
            code = 0x10000 + ((code - 0xD800) << 10) + (strText[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            strResult += char(code);
        } else if (code < 0x800) {
            strResult += char(0xC0 | (code >> 6));
            strResult += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            strResult += char(0xE0 | (code >> 12));
            strResult += char(0x80 | ((code >> 6) & 0x3F));
            strResult += char(0x80 | (code & 0x3F));
        } else {
            strResult += char(0xF0 | (code >> 18));
            strResult += char(0x80 | ((code >> 12) & 0x3F));
            strResult += char(0x80 | ((code >> 6) & 0x3F));
            strResult += char(0x80 | (code & 0x3F));
        }
    }
    return strResult;
}

std::string dataHome()
{
    const char* pDataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored in favour of HOME; if neither is absolute the result is
    // empty and append drops the event.
    if (pDataHome && pDataHome[0] == '/')
        return pDataHome;
    const char* pHome = std::getenv("HOME");
    if (pHome && pHome[0] == '/')
        return std::string(pHome) + "/.local/share";
    return std::string();
}

bool isDamaged(int nCode)
{
    return nCode == SQLITE_CORRUPT || nCode == SQLITE_NOTADB;
}

// Keeps the damaged file beside the new one (one generation) for whoever looks into it.
void moveCacheAside(const std::string& strPath)
{
    std::error_code error;
    std::filesystem::rename(strPath, strPath + ".damaged", error);
    // If the rename fails the file is deleted, as the second try needs the path free. Errors are
    // not reported; that try then meets the same file.
    if (error)
        std::filesystem::remove(strPath, error);
    // SQLite finds these files by the database's name, so leftovers could be applied to the new
    // database.
    for (const char* pSuffix : { "-journal", "-wal", "-shm" })
        std::filesystem::remove(strPath + pSuffix, error);
}

// The columns of the table the cache writes, in order.
const char* const kColumns[]
    = { "ID", "UserName", "Platform", "Event", "Detail1", "Detail2", "Version", "Kind", "Time" };

const char* const kCreateTable = "CREATE TABLE IF NOT EXISTS UserTraceLog ("
                                 "ID INTEGER PRIMARY KEY AUTOINCREMENT, UserName TEXT, Platform TEXT, Event TEXT,"
                                 " Detail1 TEXT, Detail2 TEXT, Version TEXT, Kind TEXT,"
                                 " Time TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')))";
const char* const kInsert = "INSERT INTO UserTraceLog (UserName, Platform, Event, Detail1, Detail2, Version, Kind)"
                            " VALUES (?, ?, ?, ?, ?, ?, ?)";
// IDs grow with each insert, so the highest are the newest: with a limit of 300 and IDs 1 to 301,
// only ID 1 goes.
const char* const kTrim
    = "DELETE FROM UserTraceLog WHERE ID NOT IN (SELECT ID FROM UserTraceLog ORDER BY ID DESC LIMIT ?)";

// Retries a locked cache every millisecond until the deadline. SQLite's own
// timeout sleeps ever longer between tries, so that writers that keep coming
// back quickly can starve one that waits.
int waitForLock(void* pDeadline, int)
{
    const auto deadline = *static_cast<const std::chrono::steady_clock::time_point*>(pDeadline);
    if (std::chrono::steady_clock::now() >= deadline)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

int run(sqlite3* pDb, const char* pSql)
{
    // The low byte is the primary result code; extended codes carry detail above it. Without the
    // mask, 267 (11 + 256) would not compare equal to SQLITE_CORRUPT (11).
    return sqlite3_exec(pDb, pSql, nullptr, nullptr, nullptr) & 0xFF;
}

// The first column of every row of pSql, as text.
int column(sqlite3* pDb, const char* pSql, std::vector<std::string>* pValues)
{
    sqlite3_stmt* pStatement = nullptr;
    int nCode = sqlite3_prepare_v2(pDb, pSql, -1, &pStatement, nullptr) & 0xFF;
    while (nCode == SQLITE_OK && (nCode = sqlite3_step(pStatement) & 0xFF) == SQLITE_ROW) {
        const unsigned char* pText = sqlite3_column_text(pStatement, 0);
        pValues->emplace_back(pText ? reinterpret_cast<const char*>(pText) : "");
        // Set back to OK so that the loop steps again; SQLITE_DONE or an error ends it.
        nCode = SQLITE_OK;
    }
    sqlite3_finalize(pStatement);
    return nCode == SQLITE_DONE ? SQLITE_OK : nCode;
}

// A table UserTraceLog of other columns (another program's, an older layout)
// would refuse every insert: it is kept under a free name and a new one made.
int setAsideForeignTable(sqlite3* pDb)
{
    std::vector<std::string> columns;
    int nCode = column(pDb, "SELECT name FROM pragma_table_info('UserTraceLog')", &columns);
    // No columns means there is no table yet, which is no error: store creates it next.
    if (nCode != SQLITE_OK || columns.empty()
        || columns == std::vector<std::string>(std::begin(kColumns), std::end(kColumns)))
        return nCode;
    std::vector<std::string> tables;
    nCode = column(pDb, "SELECT name FROM sqlite_master WHERE type = 'table'", &tables);
    // Takes the first free number: if UserTraceLogOld1 exists, the table becomes UserTraceLogOld2.
    for (int n = 1; nCode == SQLITE_OK; ++n) {
        const std::string strName = "UserTraceLogOld" + std::to_string(n);
        if (std::find(tables.begin(), tables.end(), strName) == tables.end())
            return run(pDb, ("ALTER TABLE UserTraceLog RENAME TO " + strName).c_str());
    }
    return nCode;
}

} // namespace

void TraceCache::setFileName(const std::u16string& strFileName)
{
    if (!strFileName.empty())
        m_strFileName = strFileName;
}

void TraceCache::setMaxCount(int nMaxCount)
{
    // The count becomes the LIMIT of kTrim, where 0 would delete every event and a negative number
    // would mean no limit.
    if (nMaxCount >= 1)
        m_nMaxCount = nMaxCount;
}

std::string TraceCache::filePath() const
{
    const std::string strName = toUtf8(m_strFileName);
    // front() needs a non-empty name; the default and setFileName's refusal of empty names ensure
    // it.
    if (strName.front() == '/')
        return strName;
    const std::string strHome = dataHome();
    return strHome.empty() ? std::string() : strHome + "/" + strName;
}

bool TraceCache::append(const Fields& fields)
{
    // One deadline covers both tries and every lock met on the way, so the waits do not add up.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyWaitMs);
    const std::string strPath = filePath();
    if (strPath.empty())
        return false;
    std::error_code error;
    // A failure here is not examined, because opening the database then fails too.
    std::filesystem::create_directories(std::filesystem::path(strPath).parent_path(), error);
    for (int nAttempt = 0; nAttempt < 2; ++nAttempt) {
        sqlite3* pDb = nullptr;
        int nCode = sqlite3_open_v2(strPath.c_str(), &pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) & 0xFF;
        if (nCode == SQLITE_OK) {
            sqlite3_busy_handler(pDb, waitForLock, &deadline);
            nCode = checkOnce(pDb, strPath);
        }
        if (nCode == SQLITE_OK)
            nCode = store(pDb, fields);
        // Needed after a failed open as well, since SQLite may still hand out a handle, and before
        // the file is moved.
        sqlite3_close(pDb);
        if (nCode == SQLITE_OK)
            return true;
        if (!isDamaged(nCode))
            return false; // locked beyond the wait, read-only, full: the event is dropped
        moveCacheAside(strPath);
    }
    return false;
}

int TraceCache::checkOnce(sqlite3* pDb, const std::string& strPath)
{
    if (m_strCheckedPath == strPath)
        return SQLITE_OK;
    std::vector<std::string> problems;
    const int nCode = column(pDb, "PRAGMA quick_check", &problems);
    if (nCode != SQLITE_OK)
        return nCode;
    // A sound file yields the single row "ok"; any other result is reported as corruption so that
    // append starts a new file.
    if (problems != std::vector<std::string> { "ok" })
        return SQLITE_CORRUPT;
    // Remembered only after a pass, so a replacement for a file that failed the check is itself
    // checked on the second try.
    m_strCheckedPath = strPath;
    return SQLITE_OK;
}

int TraceCache::store(sqlite3* pDb, const Fields& fields) const
{
    // A trace cache may lose its last events in a power cut, but must not make
    // the click wait for the disk.
    int nCode = run(pDb, "PRAGMA synchronous = OFF");
    if (nCode == SQLITE_OK)
        nCode = run(pDb, "BEGIN IMMEDIATE");
    if (nCode != SQLITE_OK)
        return nCode;
    nCode = setAsideForeignTable(pDb);
    if (nCode == SQLITE_OK)
        nCode = run(pDb, kCreateTable);
    sqlite3_stmt* pInsert = nullptr;
    if (nCode == SQLITE_OK)
        nCode = sqlite3_prepare_v2(pDb, kInsert, -1, &pInsert, nullptr) & 0xFF;
    // SQLite counts parameters from 1. A null field is stored as empty text; ID and Time are
    // filled in by the table.
    for (int i = 0; nCode == SQLITE_OK && i < kFieldCount; ++i)
        nCode = sqlite3_bind_text16(pInsert, i + 1, fields[i] ? fields[i] : u"", -1, SQLITE_TRANSIENT) & 0xFF;
    if (nCode == SQLITE_OK && (nCode = sqlite3_step(pInsert) & 0xFF) == SQLITE_DONE)
        nCode = SQLITE_OK;
    sqlite3_finalize(pInsert);
    sqlite3_stmt* pTrim = nullptr;
    if (nCode == SQLITE_OK)
        nCode = sqlite3_prepare_v2(pDb, kTrim, -1, &pTrim, nullptr) & 0xFF;
    if (nCode == SQLITE_OK)
        nCode = sqlite3_bind_int(pTrim, 1, m_nMaxCount) & 0xFF;
    if (nCode == SQLITE_OK && (nCode = sqlite3_step(pTrim) & 0xFF) == SQLITE_DONE)
        nCode = SQLITE_OK;
    sqlite3_finalize(pTrim);
    if (nCode == SQLITE_OK)
        nCode = run(pDb, "COMMIT");
    // Undoes a table rename or insert already made. Its own result is ignored so that append sees
    // the first error.
    if (nCode != SQLITE_OK)
        run(pDb, "ROLLBACK");
    return nCode;
}

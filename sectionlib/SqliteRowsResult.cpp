/*
 * Steps through a prepared SQLite statement on demand and caches the decoded rows, so a QSqlQuery
 * can move back and forth over them. select prepares the statement on the handle of Qt's own
 * connection and wraps it in a result. Each fetch has cacheRow step until the wanted row is
 * cached, and data then reads from the cache alone. Texts go through a table per column that
 * shares repeated strings. The statement is released once no more rows come, while the cached rows
 * stay readable until detachFromResultSet.
 */
#include "SqliteRowsResult.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>

#include <sqlite3.h>

#include <cstring>
#include <vector>

// The distinct texts of one column, each decoded once and then shared: a
// catalogue column repeats its sizes and thicknesses from row to row. A column
// whose texts hardly repeat (the designations) is soon decoded cell by cell again.
class SqliteRowsResult::ColumnTexts
{
public:
    // Looks the bytes up in an open-addressed hash table and returns the stored string, or decodes
    // and stores a new one.
    QString text(const char* pBytes, int nBytes)
    {
        if (!m_bSharing || nBytes > kLongest)
            return QString::fromUtf8(pBytes, nBytes);
        // Tested once, at the 256th counted lookup: with 63 hits so far (252 < 256) sharing stops,
        // with 64 it stays. Strings already handed out keep their own reference to the text, so
        // dropping the table does not affect them.
        if (++m_nLookups == kTrial && m_nHits * 4 < m_nLookups) {
            m_bSharing = false;
            m_slots = std::vector<Slot>();
            m_bytes = QByteArray();
        }
        if (!m_bSharing)
            return QString::fromUtf8(pBytes, nBytes);
        // Keeps the table at most half full, so the probe below is sure to meet a free slot and
        // end. With 32 texts in 64 slots, 2 * 33 exceeds 64 and the table doubles; an empty table
        // gets its first slots here too.
        if (2 * (m_nUsed + 1) > int(m_slots.size()))
            grow();
        // FNV-1a: the texts are a few bytes long.
        uint nHash = 2166136261u;
        for (int i = 0; i < nBytes; ++i)
            nHash = (nHash ^ uchar(pBytes[i])) * 16777619u;
        // The size is 64 doubled some number of times, a power of two, so the mask does the work
        // of a modulo.
        const size_t nMask = m_slots.size() - 1;
        for (size_t i = nHash & nMask;; i = (i + 1) & nMask) {
            Slot& slot = m_slots[i];
            if (slot.nLength < 0) {
                // The slot keeps an offset, not a pointer, because m_bytes may move when it grows.
                // The offset is its size before the append.
                slot = Slot { nHash, m_bytes.size(), nBytes, QString::fromUtf8(pBytes, nBytes) };
                m_bytes.append(pBytes, nBytes);
                ++m_nUsed;
                return slot.text;
            }
            // Hash and length rule out most slots cheaply; the byte comparison settles a hash
            // collision.
            if (slot.nHash == nHash && slot.nLength == nBytes
                && std::memcmp(m_bytes.constData() + slot.nOffset, pBytes, size_t(nBytes)) == 0) {
                ++m_nHits;
                return slot.text;
            }
        }
    }

private:
    struct Slot
    {
        uint nHash = 0;
        int nOffset = 0;
        int nLength = -1; // -1: free
        QString text;
    };

    // Longer texts are remarks and names, not repeated values.
    static const int kLongest = 40;
    // Lookups after which a column that found fewer than a quarter repeated stops sharing.
    static const int kTrial = 256;

    // Places the old slots anew by their stored hashes, since a wider mask changes their
    // positions. The texts are distinct, so none are compared, and m_bytes stays as it is, which
    // keeps the offsets valid.
    void grow()
    {
        std::vector<Slot> old(m_slots.empty() ? 64 : 2 * m_slots.size());
        old.swap(m_slots);
        const size_t nMask = m_slots.size() - 1;
        for (Slot& slot : old) {
            if (slot.nLength < 0)
                continue;
            size_t i = slot.nHash & nMask;
            while (m_slots[i].nLength >= 0)
                i = (i + 1) & nMask;
            m_slots[i] = std::move(slot);
        }
    }

    std::vector<Slot> m_slots;
    QByteArray m_bytes;
    int m_nUsed = 0;
    int m_nLookups = 0;
    int m_nHits = 0;
    bool m_bSharing = true;
};

QSqlQuery SqliteRowsResult::select(const QSqlDatabase& db, const QString& strSql)
{
    QSqlDriver* pDriver = db.driver();
    const QVariant handle = pDriver && db.isOpen() ? pDriver->handle() : QVariant();
    // The type name guards the cast below: the variant must really hold a sqlite3 pointer. An
    // invalid variant has no type name and fails the test as well.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return QSqlQuery();
    auto* pDb = *static_cast<sqlite3* const*>(handle.data());
    sqlite3_stmt* pStatement = nullptr;
    const QByteArray sql = strSql.toUtf8();
    if (!pDb || sqlite3_prepare_v2(pDb, sql.constData(), sql.size(), &pStatement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(pStatement);
        return QSqlQuery();
    }
    // The query owns its result.
    return QSqlQuery(new SqliteRowsResult(pDriver, pStatement));
}

SqliteRowsResult::SqliteRowsResult(const QSqlDriver* pDriver, sqlite3_stmt* pStatement)
    : QSqlResult(pDriver)
    , m_pStatement(pStatement)
{
    m_nColumns = sqlite3_column_count(pStatement);
    m_texts.resize(m_nColumns);
    // SQLite gives types to cells rather than to result columns, so every field is declared as
    // text whatever its cells hold.
    for (int c = 0; c < m_nColumns; ++c)
        m_record.append(QSqlField(QString::fromUtf8(sqlite3_column_name(pStatement, c)), QVariant::String));
    setQuery(QString::fromUtf8(sqlite3_sql(pStatement)));
    setSelect(true);
    setForwardOnly(false);
    setActive(true);
    // No row has been read yet; the first fetchNext turns this position, -1, into row 0.
    setAt(QSql::BeforeFirstRow);
}

SqliteRowsResult::~SqliteRowsResult()
{
    finalize();
}

QVariant SqliteRowsResult::data(int nColumn)
{
    // Cells lie row after row: with 3 columns, column 1 of row 2 is cell 2 * 3 + 1 = 7.
    const int nCell = at() * m_nColumns + nColumn;
    if (at() < 0 || nColumn < 0 || nColumn >= m_nColumns || nCell >= m_cells.size())
        return QVariant();
    // Looked up first, because a number or blob has just a null text in m_cells. A result of texts
    // alone skips the hash lookup.
    if (!m_otherCells.isEmpty()) {
        const auto it = m_otherCells.constFind(nCell);
        if (it != m_otherCells.constEnd())
            return it.value();
    }
    return m_cells.at(nCell);
}

bool SqliteRowsResult::isNull(int nColumn)
{
    return data(nColumn).isNull();
}

// The result is bound to the statement it was made with and refuses another.
bool SqliteRowsResult::reset(const QString& strQuery)
{
    Q_UNUSED(strQuery)
    return false;
}

// The position moves after the row is cached, so a failed fetch leaves it unchanged.
bool SqliteRowsResult::fetch(int nIndex)
{
    if (nIndex < 0 || !cacheRow(nIndex))
        return false;
    setAt(nIndex);
    return true;
}

bool SqliteRowsResult::fetchFirst()
{
    return fetch(0);
}

bool SqliteRowsResult::fetchNext()
{
    return fetch(at() + 1);
}

bool SqliteRowsResult::fetchLast()
{
    // Each round asks for the row just after the cached ones, until there is none. 12 cells in 3
    // columns then make row 3 the last; without rows the index is -1, which fetch refuses.
    while (cacheRow(m_nColumns > 0 ? m_cells.size() / m_nColumns : 0)) { }
    return m_nColumns > 0 && fetch(m_cells.size() / m_nColumns - 1);
}

int SqliteRowsResult::size()
{
    // Tells Qt that the size is unknown: rows are counted only as they are read.
    return -1;
}

int SqliteRowsResult::numRowsAffected()
{
    return -1;
}

QSqlRecord SqliteRowsResult::record() const
{
    return m_record;
}

void SqliteRowsResult::detachFromResultSet()
{
    finalize();
    m_cells.clear();
    m_cells.squeeze();
    m_otherCells.clear();
}

bool SqliteRowsResult::cacheRow(int nRow)
{
    if (m_nColumns <= 0)
        return false;
    while (m_cells.size() / m_nColumns <= nRow) {
        // The null test matters after the end: stepping a finished statement again could restart
        // it and append its rows a second time.
        if (!m_pStatement || sqlite3_step(m_pStatement) != SQLITE_ROW) {
            finalize();
            return false;
        }
        for (int c = 0; c < m_nColumns; ++c) {
            switch (sqlite3_column_type(m_pStatement, c)) {
            case SQLITE_INTEGER:
                // The key is the index the cell is about to get, so the insert must come before
                // the append. The null text keeps the row at its full number of cells.
                m_otherCells.insert(m_cells.size(), qlonglong(sqlite3_column_int64(m_pStatement, c)));
                m_cells.append(QString());
                break;
            case SQLITE_FLOAT:
                m_otherCells.insert(m_cells.size(), sqlite3_column_double(m_pStatement, c));
                m_cells.append(QString());
                break;
            case SQLITE_BLOB:
                m_otherCells.insert(m_cells.size(),
                    QByteArray(static_cast<const char*>(sqlite3_column_blob(m_pStatement, c)),
                        sqlite3_column_bytes(m_pStatement, c)));
                m_cells.append(QString());
                break;
            case SQLITE_NULL:
                // A null text, as Qt's driver reads NULL.
                m_cells.append(QString());
                break;
            default: {
                const auto* pText = reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, c));
                m_cells.append(m_texts[size_t(c)].text(pText, sqlite3_column_bytes(m_pStatement, c)));
                break;
            }
            }
        }
    }
    return true;
}

// May run repeatedly, from cacheRow, detachFromResultSet and the destructor: finalizing a null
// statement does nothing.
void SqliteRowsResult::finalize()
{
    sqlite3_finalize(m_pStatement);
    m_pStatement = nullptr;
    // No more rows to decode.
    m_texts.clear();
}

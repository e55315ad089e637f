/*
 * Reads a SQLite database without changing it and turns each UserTraceLog row into one string. The
 * open is read-only, so a missing file fails instead of being created, and a failed open or
 * prepare leaves the list empty.
 */
#include "TraceCacheFile.h"

#include <QFile>

#include <sqlite3.h>

QStringList TraceCacheFile::rows(const QString& strPath)
{
    QStringList rows;
    sqlite3* pDb = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(strPath).constData(), &pDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* pQuery = nullptr;
        if (sqlite3_prepare_v2(pDb,
                "SELECT UserName, Platform, Event, Detail1, Detail2, Version, Kind FROM UserTraceLog ORDER BY ID", -1,
                &pQuery, nullptr)
            == SQLITE_OK) {
            while (sqlite3_step(pQuery) == SQLITE_ROW) {
                QStringList fields;
                for (int i = 0; i < 7; ++i)
                    fields << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(pQuery, i)));
                rows << fields.join(QLatin1Char('|'));
            }
        }
        sqlite3_finalize(pQuery);
    }
    // SQLite usually sets a handle even when the open fails, so the close stands outside the
    // success branch.
    sqlite3_close(pDb);
    return rows;
}

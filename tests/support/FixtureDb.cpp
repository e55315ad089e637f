/*
 * Builds a database file by running a whole SQL script through sqlite3_exec, with the schema text
 * read from a file whose path is set at build time.
 */
#include "FixtureDb.h"

#include <QFile>

#include <sqlite3.h>

QString FixtureDb::write(const QString& strPath, const QString& strSql)
{
    // An existing file would be opened and kept, and its old tables would clash with the script's.
    QFile::remove(strPath);
    sqlite3* pDb = nullptr;
    if (sqlite3_open(QFile::encodeName(strPath).constData(), &pDb) != SQLITE_OK) {
        const QString strError = QString::fromUtf8(sqlite3_errmsg(pDb));
        // A failed open can still leave a handle to close, after its message is copied.
        sqlite3_close(pDb);
        return strError;
    }
    char* pMessage = nullptr;
    QString strError;
    if (sqlite3_exec(pDb, strSql.toUtf8().constData(), nullptr, nullptr, &pMessage) != SQLITE_OK) {
        strError = QString::fromUtf8(pMessage ? pMessage : "error");
        sqlite3_free(pMessage);
    }
    sqlite3_close(pDb);
    return strError;
}

QString FixtureDb::schemaSql()
{
    QFile file(QStringLiteral(TESSALY_CATALOGUE_SCHEMA));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString FixtureDb::schemaSqlWithoutConstraints()
{
    return schemaSql().remove(QStringLiteral(" NOT NULL")).remove(QStringLiteral(" UNIQUE"));
}

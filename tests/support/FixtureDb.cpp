#include "FixtureDb.h"

#include <QFile>

#include <sqlite3.h>

QString FixtureDb::write(const QString& strPath, const QString& strSql)
{
    QFile::remove(strPath);
    sqlite3* pDb = nullptr;
    if (sqlite3_open(QFile::encodeName(strPath).constData(), &pDb) != SQLITE_OK) {
        const QString strError = QString::fromUtf8(sqlite3_errmsg(pDb));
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
    return QStringLiteral(
        "CREATE TABLE SECTIONTABLE (ID INTEGER, TYPE INTEGER, NAME TEXT, \"ORDER\" INTEGER, ICON TEXT,"
        " ICONCOUNT INTEGER, IMAGE TEXT, NORMTABLE TEXT);"
        "CREATE TABLE SUBTYPES (ID INTEGER, SECTIONID INTEGER, NAME TEXT, \"ORDER\" INTEGER, SHOWCOLS TEXT,"
        " REMARK TEXT);"
        "CREATE TABLE HEADERNAMES (\"INDEX\" TEXT, HEADERNAME TEXT);"
        "CREATE TABLE WELDMARKINFO (SECTIONID INTEGER, TEXT TEXT, POS TEXT, CENTER TEXT);"
        "CREATE TABLE WELDCALCINFO (SECTIONID INTEGER, AREA TEXT, WEIGHTPERM TEXT, AREAPERM TEXT);"
        "CREATE TABLE BARTOWELD (BARID INTEGER, WELDID INTEGER);");
}

#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// The library's one connection to Section.db (Qt's default connection) and the
// way every catalogue query runs and reports failure.
class SectionDb
{
public:
    // The directory of the running program; Section.db and the pictures live there.
    static QString programDirPath();

    // Makes sure the default connection (registered on first use) is open on
    // programDirPath()/Section.db. An open connection is kept while the file
    // is the one it opened (same size and times) and no open or query has
    // failed since; otherwise it is closed and opened afresh.
    // A failed open is reported with "error open db!".
    static void openSectionDb();

    // The registered default connection (opened again if it was closed).
    static QSqlDatabase database();

    // Prepares and executes strQuery once on query (made on database()). On failure shows
    // strFailureMessage in a warning box, has the next openSectionDb() open afresh and
    // returns false.
    static bool exec(QSqlQuery& query, const QString& strQuery, const QString& strFailureMessage);
    // What exec does on failure: the warning box, and a fresh open next time.
    static void fail(const QString& strFailureMessage);

    // The modal warning box of the library: no parent, empty title, one OK button.
    static void warn(const QString& strMessage);
};

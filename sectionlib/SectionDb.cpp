#include "SectionDb.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// What tells one state of the catalogue file from another: a file replaced or
// rewritten has another size or time.
struct FileStamp
{
    bool bExists = false;
    qint64 nSize = 0;
    QDateTime modified;
    QDateTime changed;
    QDateTime born;

    static FileStamp of(const QString& strPath)
    {
        const QFileInfo info(strPath);
        return { info.exists(), info.size(), info.lastModified(), info.metadataChangeTime(), info.birthTime() };
    }

    bool operator==(const FileStamp& other) const
    {
        return bExists == other.bExists && nSize == other.nSize && modified == other.modified
            && changed == other.changed && born == other.born;
    }
};

// The connection as the last open left it.
struct OpenConnection
{
    bool bUsable = false;
    QString strPath;
    FileStamp stamp;
};

OpenConnection& openConnection()
{
    static OpenConnection connection;
    return connection;
}

} // namespace

QString SectionDb::programDirPath()
{
    return QCoreApplication::applicationDirPath();
}

void SectionDb::openSectionDb()
{
    const QString strDriver = QStringLiteral("QSQLITE");
    const QString strPath = programDirPath() + QStringLiteral("/Section.db");
    OpenConnection& connection = openConnection();
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    // An open SQLite connection keeps reading the file it opened even after that
    // file has been replaced: a changed file is opened afresh.
    if (connection.bUsable && db.isOpen() && db.driverName() == strDriver && connection.strPath == strPath
        && connection.stamp == FileStamp::of(strPath))
        return;
    // Registering the default connection again would replace it, but Qt reports
    // every replacement on standard error: the first registration is closed and
    // opened afresh instead. Queries made before end either way.
    if (db.driverName() == strDriver)
        db.close();
    else
        db = QSqlDatabase::addDatabase(strDriver);
    db.setDatabaseName(strPath);
    connection.bUsable = db.open();
    connection.strPath = strPath;
    // Taken after the open, which may have created the file.
    connection.stamp = FileStamp::of(strPath);
    if (!connection.bUsable)
        warn(QStringLiteral("error open db!"));
}

QSqlDatabase SectionDb::database()
{
    return QSqlDatabase::database();
}

bool SectionDb::exec(QSqlQuery& query, const QString& strQuery, const QString& strFailureMessage)
{
    // A statement that fails to prepare (no such table or column) also fails to execute.
    query.prepare(strQuery);
    if (query.exec())
        return true;
    fail(strFailureMessage);
    return false;
}

void SectionDb::fail(const QString& strFailureMessage)
{
    // The file may have been damaged or swapped under the connection.
    openConnection().bUsable = false;
    warn(strFailureMessage);
}

void SectionDb::warn(const QString& strMessage)
{
    QMessageBox::warning(nullptr, QString(), strMessage);
}

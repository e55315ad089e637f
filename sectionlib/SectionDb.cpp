#include "SectionDb.h"

#include <QCoreApplication>
#include <QMessageBox>

QString SectionDb::programDirPath()
{
    return QCoreApplication::applicationDirPath();
}

void SectionDb::openSectionDb()
{
    // Registering the default connection again would replace it, but Qt reports
    // every replacement on standard error: the first registration is closed and
    // opened afresh instead. Queries made before end either way.
    const QString strDriver = QStringLiteral("QSQLITE");
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (db.driverName() == strDriver)
        db.close();
    else
        db = QSqlDatabase::addDatabase(strDriver);
    db.setDatabaseName(programDirPath() + QStringLiteral("/Section.db"));
    if (!db.open())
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
    warn(strFailureMessage);
    return false;
}

void SectionDb::warn(const QString& strMessage)
{
    QMessageBox::warning(nullptr, QString(), strMessage);
}

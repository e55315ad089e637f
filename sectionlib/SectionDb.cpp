#include "SectionDb.h"

#include <QCoreApplication>
#include <QMessageBox>

QString SectionDb::programDirPath()
{
    return QCoreApplication::applicationDirPath();
}

void SectionDb::openSectionDb()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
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

/*
 * Puts the library and a new Section.db into the running program's directory. The library is
 * copied only if it is not there yet, while each further call replaces the database.
 */
#include "StagedCatalogue.h"

#include "FixtureDb.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString StagedCatalogue::stage(const QString& strSql)
{
    const QString strDir = QCoreApplication::applicationDirPath();
    const QString strLibrary = QString::fromLocal8Bit(TESSCORE_FILE);
    const QString strTarget = strDir + QLatin1Char('/') + QFileInfo(strLibrary).fileName();
    if (!QFile::exists(strTarget) && !QFile::copy(strLibrary, strTarget))
        return QStringLiteral("cannot copy ") + strLibrary;
    return FixtureDb::write(strDir + QStringLiteral("/Section.db"), FixtureDb::schemaSql() + strSql);
}

/*
 * Puts the core library and a freshly written database into the running program's directory. The
 * library is copied when absent, while the database is written from the schema and the caller's
 * rows, which the two row builders format.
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
    // QFile::copy does not overwrite, so a library left by an earlier run is kept instead of being
    // reported as an error.
    if (!QFile::exists(strTarget) && !QFile::copy(strLibrary, strTarget))
        return QStringLiteral("cannot copy ") + strLibrary;
    return FixtureDb::write(strDir + QStringLiteral("/Section.db"), FixtureDb::schemaSql() + strSql);
}

QString StagedCatalogue::sectionRow(int nID, int nType, const QString& strName, int nOrder)
{
    return QStringLiteral("INSERT INTO SECTIONTABLE VALUES (%1, %2, '%3', %4, '', 4, '', NULL);")
        .arg(nID)
        .arg(nType)
        .arg(strName)
        .arg(nOrder);
}

QString StagedCatalogue::subTypeRow(int nID, int nSection, const QString& strName, int nOrder)
{
    return QStringLiteral("INSERT INTO SUBTYPES VALUES (%1, %2, '%3', %4, NULL, NULL);")
        .arg(nID)
        .arg(nSection)
        .arg(strName)
        .arg(nOrder);
}

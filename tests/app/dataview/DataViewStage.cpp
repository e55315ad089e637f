/*
 * Fills the running test program's own directory with the library and a Section.db, either written
 * from SQL or copied from the build. After each new Section.db a list request follows, whose
 * result is dropped, so the data manager turns to the new file.
 */
#include "DataViewStage.h"

#include "FixtureDb.h"
#include "StagedProgram.h"
#include "VelSMDataMgr.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString dbPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Section.db");
}

} // namespace

bool DataViewStage::stageLibrary()
{
    return !StagedProgram::copyInto(QStringLiteral(TESSALY_TESSCORE_FILE), QCoreApplication::applicationDirPath())
                .isEmpty();
}

QString DataViewStage::writeCatalogue(const QString& strSql)
{
    const QString strError = FixtureDb::write(dbPath(), FixtureDb::schemaSql() + strSql);
    QList<SectionInfo> list;
    VelSMDataMgr::getInstance()->getXingCaiList(list);
    return strError;
}

bool DataViewStage::stageRealCatalogue()
{
    // QFile::copy() does not overwrite, so an earlier Section.db has to go first.
    QFile::remove(dbPath());
    if (!QFile::copy(QStringLiteral(TESSALY_SECTION_DB), dbPath()))
        return false;
    QList<SectionInfo> list;
    VelSMDataMgr::getInstance()->getXingCaiList(list);
    return true;
}

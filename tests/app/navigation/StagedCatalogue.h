#pragma once

#include <QString>

// A catalogue beside a staged test program (TESSALY_STAGED_TEST_MAIN): the
// built Tesscore library and a Section.db made from the schema plus strSql.
// Returns an error text, empty on success.
namespace StagedCatalogue {

QString stage(const QString& strSql);

// INSERT statements of the fixtures: a category (icon '' in 4 frames) and a
// profile sub-type.
QString sectionRow(int nID, int nType, const QString& strName, int nOrder);
QString subTypeRow(int nID, int nSection, const QString& strName, int nOrder);

} // namespace StagedCatalogue

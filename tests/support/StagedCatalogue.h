#pragma once

#include <QString>

// A catalogue beside a staged test program (TESSALY_STAGED_TEST_MAIN): the
// built Tesscore library and a Section.db made from the schema plus strSql.
// Returns an error text, empty on success.
namespace StagedCatalogue {

QString stage(const QString& strSql);

} // namespace StagedCatalogue

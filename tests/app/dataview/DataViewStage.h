#pragma once

#include <QString>

// The staged program directory of a data view test: Tesscore beside the test
// program, so the data manager loads it, and a Section.db of the test's making.
namespace DataViewStage {

// Copies Tesscore into the program directory; call before the data manager's first use.
bool stageLibrary();

// Replaces Section.db by the catalogue schema plus strSql and lets the library open it
// again (as the program's first list request does). Returns an error text, empty on success.
QString writeCatalogue(const QString& strSql);

// Copies the real catalogue (Section.db of the build) into the program directory.
bool stageRealCatalogue();

} // namespace DataViewStage

#pragma once

#include <QString>
#include <QStringList>

// Runs programs from copies in temporary program directories, so that what
// they find beside themselves (Section.db, Tesscore, pictures) is what the test
// put there. The program directory follows the executable's real path, so a
// link would not do: the file is copied.
namespace StagedProgram {

// True in the copy started by runStagedCopy.
bool isStaged();

// Copies the running executable into a new temporary directory, runs the copy
// with the same arguments and returns its exit code; removes the directory after.
int runStagedCopy(int argc, char* argv[]);

// Copies strProgram into strDir (keeping its file name) and returns the copy's path.
QString copyInto(const QString& strProgram, const QString& strDir);

// Copies what the built program finds beside itself (the library file
// strLibraryFileName, Section.db and the section pictures under images/) from
// strBuiltDir into this staged program's directory. Returns an error text,
// empty on success.
QString copyBuiltCatalogue(const QString& strBuiltDir, const QString& strLibraryFileName);

} // namespace StagedProgram

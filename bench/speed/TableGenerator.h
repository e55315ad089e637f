#pragma once

#include <QString>

// Makes a catalogue with one very long normative table: in a copy of
// Section.db, the rows of its largest profile sub-type are replaced by nRows
// rows repeated from the originals. Repeats after the first keep every value
// but carry their repeat number in the first shown column ("Φ32×2.5/17"), so
// the designations stay distinct and a search for one still hides most rows.
namespace TableGenerator {

// Returns "" on success, else what went wrong.
QString generate(const QString& strDbPath, int nRows);

} // namespace TableGenerator

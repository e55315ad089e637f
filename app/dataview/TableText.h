#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The shown part of a normative table as text for other programs: the header
// labels and rows as a spreadsheet pastes them, and as a CSV file.
namespace TableText {

// One line per row, the header labels first; cells separated by tabs, each line
// ended by a line feed. Tabs and line breaks inside a cell become blanks.
QString tabSeparated(const QStringList& labels, const QVector<QStringList>& rows);

// The CSV file (RFC 4180, CRLF line ends) in UTF-8 with a byte-order mark, so
// that spreadsheet programs read the Chinese headers: the label names, then a
// row of the units where any label carries one ("Ix(cm⁴)": Ix over cm⁴), then
// the rows.
QByteArray csv(const QStringList& labels, const QVector<QStringList>& rows);

} // namespace TableText

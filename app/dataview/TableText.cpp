/*
 * Writes a table as text in two formats that share one row builder and differ in how a cell is
 * protected. The tab-separated form replaces characters that would break the grid, while the CSV
 * form quotes them and so loses nothing. CSV also splits units from the labels into a row of their
 * own.
 */
#include "TableText.h"

#include "HeaderLabel.h"

namespace {

QString spreadsheetCell(QString strCell)
{
    // One blank per character, so a carriage return with a line feed becomes two.
    for (QChar& c : strCell) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return strCell;
}

QString csvField(const QString& strCell)
{
    if (!strCell.contains(QLatin1Char(',')) && !strCell.contains(QLatin1Char('"'))
        && !strCell.contains(QLatin1Char('\n')) && !strCell.contains(QLatin1Char('\r')))
        return strCell;
    // Inner quotes are doubled before the outer ones are added: 3"x becomes "3""x".
    return QLatin1Char('"') + QString(strCell).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

template <typename Cell> QString line(const QStringList& cells, Cell cell, QChar separator)
{
    QStringList out;
    out.reserve(cells.size());
    for (const QString& strCell : cells)
        out.append(cell(strCell));
    return out.join(separator);
}

} // namespace

QString TableText::tabSeparated(const QStringList& labels, const QVector<QStringList>& rows)
{
    QString strText = line(labels, spreadsheetCell, QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& row : rows)
        strText += line(row, spreadsheetCell, QLatin1Char('\t')) + QLatin1Char('\n');
    return strText;
}

QByteArray TableText::csv(const QStringList& labels, const QVector<QStringList>& rows)
{
    const QString strEnd = QStringLiteral("\r\n");
    QStringList names;
    QStringList units;
    bool bUnits = false;
    for (const QString& strLabel : labels) {
        const HeaderLabel label(strLabel);
        // A label without a unit is written exactly as given, not in its trimmed form.
        names.append(label.unit().isEmpty() ? strLabel : label.name());
        // Empty units are appended too, to keep the columns aligned.
        units.append(label.unit());
        bUnits = bUnits || !label.unit().isEmpty();
    }
    QString strText = line(names, csvField, QLatin1Char(',')) + strEnd;
    if (bUnits)
        strText += line(units, csvField, QLatin1Char(',')) + strEnd;
    for (const QStringList& row : rows)
        strText += line(row, csvField, QLatin1Char(',')) + strEnd;
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding of the Chinese
    // labels.
    return QByteArray("\xEF\xBB\xBF") + strText.toUtf8();
}

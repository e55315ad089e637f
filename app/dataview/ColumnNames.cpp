/*
 * Splits column labels into symbol, lead and unit once, in the constructor, and answers name
 * lookups from the stored parts. resolve goes through tiers, exact names before exact identifiers
 * before identifiers in another letter case, so that names differing only in case stay apart.
 * Lookups and lists start at column 1; typeableName also accepts column 0.
 */
#include "ColumnNames.h"

#include "HeaderLabel.h"

namespace {

// Keeps a column whose names match in two ways from counting twice, which would make resolve
// report it as ambiguous.
void addOnce(QVector<int>* pColumns, int nColumn)
{
    if (!pColumns->contains(nColumn))
        pColumns->append(nColumn);
}

} // namespace

ColumnNames::ColumnNames(const QStringList& identifiers, const QStringList& labels, const QVector<bool>& numeric)
{
    // The lists may differ in length: value(i) past the end gives an empty string or false, so a
    // column without a numeric entry counts as not numeric.
    const int nColumns = qMax(identifiers.size(), labels.size());
    m_columns.resize(nColumns);
    for (int i = 0; i < nColumns; ++i) {
        Column& column = m_columns[i];
        const HeaderLabel label(labels.value(i));
        column.strIdentifier = identifiers.value(i);
        column.strSymbol = label.symbol();
        column.strLead = label.lead();
        column.strUnit = label.unit();
        column.bNumeric = i > 0 && numeric.value(i);
    }
}

ColumnNames::Resolution ColumnNames::resolve(const QString& strName) const
{
    Resolution resolution;
    // An empty name would otherwise equal the empty symbol, lead or identifier of columns that
    // lack one.
    if (strName.isEmpty())
        return resolution;
    // 1. Symbols and Chinese names as written, 2. identifiers as written,
    // 3. identifiers in any case, when nothing else answers to that spelling.
    QVector<int> exactNames;
    QVector<int> exactIdentifiers;
    QVector<int> foldedIdentifiers;
    QVector<int> foldedAll;
    for (int i = 1; i < m_columns.size(); ++i) {
        const Column& column = m_columns.at(i);
        if (column.strSymbol == strName || column.strLead == strName)
            addOnce(&exactNames, i);
        if (column.strIdentifier == strName)
            addOnce(&exactIdentifiers, i);
        if (column.strIdentifier.compare(strName, Qt::CaseInsensitive) == 0) {
            addOnce(&foldedIdentifiers, i);
            addOnce(&foldedAll, i);
        }
        if (column.strSymbol.compare(strName, Qt::CaseInsensitive) == 0
            || column.strLead.compare(strName, Qt::CaseInsensitive) == 0)
            addOnce(&foldedAll, i);
    }
    QVector<int> meant;
    // The last tier is opened only by an identifier but then takes in symbols and leads too. With
    // identifier IX in column 3 and symbol ix in column 5, typing iX matches the identifier of
    // column 3, yet both columns are meant and the answer is Ambiguous. A symbol or lead that
    // matches only in another case stays Unknown.
    if (!exactNames.isEmpty())
        meant = exactNames;
    else if (!exactIdentifiers.isEmpty())
        meant = exactIdentifiers;
    else if (!foldedIdentifiers.isEmpty())
        meant = foldedAll;
    if (meant.isEmpty())
        return resolution;
    if (meant.size() > 1) {
        resolution.status = Status::Ambiguous;
        for (int nColumn : qAsConst(meant))
            resolution.candidates.append(typeableName(nColumn));
        return resolution;
    }
    resolution.nColumn = meant.first();
    // NotNumeric still carries the column number, so a caller can tell which column was named.
    resolution.status = m_columns.at(resolution.nColumn).bNumeric ? Status::Found : Status::NotNumeric;
    return resolution;
}

QString ColumnNames::typeableName(int nColumn) const
{
    if (nColumn < 0 || nColumn >= m_columns.size())
        return QString();
    const Column& column = m_columns.at(nColumn);
    if (!column.strSymbol.isEmpty())
        return column.strSymbol;
    return column.strIdentifier.isEmpty() ? column.strLead : column.strIdentifier;
}

QStringList ColumnNames::typeableNames() const
{
    // The section properties first, which queries mostly ask for; the dimensions in mm after them.
    QStringList properties;
    QStringList dimensions;
    for (int i = 1; i < m_columns.size(); ++i) {
        // Only the exact unit "mm" makes a dimension; a numeric column without a unit goes with
        // the properties.
        if (m_columns.at(i).bNumeric)
            (m_columns.at(i).strUnit == QLatin1String("mm") ? dimensions : properties).append(typeableName(i));
    }
    return properties + dimensions;
}

int ColumnNames::massColumn() const
{
    // The first numeric column meeting either condition wins, so a kg/m column standing before G
    // is the one returned.
    for (int i = 1; i < m_columns.size(); ++i) {
        const Column& column = m_columns.at(i);
        if (column.bNumeric && (column.strIdentifier == QLatin1String("G") || column.strUnit == QLatin1String("kg/m")))
            return i;
    }
    return -1;
}

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The names under which the columns of one normative table can be asked for in
// a condition: the symbol its label starts with (case-sensitive: Ix is the
// moment of inertia, ix the radius of gyration), the Chinese name before its
// unit ("理论重量"), and its column identifier (G), which also matches in
// another letter case where no other column answers to that spelling.
// Column 0 (the designation) and columns without a single number are no
// property columns.
class ColumnNames
{
public:
    enum class Status { Found, Unknown, Ambiguous, NotNumeric };

    struct Resolution
    {
        Status status = Status::Unknown;
        int nColumn = -1;
        // Ambiguous: the typeable names of the columns meant.
        QStringList candidates;
    };

    // identifiers[i] and labels[i] belong to column i; numeric[i] says whether
    // the column holds at least one number.
    ColumnNames(const QStringList& identifiers, const QStringList& labels, const QVector<bool>& numeric);

    Resolution resolve(const QString& strName) const;

    // The property columns' names a user types: the symbol, or else the
    // identifier, or else the name; section properties first, then the
    // dimensions (unit mm), each in column order.
    QStringList typeableNames() const;
    QString typeableName(int nColumn) const;

    // The column of the mass per metre: identifier G, or the unit kg/m; -1 when none.
    int massColumn() const;

private:
    struct Column
    {
        QString strIdentifier;
        QString strSymbol;
        QString strLead;
        QString strUnit;
        bool bNumeric = false;
    };

    QVector<Column> m_columns;
};

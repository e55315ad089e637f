#include "VelNormTableModel.h"

VelNormTableModel::VelNormTableModel(QObject* parent)
    : QSqlQueryModel(parent)
{
}

QVariant VelNormTableModel::data(const QModelIndex& item, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (!item.isValid() || item.row() >= m_rows.size())
        return QVariant();
    const QVector<QVariant>& row = m_rows.at(item.row());
    return item.column() < row.size() ? row.at(item.column()) : QVariant();
}

void VelNormTableModel::queryChange()
{
    while (canFetchMore())
        fetchMore();
    m_rows.clear();
    const int nRows = rowCount();
    m_rows.reserve(nRows);
    const int nColumns = columnCount();
    for (int r = 0; r < nRows; ++r) {
        QVector<QVariant> values;
        values.reserve(nColumns);
        for (int c = 0; c < nColumns; ++c)
            values.append(QSqlQueryModel::data(index(r, c), Qt::DisplayRole));
        m_rows.append(values);
    }
}

#include "VelNormTableModel.h"

#include <QSqlRecord>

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
    for (int r = 0; r < nRows; ++r) {
        const QSqlRecord row = record(r);
        QVector<QVariant> values;
        values.reserve(row.count());
        for (int c = 0; c < row.count(); ++c)
            values.append(row.value(c));
        m_rows.append(values);
    }
}

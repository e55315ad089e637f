#include "VelNormTableModel.h"

#include "SearchText.h"

#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtMath>

#include <algorithm>
#include <numeric>

namespace {

// Texts with their digit runs compared by value, the rest ignoring case.
int compareNaturally(const QString& strA, const QString& strB)
{
    int i = 0;
    int j = 0;
    while (i < strA.size() && j < strB.size()) {
        if (strA.at(i).isDigit() && strB.at(j).isDigit()) {
            const int nStartA = i;
            const int nStartB = j;
            while (i < strA.size() && strA.at(i).isDigit())
                ++i;
            while (j < strB.size() && strB.at(j).isDigit())
                ++j;
            // Leading zeros aside, the longer run is the larger number.
            const QStringRef runA = strA.midRef(nStartA, i - nStartA);
            const QStringRef runB = strB.midRef(nStartB, j - nStartB);
            int nZerosA = 0;
            int nZerosB = 0;
            while (nZerosA < runA.size() - 1 && runA.at(nZerosA) == QLatin1Char('0'))
                ++nZerosA;
            while (nZerosB < runB.size() - 1 && runB.at(nZerosB) == QLatin1Char('0'))
                ++nZerosB;
            const int nLengthA = runA.size() - nZerosA;
            const int nLengthB = runB.size() - nZerosB;
            if (nLengthA != nLengthB)
                return nLengthA < nLengthB ? -1 : 1;
            const int nDigits = runA.mid(nZerosA).compare(runB.mid(nZerosB));
            if (nDigits != 0)
                return nDigits;
            continue;
        }
        const QChar charA = strA.at(i).toCaseFolded();
        const QChar charB = strB.at(j).toCaseFolded();
        if (charA != charB)
            return charA < charB ? -1 : 1;
        ++i;
        ++j;
    }
    return (strA.size() - i) - (strB.size() - j);
}

// True when no character of strText has case and none folds to one of them:
// ASCII digits and marks, "×" and ideographs. A case-sensitive search for such a
// text finds exactly what a case-insensitive one finds, without folding every
// character of every designation.
bool hasNoCase(const QString& strText)
{
    for (const QChar c : strText) {
        const ushort nCode = c.unicode();
        const ushort nLower = nCode | 0x20;
        const bool bAsciiMark = nCode < 0x80 && !(nLower >= 'a' && nLower <= 'z');
        const bool bIdeograph = nCode >= 0x4E00 && nCode <= 0x9FFF;
        if (!bAsciiMark && !bIdeograph && nCode != 0x00D7)
            return false;
    }
    return true;
}

struct SortKey
{
    enum Kind { Number, Text, Empty };
    Kind kind = Empty;
    double dValue = 0;
    QString strText;
};

SortKey sortKey(const QString& strCell)
{
    SortKey key;
    // toDouble skips blanks itself; a number needs no copy of its text.
    bool bNumber = false;
    key.dValue = strCell.toDouble(&bNumber);
    // "nan" and "inf" read as numbers but have no place among them.
    if (bNumber && qIsFinite(key.dValue)) {
        key.kind = SortKey::Number;
        return key;
    }
    key.strText = strCell.trimmed();
    key.kind = key.strText.isEmpty() ? SortKey::Empty : SortKey::Text;
    return key;
}

// <0, 0, >0 in ascending order.
int compareKeys(const SortKey& a, const SortKey& b)
{
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == SortKey::Number)
        return a.dValue < b.dValue ? -1 : (b.dValue < a.dValue ? 1 : 0);
    return a.kind == SortKey::Text ? compareNaturally(a.strText, b.strText) : 0;
}

} // namespace

VelNormTableModel::VelNormTableModel(QObject* parent)
    : QSqlQueryModel(parent)
{
    // setQuery resets the model before it takes the new query, and leaves out
    // fetchMore for one it refuses (inactive or forward-only): the old rows go at
    // that reset, so a refused query shows none.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (!m_bOwnReset)
            clearStore();
    });
}

int VelNormTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shown.size();
}

QVariant VelNormTableModel::data(const QModelIndex& item, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const int nSource = item.isValid() ? sourceRow(item.row()) : -1;
    if (nSource < 0)
        return QVariant();
    return m_rows.at(nSource).value(item.column());
}

QVariant VelNormTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        const int nSource = sourceRow(section);
        return nSource < 0 ? QVariant() : QVariant(nSource + 1);
    }
    return QSqlQueryModel::headerData(section, orientation, role);
}

bool VelNormTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (m_nHeaderChanges == 0)
        return QSqlQueryModel::setHeaderData(section, orientation, value, role);
    const QSignalBlocker blocker(this);
    const bool bSet = QSqlQueryModel::setHeaderData(section, orientation, value, role);
    m_bHeaderChanged = m_bHeaderChanged || bSet;
    return bSet;
}

void VelNormTableModel::beginHeaderChanges()
{
    ++m_nHeaderChanges;
}

void VelNormTableModel::endHeaderChanges()
{
    if (m_nHeaderChanges == 0 || --m_nHeaderChanges > 0 || !m_bHeaderChanged)
        return;
    m_bHeaderChanged = false;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

bool VelNormTableModel::canFetchMore(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return false;
}

void VelNormTableModel::fetchMore(const QModelIndex& parent)
{
    // setQuery asks for the first rows inside its model reset, with the new query
    // before its first row: all rows are read there, so that one reset shows them.
    if (parent.isValid() || !query().isActive() || query().at() != QSql::BeforeFirstRow)
        return;
    readQuery();
}

void VelNormTableModel::readQuery()
{
    clearStore();
    QSqlQuery rows = query();
    const int nColumns = rows.record().count();
    while (rows.next()) {
        QStringList values;
        values.reserve(nColumns);
        for (int c = 0; c < nColumns; ++c)
            values.append(rows.value(c).toString());
        if (!values.isEmpty())
            SearchText::appendDesignationKey(values.first(), &m_designationKeys);
        m_designationKeyEnds.append(m_designationKeys.size());
        m_rows.append(values);
    }
    // A read that ends in an error keeps no rows, and says so to whoever filled the model.
    const QSqlError error = rows.lastError();
    if (error.isValid()) {
        clearStore();
        setLastError(error);
    }
    // The values live on in the store; the statement need not.
    rows.finish();
    rebuildShownRows();
}

void VelNormTableModel::clear()
{
    // The store first: the base class's reset asks for the rows again.
    clearStore();
    QSqlQueryModel::clear();
}

void VelNormTableModel::clearStore()
{
    m_rows.clear();
    // Emptied, not freed: the next table fills the same blocks.
    m_designationKeys.resize(0);
    m_designationKeyEnds.resize(0);
    m_shown.clear();
    dropConditions();
}

void VelNormTableModel::dropConditions()
{
    m_strDesignationFilter.clear();
    m_rowFilter = nullptr;
    m_keyFilter = nullptr;
    dropOrder();
}

void VelNormTableModel::dropOrder()
{
    m_order.clear();
    m_bOrderOfShownOnly = false;
    m_nSortColumn = -1;
    m_sortOrder = Qt::AscendingOrder;
}

int VelNormTableModel::sourceRow(int nRow) const
{
    return nRow >= 0 && nRow < m_shown.size() ? m_shown.at(nRow) : -1;
}

void VelNormTableModel::setDesignationFilter(const QString& strText)
{
    m_strDesignationFilter = strText;
    sortAllRows();
    showRows();
}

void VelNormTableModel::setRowFilter(RowPredicate predicate)
{
    m_rowFilter = std::move(predicate);
    sortAllRows();
    showRows();
}

void VelNormTableModel::setDesignationKeyFilter(KeyPredicate predicate)
{
    m_strDesignationFilter.clear();
    m_rowFilter = nullptr;
    m_keyFilter = std::move(predicate);
    dropOrder();
    showRows();
}

void VelNormTableModel::sortAllRows()
{
    if (m_bOrderOfShownOnly)
        orderBy(m_nSortColumn, m_sortOrder);
}

void VelNormTableModel::sortBy(int nColumn, Qt::SortOrder order)
{
    orderBy(nColumn, order);
    showRows();
}

void VelNormTableModel::setRowFilterAndOrder(RowPredicate predicate, int nColumn, Qt::SortOrder order)
{
    m_strDesignationFilter.clear();
    m_keyFilter = nullptr;
    m_rowFilter = std::move(predicate);
    if (nColumn < 0 || nColumn >= columnCount()) {
        dropOrder();
        showRows();
        return;
    }
    // Filtered first, then only the rows that pass are sorted (a query keeps few of
    // a large table); the rows left out follow in catalogue order, and the next
    // change of a filter alone sorts every row again.
    m_bOwnReset = true;
    beginResetModel();
    QVector<int> passed;
    QVector<int> leftOut;
    passed.reserve(m_rows.size());
    for (int i = 0; i < m_rows.size(); ++i)
        (!m_rowFilter || m_rowFilter(m_rows.at(i)) ? passed : leftOut).append(i);
    m_shown = sortedRows(passed, nColumn, order);
    m_order = m_shown + leftOut;
    m_bOrderOfShownOnly = true;
    m_nSortColumn = nColumn;
    m_sortOrder = order;
    endResetModel();
    m_bOwnReset = false;
}

void VelNormTableModel::orderBy(int nColumn, Qt::SortOrder order)
{
    if (nColumn < 0 || nColumn >= columnCount()) {
        dropOrder();
        return;
    }
    QVector<int> rows(m_rows.size());
    std::iota(rows.begin(), rows.end(), 0);
    m_order = sortedRows(rows, nColumn, order);
    m_bOrderOfShownOnly = false;
    m_nSortColumn = nColumn;
    m_sortOrder = order;
}

QVector<int> VelNormTableModel::sortedRows(QVector<int> rows, int nColumn, Qt::SortOrder order) const
{
    QVector<SortKey> keys;
    keys.reserve(rows.size());
    for (const int nRow : qAsConst(rows))
        keys.append(sortKey(m_rows.at(nRow).value(nColumn)));
    // Positions in rows are sorted, so that the keys are read by position.
    QVector<int> positions(rows.size());
    std::iota(positions.begin(), positions.end(), 0);
    const bool bDescending = order == Qt::DescendingOrder;
    std::stable_sort(positions.begin(), positions.end(), [&keys, bDescending](int a, int b) {
        const SortKey& keyA = keys.at(a);
        const SortKey& keyB = keys.at(b);
        // Kinds keep their place in both directions; only values within a kind turn round.
        if (keyA.kind != keyB.kind)
            return keyA.kind < keyB.kind;
        const int nOrder = compareKeys(keyA, keyB);
        return bDescending ? nOrder > 0 : nOrder < 0;
    });
    QVector<int> sorted;
    sorted.reserve(rows.size());
    for (const int nPosition : qAsConst(positions))
        sorted.append(rows.at(nPosition));
    return sorted;
}

void VelNormTableModel::restoreStandardOrder()
{
    dropOrder();
    showRows();
}

void VelNormTableModel::clearConditions()
{
    if (m_strDesignationFilter.isEmpty() && !m_rowFilter && !m_keyFilter && m_order.isEmpty())
        return;
    dropConditions();
    showRows();
}

void VelNormTableModel::sort(int column, Qt::SortOrder order)
{
    sortBy(column, order);
}

void VelNormTableModel::rebuildShownRows()
{
    // Written in place and cut to length: a search passes every row through here.
    m_shown.resize(m_rows.size());
    int* pShown = m_shown.data();
    int nShown = 0;
    const bool bByDesignation = !m_strDesignationFilter.isEmpty();
    const Qt::CaseSensitivity sensitivity = hasNoCase(m_strDesignationFilter) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringList* pRows = m_rows.constData();
    const int* pOrder = m_order.isEmpty() ? nullptr : m_order.constData();
    const QChar* pKeys = m_designationKeys.constData();
    const int* pKeyEnds = m_designationKeyEnds.constData();
    for (int i = 0; i < m_rows.size(); ++i) {
        const int nSource = pOrder ? pOrder[i] : i;
        if (m_keyFilter) {
            const int nStart = nSource > 0 ? pKeyEnds[nSource - 1] : 0;
            if (!m_keyFilter(QStringView(pKeys + nStart, pKeyEnds[nSource] - nStart)))
                continue;
        }
        if (bByDesignation || m_rowFilter) {
            const QStringList& values = pRows[nSource];
            if (bByDesignation && (values.isEmpty() || !values.first().contains(m_strDesignationFilter, sensitivity)))
                continue;
            if (m_rowFilter && !m_rowFilter(values))
                continue;
        }
        pShown[nShown++] = nSource;
    }
    m_shown.resize(nShown);
}

void VelNormTableModel::showRows()
{
    m_bOwnReset = true;
    beginResetModel();
    rebuildShownRows();
    endResetModel();
    m_bOwnReset = false;
}

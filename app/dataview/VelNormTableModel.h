#pragma once

#include <QSqlQueryModel>
#include <QStringList>
#include <QStringView>
#include <QVector>

#include <functional>

// The model behind the normative table. The library fills it with setQuery; the
// model reads the query's rows once, as the text the catalogue stores, into its own
// store, and answers from there. So the table holds all its rows (QSqlQueryModel
// alone fetches them in batches of 256) and keeps them when a later library call
// closes the connection the rows came from.
//
// Which rows show, and in which order, is a list of catalogue rows that the model
// rebuilds in one pass over the table and announces with one model reset whenever
// one of its conditions changes; the view never hides rows itself. Shown are the
// rows, in the current order, that every filter accepts:
// - setDesignationFilter: the first column contains the text, ignoring case.
//   Empty: every row.
// - setRowFilter: any condition over a row's values (e.g. a property query such as
//   "Wx >= 800", parsed by its caller). Empty: no condition.
// - setDesignationKeyFilter: any condition over a row's first cell in
//   SearchText::designationKey form (the tolerant designation search). The keys are
//   made as the rows are read and kept side by side, so that this pass over every
//   row reads one block of text.
// - sortBy / restoreStandardOrder: a column ascending or descending, or the
//   catalogue's own order.
// A new query (a load) starts over: unfiltered, in catalogue order.
//
// Model rows are positions in that list; sourceRow maps them to catalogue rows,
// whose values sourceValues gives. The vertical header numbers each row by its
// catalogue position, so a row keeps its number when others are filtered out.
class VelNormTableModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    // One row's values, column by column, as the catalogue prints them.
    using RowPredicate = std::function<bool(const QStringList& values)>;
    // One row's first cell in SearchText::designationKey form.
    using KeyPredicate = std::function<bool(QStringView key)>;

    explicit VelNormTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& item, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(
        int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;
    void clear() override;
    // Qt's entry to sortBy (for a view with sorting enabled).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The whole table as read, in catalogue order, whatever is shown.
    int sourceRowCount() const { return m_rows.size(); }
    const QStringList& sourceValues(int nSourceRow) const { return m_rows.at(nSourceRow); }
    // The catalogue row shown as model row nRow; -1 outside the shown rows.
    int sourceRow(int nRow) const;

    void setDesignationFilter(const QString& strText);
    QString designationFilter() const { return m_strDesignationFilter; }
    void setRowFilter(RowPredicate predicate);
    // The rows whose first cell's key the predicate accepts, in the standard order,
    // with one reset; no other condition. Empty: every row.
    void setDesignationKeyFilter(KeyPredicate predicate);

    // Stable: rows that compare equal keep their catalogue order. Cells that read as
    // numbers come first, by value; then other texts, digit runs compared by value
    // ("I20a" before "I100"); empty cells last, in either direction. A column outside
    // the table restores the standard order.
    void sortBy(int nColumn, Qt::SortOrder order);
    // The row filter and the order at once, with one reset; no designation or key filter.
    // A column outside the table gives the standard order.
    void setRowFilterAndOrder(RowPredicate predicate, int nColumn, Qt::SortOrder order);
    void restoreStandardOrder();
    // Every row in catalogue order, with one reset; none when that is what shows.
    void clearConditions();
    // Header data set from begin to end is announced once, at the end, for every
    // column: a load sets each label and meaning, and each announcement has the
    // headers work out and repaint their sections.
    void beginHeaderChanges();
    void endHeaderChanges();

    // -1 while in the catalogue's order.
    int sortColumn() const { return m_nSortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

private:
    void readQuery();
    void clearStore();
    void dropConditions();
    void dropOrder();
    void orderBy(int nColumn, Qt::SortOrder order);
    QVector<int> sortedRows(QVector<int> rows, int nColumn, Qt::SortOrder order) const;
    void sortAllRows();
    void rebuildShownRows();
    void showRows();

    QVector<QStringList> m_rows;
    // The first cells' keys one after the other, and where each ends.
    QString m_designationKeys;
    QVector<int> m_designationKeyEnds;
    // Catalogue rows in sorted order; empty for the standard order.
    QVector<int> m_order;
    QVector<int> m_shown;
    QString m_strDesignationFilter;
    RowPredicate m_rowFilter;
    KeyPredicate m_keyFilter;
    int m_nSortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_bOwnReset = false;
    int m_nHeaderChanges = 0;
    bool m_bHeaderChanged = false;
    // m_order sorts only the rows shown by setRowFilterAndOrder, the others follow.
    bool m_bOrderOfShownOnly = false;
};

#pragma once

#include <QTableView>
#include <QVector>

class QAbstractButton;
class QAction;

// The normative table: single cells, no dragging of the selection, Ctrl+C copies
// the current cell, Ctrl+Shift+C its row with the header labels. Its context
// menu copies the cell, the row or every shown row for a spreadsheet, or asks
// for a CSV export of the shown rows (sigExportRequested).
//
// The first column (the designation) is frozen: a second view over the same model
// and selection lies over the table's left edge and shows only that column. It
// scrolls down with the table but not sideways, so every number on screen stays
// beside its size. Clicks and double-clicks in it act on the table.
//
// A cell or header label that does not fit its column shows its whole text as a
// tooltip; a header whose model gives a meaning (header data of the tooltip role)
// shows it with the symbol and unit of its label, "Wx — 截面模数 (cm³)".
class VelTableView : public QTableView
{
    Q_OBJECT
public:
    explicit VelTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void setSelectionModel(QItemSelectionModel* selectionModel) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Every row nHeight pixels high, here and in the frozen column: the headers'
    // default section size, never a size per row.
    void setUniformRowHeight(int nHeight);

    // Column 0 as wide as its widest text (or its label); every other column as
    // wide as its label or its widest text, whichever is larger, but at most
    // maxColumnWidth(). Measured over all rows of the model.
    void fitColumnsToContents();
    static int maxColumnWidth() { return 120; }

    // Lays out the table and its frozen column now rather than at the next turn of
    // the event loop: a new table then paints its final rows and columns in one
    // pass, not once before the deferred layout and again after it.
    void layoutNow();

    // The view over column 0.
    QTableView* frozenColumnView() const { return m_pFrozenView; }

    // What the tooltip shows over a cell or a header label; empty when the text
    // shows whole and the header has no meaning.
    QString cellToolTip(const QModelIndex& index) const;
    QString headerToolTip(int nColumn) const;
    // "Wx(cm³)" with "截面模数" gives "Wx — 截面模数 (cm³)".
    static QString explainedLabel(const QString& strLabel, const QString& strMeaning);

    // Puts exactly the current cell's display text on the clipboard; nothing
    // happens without a current cell.
    void copyCurrentCell();
    // The header labels and the current row, tab-separated (TableText); nothing
    // without a current cell.
    void copyCurrentRow();
    // The header labels and every shown row.
    void copyShownRows();

    // The model's horizontal header labels and the display texts of the rows the
    // table shows, in the order it shows them.
    QStringList headerLabels() const;
    QVector<QStringList> shownRows() const;

    // The context menu's entries, in menu order: 复制单元格, 复制整行, 复制整表, 导出CSV….
    QList<QAction*> contextActions() const;
    // Opens the context menu at globalPos, its entries enabled as they apply.
    void showContextMenu(const QPoint& globalPos);

signals:
    void sigCopyKeyPressed();
    // A context-menu entry put text on the clipboard.
    void sigCopied();
    void sigExportRequested();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* event) override;

private:
    void onModelReset();
    void updateFrozenGeometry();
    int textWidth(const QString& strText) const;
    bool showToolTip(QEvent* event, const QString& strText);
    QStringList rowTexts(int nRow) const;
    void updateActions();
    void showContextMenuAt(const QModelIndex& index, const QPoint& globalPos);

    QTableView* m_pFrozenView = nullptr;
    QAbstractButton* m_pCorner = nullptr;
    QAction* m_pCopyCellAction = nullptr;
    QAction* m_pCopyRowAction = nullptr;
    QAction* m_pCopyTableAction = nullptr;
    QAction* m_pExportAction = nullptr;
    // The model's number of columns when the frozen view last hid all but the first.
    int m_nFrozenColumns = -1;
};

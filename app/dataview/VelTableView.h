#pragma once

#include <QTableView>
#include <QVector>

class QAction;

// The normative table: single cells, no dragging of the selection, Ctrl+C copies
// the current cell, Ctrl+Shift+C its row with the header labels. Its context
// menu copies the cell, the row or every shown row for a spreadsheet, or asks
// for a CSV export of the shown rows (sigExportRequested).
class VelTableView : public QTableView
{
    Q_OBJECT
public:
    explicit VelTableView(QWidget* parent = nullptr);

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
    // Opens the context menu at strGlobalPos (the frozen column's menu too).
    void showContextMenu(const QPoint& globalPos);

signals:
    void sigCopyKeyPressed();
    // A context-menu entry put text on the clipboard.
    void sigCopied();
    void sigExportRequested();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QStringList rowTexts(int nRow) const;
    void updateActions();

    QAction* m_pCopyCellAction = nullptr;
    QAction* m_pCopyRowAction = nullptr;
    QAction* m_pCopyTableAction = nullptr;
    QAction* m_pExportAction = nullptr;
};

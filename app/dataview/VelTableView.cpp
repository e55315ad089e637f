#include "VelTableView.h"

#include "TableText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

VelTableView::VelTableView(QWidget* parent)
    : QTableView(parent)
    , m_pCopyCellAction(new QAction(QStringLiteral("复制单元格"), this))
    , m_pCopyRowAction(new QAction(QStringLiteral("复制整行"), this))
    , m_pCopyTableAction(new QAction(QStringLiteral("复制整表"), this))
    , m_pExportAction(new QAction(QStringLiteral("导出CSV…"), this))
{
    m_pCopyCellAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    m_pCopyRowAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    // The keys act through keyPressEvent; the menu only names them.
    for (QAction* pAction : contextActions())
        pAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_pCopyCellAction, &QAction::triggered, this, [this] {
        copyCurrentCell();
        emit sigCopied();
    });
    connect(m_pCopyRowAction, &QAction::triggered, this, [this] {
        copyCurrentRow();
        emit sigCopied();
    });
    connect(m_pCopyTableAction, &QAction::triggered, this, [this] {
        copyShownRows();
        emit sigCopied();
    });
    connect(m_pExportAction, &QAction::triggered, this, &VelTableView::sigExportRequested);
}

QList<QAction*> VelTableView::contextActions() const
{
    return { m_pCopyCellAction, m_pCopyRowAction, m_pCopyTableAction, m_pExportAction };
}

void VelTableView::copyCurrentCell()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !model())
        return;
    QGuiApplication::clipboard()->setText(model()->data(index, Qt::DisplayRole).toString(), QClipboard::Clipboard);
}

void VelTableView::copyCurrentRow()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !model())
        return;
    QGuiApplication::clipboard()->setText(
        TableText::tabSeparated(headerLabels(), { rowTexts(index.row()) }), QClipboard::Clipboard);
}

void VelTableView::copyShownRows()
{
    if (!model())
        return;
    QGuiApplication::clipboard()->setText(TableText::tabSeparated(headerLabels(), shownRows()), QClipboard::Clipboard);
}

QStringList VelTableView::headerLabels() const
{
    QStringList labels;
    if (!model())
        return labels;
    for (int c = 0; c < model()->columnCount(); ++c)
        labels.append(model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return labels;
}

QStringList VelTableView::rowTexts(int nRow) const
{
    QStringList texts;
    for (int c = 0; c < model()->columnCount(); ++c)
        texts.append(model()->index(nRow, c).data(Qt::DisplayRole).toString());
    return texts;
}

QVector<QStringList> VelTableView::shownRows() const
{
    QVector<QStringList> rows;
    if (!model())
        return rows;
    for (int r = 0; r < model()->rowCount(); ++r) {
        if (!isRowHidden(r))
            rows.append(rowTexts(r));
    }
    return rows;
}

void VelTableView::updateActions()
{
    const bool bCell = currentIndex().isValid() && !isRowHidden(currentIndex().row());
    bool bRows = false;
    for (int r = 0; model() && r < model()->rowCount() && !bRows; ++r)
        bRows = !isRowHidden(r);
    m_pCopyCellAction->setEnabled(bCell);
    m_pCopyRowAction->setEnabled(bCell);
    m_pCopyTableAction->setEnabled(bRows);
    m_pExportAction->setEnabled(bRows);
}

void VelTableView::showContextMenu(const QPoint& globalPos)
{
    updateActions();
    QMenu::exec(contextActions(), globalPos, nullptr, this);
}

void VelTableView::contextMenuEvent(QContextMenuEvent* event)
{
    // A click of the right button makes its cell current, as the left one does.
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (index.isValid())
        setCurrentIndex(index);
    showContextMenu(event->globalPos());
}

void VelTableView::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void VelTableView::keyPressEvent(QKeyEvent* event)
{
    // The tip announces a copy for every Ctrl+C, also with further modifiers, while the
    // item view's own copy answers only the plain sequence: copy here for all of them.
    // With Shift the row goes, as spreadsheets paste it.
    if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            copyCurrentRow();
        else
            copyCurrentCell();
        emit sigCopyKeyPressed();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

#include "VelTableView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

VelTableView::VelTableView(QWidget* parent)
    : QTableView(parent)
{
}

void VelTableView::copyCurrentCell()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !model())
        return;
    QGuiApplication::clipboard()->setText(model()->data(index, Qt::DisplayRole).toString(), QClipboard::Clipboard);
}

void VelTableView::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void VelTableView::keyPressEvent(QKeyEvent* event)
{
    // The tip announces a copy for every Ctrl+C, also with further modifiers, while the
    // item view's own copy answers only the plain sequence: copy here for all of them.
    if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
        copyCurrentCell();
        emit sigCopyKeyPressed();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

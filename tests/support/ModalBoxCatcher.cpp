/*
 * Filters the events of the whole application, so the QApplication must exist first and outlive
 * the catcher. A message box is recorded on its Show event, and once per showing if it is shown
 * again.
 */
#include "ModalBoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

ModalBoxCatcher::ModalBoxCatcher(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

ModalBoxCatcher::~ModalBoxCatcher()
{
    qApp->removeEventFilter(this);
}

QStringList ModalBoxCatcher::texts() const
{
    QStringList list;
    for (const Box& box : m_boxes)
        list << box.strText;
    return list;
}

bool ModalBoxCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* pBox = qobject_cast<QMessageBox*>(watched)) {
            Box box;
            box.strText = pBox->text();
            box.strTitle = pBox->windowTitle();
            box.bHasParent = pBox->parentWidget() != nullptr;
            box.nIcon = pBox->icon();
            box.nButtonCount = pBox->buttons().size();
            m_boxes.append(box);
            // Close it from inside its own event loop.
            QTimer::singleShot(0, pBox, [pBox]() { pBox->done(0); });
        }
    }
    return QObject::eventFilter(watched, event);
}

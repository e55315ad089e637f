#include "ZSectionLineEdit.h"

#include <QKeyEvent>

ZSectionLineEdit::ZSectionLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

bool ZSectionLineEdit::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        bool bNumber = false;
        text().toFloat(&bNumber);
        // Not handled: the key press travels on to the picture.
        if (!bNumber)
            return false;
        // As Return: on to the next box, and the box is finished. With several
        // boxes the loss of the focus has finished it already, and the box
        // commits once; a box on its own has no next box to lose the focus to.
        emit returnPressed();
        emit editingFinished();
        return true;
    }
    return QLineEdit::event(event);
}

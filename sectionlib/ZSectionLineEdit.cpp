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
        emit returnPressed();
        return true;
    }
    return QLineEdit::event(event);
}

#include "ZSectionLineEdit.h"

#include <QKeyEvent>
#include <QPainter>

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

void ZSectionLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // Qt leaves out the placeholder of a focused centred box, whose cursor
    // stands in the middle: here it follows the cursor.
    if (!text().isEmpty() || placeholderText().isEmpty() || !hasFocus() || !(alignment() & Qt::AlignHCenter))
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    QRect area = rect();
    area.setLeft(cursorRect().center().x() + 3);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, placeholderText());
}

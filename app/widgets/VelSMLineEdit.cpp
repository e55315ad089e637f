#include "VelSMLineEdit.h"

#include "ZFullWidthValidator.h"

#include <QKeyEvent>

VelSMLineEdit::VelSMLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    // Matched and read as typed by a Chinese input method: "２０＊３" is "20*3".
    setValidator(new ZFullWidthValidator(this));
}

QString VelSMLineEdit::searchHint()
{
    return QStringLiteral("快速搜索,如20......");
}

void VelSMLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (text() == searchHint())
        clear();
    QLineEdit::mouseReleaseEvent(event);
}

void VelSMLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Down)
        emit sigDirectionKeyPressed(1);
    else if (event->key() == Qt::Key_Up)
        emit sigDirectionKeyPressed(-1);
    QLineEdit::keyPressEvent(event);
}

void VelSMLineEdit::focusOutEvent(QFocusEvent* event)
{
    emit sigFocusOut();
    QLineEdit::focusOutEvent(event);
}

void VelSMLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    Q_UNUSED(event)
}

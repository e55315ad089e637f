#include "VelSMLineEdit.h"

#include "ZFullWidthValidator.h"

#include <QInputMethodEvent>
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

bool VelSMLineEdit::event(QEvent* event)
{
    // Before every key press the line edit asks whether it overrides a shortcut,
    // matching the key against some twenty standard sequences. Return and Enter,
    // bare or on the keypad, are none of them and it leaves them to the shortcuts:
    // the search box answers so at once.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* pKey = static_cast<const QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
        if ((pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier)
            return QWidget::event(event);
    }
    return QLineEdit::event(event);
}

void VelSMLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (text() == searchHint())
        clear();
    QLineEdit::mouseReleaseEvent(event);
}

void VelSMLineEdit::keyPressEvent(QKeyEvent* event)
{
    // The hint is not the user's text: a typed character, a paste or a deletion
    // replaces it instead of editing it.
    if (text() == searchHint()
        && ((!event->text().isEmpty() && event->text().at(0).isPrint()) || event->key() == Qt::Key_Backspace
            || event->key() == Qt::Key_Delete || event->matches(QKeySequence::Paste)))
        clear();
    if (event->key() == Qt::Key_Down)
        emit sigDirectionKeyPressed(1);
    else if (event->key() == Qt::Key_Up)
        emit sigDirectionKeyPressed(-1);
    QLineEdit::keyPressEvent(event);
}

void VelSMLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (text() == searchHint() && !(event->commitString().isEmpty() && event->preeditString().isEmpty()))
        clear();
    QLineEdit::inputMethodEvent(event);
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

/*
 * Swallows mouse and context-menu events: the handlers neither call QLineEdit nor ignore the
 * event, so no cursor move, selection or menu starts, and the event does not pass on to the
 * parent.
 */
#include "VelSMNoRightClickLineEdit.h"

VelSMNoRightClickLineEdit::VelSMNoRightClickLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void VelSMNoRightClickLineEdit::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void VelSMNoRightClickLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void VelSMNoRightClickLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void VelSMNoRightClickLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void VelSMNoRightClickLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    Q_UNUSED(event)
}

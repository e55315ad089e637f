/*
 * Delivers the commit event synchronously, so the widget has handled it when commit returns.
 */
#include "InputMethod.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QWidget>

void InputMethod::commit(QWidget* pWidget, const QString& strText)
{
    QInputMethodEvent event;
    event.setCommitString(strText);
    QCoreApplication::sendEvent(pWidget, &event);
}

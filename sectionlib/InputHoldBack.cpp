/*
 * Filters the events of the whole application while an InputHoldBack object exists. An input event
 * is copied, stored with its receiver and swallowed; other events pass through. The destructor
 * queues the copies in the order they came.
 */
#include "InputHoldBack.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {

// A copy of a user input event, or null for any other event.
template <typename Event> QEvent* copyOf(const QEvent* pEvent)
{
    // The cast relies on inputCopy having matched type() to the event class. A copy is needed
    // because the original belongs to its sender and may be gone once delivery returns.
    return new Event(*static_cast<const Event*>(pEvent));
}

QEvent* inputCopy(const QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return copyOf<QKeyEvent>(pEvent);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return copyOf<QMouseEvent>(pEvent);
    case QEvent::Wheel:
        return copyOf<QWheelEvent>(pEvent);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return copyOf<QTouchEvent>(pEvent);
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return copyOf<QTabletEvent>(pEvent);
    case QEvent::Shortcut:
        return copyOf<QShortcutEvent>(pEvent);
    case QEvent::ContextMenu:
        return copyOf<QContextMenuEvent>(pEvent);
    case QEvent::InputMethod:
        return copyOf<QInputMethodEvent>(pEvent);
    default:
        return nullptr;
    }
}

} // namespace

InputHoldBack::InputHoldBack()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

InputHoldBack::~InputHoldBack()
{
    // The filter goes first, so the events posted below are not caught again.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // A receiver destroyed in the meantime reads as null here, and its copy is freed with m_held.
    // postEvent takes ownership of the event, hence release().
    for (HeldEvent& held : m_held) {
        if (held.receiver)
            QCoreApplication::postEvent(held.receiver, held.event.release());
    }
}

bool InputHoldBack::eventFilter(QObject* watched, QEvent* event)
{
    QEvent* pCopy = inputCopy(event);
    if (!pCopy)
        return false;
    m_held.push_back(HeldEvent { watched, std::unique_ptr<QEvent>(pCopy) });
    return true;
}

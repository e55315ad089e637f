/*
 * Watches its widget as an event filter, counts paint events and lets each event through to the
 * widget.
 */
#include "PaintCounter.h"

#include <QEvent>
#include <QWidget>

PaintCounter::PaintCounter(QWidget* pWidget)
    : QObject(pWidget)
{
    pWidget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    Q_UNUSED(pWatched)
    if (pEvent->type() == QEvent::Paint)
        ++m_nCount;
    return false;
}

#include "ZTitleBarDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

bool ZTitleBarDrag::press(QWidget* pBar, const QMouseEvent* event, int nCloseButtonWidth)
{
    const QRect dragArea(QPoint(0, 0), QPoint(pBar->width() - nCloseButtonWidth - 1, pBar->height() - 1));
    if (event->button() != Qt::LeftButton || !dragArea.contains(event->pos()))
        return false;
    m_pressPosition = event->pos();
    m_bDragging = true;
    pBar->setCursor(Qt::ClosedHandCursor);
    return true;
}

void ZTitleBarDrag::move(QWidget* pWindow, const QMouseEvent* event) const
{
    if (!pWindow || event->buttons() != Qt::LeftButton || !m_bDragging)
        return;
    const QPoint newPosition = pWindow->pos() + event->pos() - m_pressPosition;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (newPosition.y() < available.bottom() - 20 && newPosition.x() > available.left() - pWindow->width() / 2)
        pWindow->move(newPosition);
}

void ZTitleBarDrag::release(QWidget* pBar)
{
    m_bDragging = false;
    pBar->setCursor(Qt::OpenHandCursor);
}

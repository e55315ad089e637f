/*
 * Moves a window by its title bar. A press stores the grabbed point and sets the drag flag, each
 * move shifts the window by the mouse's distance from that point, and a release clears the flag.
 */
#include "ZTitleBarDrag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

ZTitleBarDrag::ZTitleBarDrag(QWidget* parent)
    : QFrame(parent)
{
}

void ZTitleBarDrag::mousePressEvent(QMouseEvent* event)
{
    const int nCloseButtonWidth = m_pCloseButton ? m_pCloseButton->width() : 0;
    // A QRect made from two corners includes both, hence the - 1: a bar 300 wide with a close
    // button 30 wide drags from x 0 to 269.
    const QRect dragArea(QPoint(0, 0), QPoint(width() - nCloseButtonWidth - 1, height() - 1));
    if (event->button() != Qt::LeftButton || !dragArea.contains(event->pos()))
        return;
    m_pressPosition = event->pos();
    m_bDragging = true;
    setCursor(Qt::ClosedHandCursor);
    QFrame::mousePressEvent(event);
}

void ZTitleBarDrag::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* pWindow = draggedWindow();
    if (pWindow && event->buttons() == Qt::LeftButton && m_bDragging) {
        // Event positions are relative to the bar: pressed at x 50 and now at x 57, the window
        // goes 7 to the right.
        const QPoint newPosition = pWindow->pos() + event->pos() - m_pressPosition;
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // With the work area starting at x 0, a window 400 wide may go to x -199 but not to -200;
        // a refused position leaves it where it was.
        if (newPosition.y() < available.bottom() - 20 && newPosition.x() > available.left() - pWindow->width() / 2)
            pWindow->move(newPosition);
    }
    QFrame::mouseMoveEvent(event);
}

void ZTitleBarDrag::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    setCursor(Qt::OpenHandCursor);
    QFrame::mouseReleaseEvent(event);
}

void ZTitleBarDrag::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_bDragging = false;
    QFrame::mouseDoubleClickEvent(event);
    emit signalDblClick();
}

void ZTitleBarDrag::enterEvent(QEvent* event)
{
    setCursor(Qt::OpenHandCursor);
    QFrame::enterEvent(event);
}

void ZTitleBarDrag::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QFrame::leaveEvent(event);
}

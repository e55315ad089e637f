#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// Dragging a frameless window by a title bar: a left-button press on the bar,
// away from the strip of the close button at its right end, starts it; the
// window follows the mouse while it stays less than half its width past the
// left edge of the primary screen's work area and its top more than 20 pixels
// above that area's bottom row.
class ZTitleBarDrag
{
public:
    // True when the press starts a drag (the bar then shows the closed hand);
    // the caller consumes any other press.
    bool press(QWidget* pBar, const QMouseEvent* event, int nCloseButtonWidth);
    // Moves pWindow when exactly the left button is held during a drag.
    void move(QWidget* pWindow, const QMouseEvent* event) const;
    // Ends a drag; the bar shows the open hand.
    void release(QWidget* pBar);
    // Ends a drag without touching the cursor (a double click).
    void end() { m_bDragging = false; }

private:
    bool m_bDragging = false;
    QPoint m_pressPosition;
};

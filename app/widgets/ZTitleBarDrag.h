#pragma once

#include <QFrame>
#include <QPoint>

// The base of the painted title bars of frameless windows: dragging a window
// by the bar. A left-button press on the bar, away from the strip of the close
// button at its right end, starts a drag (the bar then shows the closed hand;
// any other press is consumed); the window follows the mouse while it stays
// less than half its width past the left edge of the primary screen's work
// area and its top more than 20 pixels above that area's bottom row. Over the
// bar the cursor is the open hand; a double click ends a drag and emits
// signalDblClick().
class ZTitleBarDrag : public QFrame
{
    Q_OBJECT
public:
    explicit ZTitleBarDrag(QWidget* parent = nullptr);

signals:
    void signalDblClick();

protected:
    // The window a drag moves; nullptr moves none.
    virtual QWidget* draggedWindow() const = 0;
    // The button whose width at the bar's right end a press does not drag from.
    void setCloseButton(QWidget* pButton) { m_pCloseButton = pButton; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* m_pCloseButton = nullptr;
    bool m_bDragging = false;
    QPoint m_pressPosition;
};

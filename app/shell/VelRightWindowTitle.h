#pragma once

#include "ZTitleBarDrag.h"

#include <QFrame>

class ZCustomButton;

// The side window's title bar: a close button at its right end, and dragging
// the main window (the side window's parent) by the bar.
class VelRightWindowTitle : public QFrame
{
    Q_OBJECT
public:
    explicit VelRightWindowTitle(QWidget* parent = nullptr);

    ZCustomButton* closeButton() const { return m_pCloseButton; }

signals:
    void signalClickClose();
    void signalDblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The window the bar drags: its grandparent.
    QWidget* draggedWindow() const;

    ZTitleBarDrag m_drag;
    ZCustomButton* m_pCloseButton = nullptr;
};

#pragma once

#include "ZTitleBarDrag.h"

class ZCustomButton;

// The side window's title bar: a close button at its right end, and dragging
// the main window (the side window's parent) by the bar.
class VelRightWindowTitle : public ZTitleBarDrag
{
    Q_OBJECT
public:
    explicit VelRightWindowTitle(QWidget* parent = nullptr);

    ZCustomButton* closeButton() const { return m_pCloseButton; }

signals:
    void signalClickClose();

protected:
    // The window the bar drags: its grandparent.
    QWidget* draggedWindow() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    ZCustomButton* m_pCloseButton = nullptr;
};

#pragma once

#include <QMainWindow>

// The small tab glued to the main window's right edge while the side window is
// closed; clicking it opens the side window.
class VelSMCartoonWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit VelSMCartoonWindow(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

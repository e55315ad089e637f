#pragma once

#include <QMainWindow>

class ZClickLabel;

// The small tab glued to the main window's right edge while the side window is
// closed; clicking it opens the side window.
class VelSMCartoonWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit VelSMCartoonWindow(QWidget* parent = nullptr);

    ZClickLabel* pictureLabel() const { return m_pPictureLabel; }

signals:
    void clicked();

private:
    ZClickLabel* m_pPictureLabel = nullptr;
};

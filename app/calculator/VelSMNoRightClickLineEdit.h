#pragma once

#include <QLineEdit>

// A result box: it can be neither clicked into, nor selected with the mouse,
// nor given a context menu; its copy button copies it.
class VelSMNoRightClickLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit VelSMNoRightClickLineEdit(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

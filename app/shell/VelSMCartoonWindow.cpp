#include "VelSMCartoonWindow.h"

#include <QMouseEvent>

VelSMCartoonWindow::VelSMCartoonWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void VelSMCartoonWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit clicked();
    QMainWindow::mouseReleaseEvent(event);
}

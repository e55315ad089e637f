/*
 * Lets QMenu paint first and then draws the border over it, as the menu's own painting would
 * otherwise cover the lines.
 */
#include "VelSMDrawLineMenu.h"

#include <QPainter>

void VelSMDrawLineMenu::paintEvent(QPaintEvent* event)
{
    QMenu::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::gray, 1));
    const int w = width();
    const int h = height();
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
}

/*
 * Changes one colour role in a copy of the widget's palette, keeping the others.
 */
#include "ZTextColor.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void ZTextColor::set(QWidget* pWidget, const QColor& color)
{
    QPalette palette = pWidget->palette();
    palette.setColor(QPalette::WindowText, color);
    pWidget->setPalette(palette);
}

#pragma once

#include <QColor>

class QLabel;
class QWidget;

// The look the calculator's rows share.
namespace VelCalcRowLook {

// The separator colour of the panel and its title row.
inline QColor separatorColor()
{
    return QColor(0xD9, 0xED, 0xF9);
}

// A grey 11-point label of a row (name or unit), fixed to nWidth x 28.
void styleRowLabel(QLabel* pLabel, int nWidth);

// "微软雅黑" at nPointSize points, normal weight.
void setPanelFont(QWidget* pWidget, int nPointSize);

} // namespace VelCalcRowLook

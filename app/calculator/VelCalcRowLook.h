#pragma once

#include <QColor>
#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

// The look the calculator's rows share.
namespace VelCalcRowLook {

// The separator colour of the panel and its title row.
inline QColor separatorColor()
{
    return QColor(0xD9, 0xED, 0xF9);
}

// The row's horizontal layout on pRow, without margins or spacing.
QHBoxLayout* rowLayout(QWidget* pRow);

// A grey 11-point label of a row (name or unit), fixed to nWidth x 28.
void styleRowLabel(QLabel* pLabel, int nWidth);

// The row's name label (its text set by the panel), aligned right before the row's box.
QLabel* makeNameLabel(QWidget* pRow);

// "微软雅黑" at nPointSize points, normal weight.
void setPanelFont(QWidget* pWidget, int nPointSize);

// A unit written with superscript digits ("m²", "cm⁴") as the rich text of a
// unit label ("m<sup>2</sup>"), every other character as plain text.
QString unitRichText(const QString& strUnit);

} // namespace VelCalcRowLook

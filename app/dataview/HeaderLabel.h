#pragma once

#include <QString>

// A column label of the normative table read into its parts: "Wpx(cm³)计算" is
// the name "Wpx计算" with the unit "cm³"; its symbol, the letters a user types
// for the column, is "Wpx". A label that starts with a Chinese name carries its
// symbol after it ("外径D(mm)": D) or none ("截面面积(cm²)").
class HeaderLabel
{
public:
    explicit HeaderLabel(const QString& strLabel);

    const QString& label() const { return m_strLabel; }
    // The label without its parenthesised unit.
    const QString& name() const { return m_strName; }
    // The text in the label's first parentheses; empty when it has none.
    const QString& unit() const { return m_strUnit; }
    // The name's text before the unit ("Wpx", "截面面积").
    const QString& lead() const { return m_strLead; }
    // Latin or Greek letters with digits ("Ix0", "tanα", "r1"); empty when none.
    const QString& symbol() const { return m_strSymbol; }

private:
    QString m_strLabel;
    QString m_strName;
    QString m_strUnit;
    QString m_strLead;
    QString m_strSymbol;
};

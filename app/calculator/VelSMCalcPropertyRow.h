#pragma once

#include <QWidget>

class QLabel;
class VelSMNoRightClickLineEdit;
class ZCustomButton;

// One figure of the section-property panel: symbol, read-only value box, unit
// and a small button that copies the value to the clipboard.
class VelSMCalcPropertyRow : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMCalcPropertyRow(QWidget* parent = nullptr);

    // The symbol (or name) and the unit as the catalogue writes them ("cm⁴").
    void setTexts(const QString& strSymbol, const QString& strUnit);
    QString symbol() const { return m_strSymbol; }
    QString unit() const { return m_strUnit; }

    void setValue(const QString& strValue);
    QString value() const;

    // "symbol<Tab>value<Tab>unit", a line of the copied table.
    QString tableLine() const;

    QLabel* symbolLabel() const { return m_pSymbolLabel; }
    VelSMNoRightClickLineEdit* valueEdit() const { return m_pValueEdit; }
    QLabel* unitLabel() const { return m_pUnitLabel; }
    ZCustomButton* copyButton() const { return m_pCopyButton; }

    static constexpr int kWidth = 218;
    static constexpr int kHeight = 20;

private slots:
    void slotValueToClipboard();

private:
    QString m_strSymbol;
    QString m_strUnit;
    QLabel* m_pSymbolLabel = nullptr;
    VelSMNoRightClickLineEdit* m_pValueEdit = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    ZCustomButton* m_pCopyButton = nullptr;
};

#pragma once

#include <QWidget>

class QLabel;
class VelSMNoRightClickLineEdit;
class ZCustomButton;

// One result row: name, read-only value box, unit and a button that copies
// the value to the clipboard.
class VelSMCalcResultItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMCalcResultItemWidget(QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_pNameLabel; }
    VelSMNoRightClickLineEdit* valueEdit() const { return m_pValueEdit; }
    QLabel* unitLabel() const { return m_pUnitLabel; }
    ZCustomButton* copyButton() const { return m_pCopyButton; }

private slots:
    void slotResultDataToClipboard();

private:
    QLabel* m_pNameLabel = nullptr;
    VelSMNoRightClickLineEdit* m_pValueEdit = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    ZCustomButton* m_pCopyButton = nullptr;
};

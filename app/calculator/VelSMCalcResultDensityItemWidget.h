#pragma once

#include <QWidget>

class QLabel;
class VelDensityComboBox;

// The density row of the calculator: name, density chooser, unit.
class VelSMCalcResultDensityItemWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMCalcResultDensityItemWidget(QWidget* parent = nullptr);

    QLabel* nameLabel() const { return m_pNameLabel; }
    VelDensityComboBox* comboBox() const { return m_pComboBox; }
    QLabel* unitLabel() const { return m_pUnitLabel; }
    // The density every calculation request carries: the chooser's text as it stands.
    QString densityText() const;

signals:
    void sigDensityItemChange();
    void sigDensityEditChange();

private:
    QLabel* m_pNameLabel = nullptr;
    VelDensityComboBox* m_pComboBox = nullptr;
    QLabel* m_pUnitLabel = nullptr;
};

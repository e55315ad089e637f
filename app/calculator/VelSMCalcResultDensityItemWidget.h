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
    // The chooser's text as it stands.
    QString densityText() const;
    void setDensityText(const QString& strDensity);
    // The density a calculation request carries, in kg/m³ as a whole number:
    // the typed number, or 1000 times a number below 100 (the g/cm³ of the
    // table remarks, 7.85). Empty when the text is no usable density, with
    // strProblem saying why.
    static QString requestDensity(const QString& strTyped, QString& strProblem);

signals:
    void sigDensityItemChange();
    void sigDensityEditChange();

private:
    QLabel* m_pNameLabel = nullptr;
    VelDensityComboBox* m_pComboBox = nullptr;
    QLabel* m_pUnitLabel = nullptr;
};

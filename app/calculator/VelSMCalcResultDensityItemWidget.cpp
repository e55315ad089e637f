/*
 * Combines the density chooser with its name and unit, and checks typed densities before a
 * calculation uses them. The chooser's two signals are passed on unchanged. The text getter and
 * setter do no checking; requestDensity is the separate step that turns a typed text into the
 * number for the request or into a message for the user.
 */
#include "VelSMCalcResultDensityItemWidget.h"

#include "VelCalcRowLook.h"
#include "VelDensityComboBox.h"
#include "VelSMLineEdit.h"

#include <QHBoxLayout>
#include <QLabel>

#include <climits>
#include <cmath>

namespace {

// No metal is lighter than 100 kg/m³, and no density is 100 g/cm³ or more.
const double kLargestGramsPerCm3 = 100;

} // namespace

VelSMCalcResultDensityItemWidget::VelSMCalcResultDensityItemWidget(QWidget* parent)
    : QWidget(parent)
{
    QHBoxLayout* pLayout = VelCalcRowLook::rowLayout(this);
    m_pNameLabel = VelCalcRowLook::makeNameLabel(this);
    m_pComboBox = new VelDensityComboBox(this);
    m_pUnitLabel = new QLabel(this);
    m_pUnitLabel->setTextFormat(Qt::RichText);
    VelCalcRowLook::styleRowLabel(m_pUnitLabel, 45);

    pLayout->addWidget(m_pNameLabel);
    pLayout->addSpacing(5);
    pLayout->addWidget(m_pComboBox);
    pLayout->addSpacing(5);
    pLayout->addWidget(m_pUnitLabel);
    pLayout->addSpacing(10);
    pLayout->addStretch();

    // Signals are connected to signals, so users of the row need not know the chooser inside.
    connect(m_pComboBox, &VelDensityComboBox::sigDensityItemChange, this,
        &VelSMCalcResultDensityItemWidget::sigDensityItemChange);
    connect(m_pComboBox, &VelDensityComboBox::sigDensityEditChange, this,
        &VelSMCalcResultDensityItemWidget::sigDensityEditChange);
}

QString VelSMCalcResultDensityItemWidget::densityText() const
{
    return m_pComboBox->lineEdit()->text();
}

void VelSMCalcResultDensityItemWidget::setDensityText(const QString& strDensity)
{
    // Setting the text by code does not emit returnPressed, so writing a converted density back
    // starts no new calculation.
    m_pComboBox->lineEdit()->setText(strDensity);
}

QString VelSMCalcResultDensityItemWidget::requestDensity(const QString& strTyped, QString& strProblem)
{
    // An empty strProblem serves as the sign of success below, so a text left by the caller must
    // go.
    strProblem.clear();
    const QString strText = strTyped.trimmed();
    bool bNumber = false;
    const double dTyped = strText.toDouble(&bNumber);
    if (strText.isEmpty()) {
        strProblem = QStringLiteral("请输入理论比重，如7850(Kg/m³)或7.85(g/cm³)");
    } else if (!bNumber || !std::isfinite(dTyped)) {
        strProblem = QStringLiteral("理论比重应为数字，如7850(Kg/m³)或7.85(g/cm³)");
    } else if (dTyped <= 0) {
        strProblem = QStringLiteral("理论比重应大于0");
    }
    if (!strProblem.isEmpty())
        return QString();
    // 7.85 becomes 7850, and 99 becomes 99000, while 100 is already taken as kg/m³.
    const double dKgPerM3 = dTyped < kLargestGramsPerCm3 ? dTyped * 1000 : dTyped;
    // 7.8505 gives 7850.5, which is half a unit from a whole number and is refused.
    const double dWhole = std::round(dKgPerM3);
    // 7.85 x 1000 lands a rounding step beside 7850.
    if (std::abs(dKgPerM3 - dWhole) > 1e-6) {
        strProblem = QStringLiteral("理论比重应为整数Kg/m³，如7850，或g/cm³值，如7.85");
        return QString();
    }
    if (dWhole > INT_MAX) {
        strProblem = QStringLiteral("理论比重过大");
        return QString();
    }
    // Formatted as an integer, since a double would by default get six significant digits: 1234567
    // would read "1.23457e+06".
    return QString::number(static_cast<qint64>(dWhole));
}

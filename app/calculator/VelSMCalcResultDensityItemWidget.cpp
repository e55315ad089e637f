#include "VelSMCalcResultDensityItemWidget.h"

#include "VelCalcRowLook.h"
#include "VelDensityComboBox.h"
#include "VelSMLineEdit.h"

#include <QHBoxLayout>
#include <QLabel>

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

    connect(m_pComboBox, &VelDensityComboBox::sigDensityItemChange, this,
        &VelSMCalcResultDensityItemWidget::sigDensityItemChange);
    connect(m_pComboBox, &VelDensityComboBox::sigDensityEditChange, this,
        &VelSMCalcResultDensityItemWidget::sigDensityEditChange);
}

QString VelSMCalcResultDensityItemWidget::densityText() const
{
    return m_pComboBox->lineEdit()->text();
}

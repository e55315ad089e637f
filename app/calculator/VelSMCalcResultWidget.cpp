#include "VelSMCalcResultWidget.h"

#include "VelCalcRowLook.h"
#include "VelSMCalcResultDensityItemWidget.h"
#include "VelSMCalcResultItemWidget.h"
#include "VelSMCalcResultTitleWidget.h"
#include "VelSMNoRightClickLineEdit.h"

#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

VelSMCalcResultItemWidget* makeResultRow(const QString& strName, const QString& strUnit, QWidget* parent)
{
    auto* pRow = new VelSMCalcResultItemWidget(parent);
    pRow->nameLabel()->setText(strName);
    pRow->unitLabel()->setText(strUnit);
    return pRow;
}

} // namespace

VelSMCalcResultWidget::VelSMCalcResultWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(365);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 19, 0, 0);
    pLayout->setSpacing(0);

    m_pTitleRow = new VelSMCalcResultTitleWidget(this);
    m_pDensityRow = new VelSMCalcResultDensityItemWidget(this);
    m_pDensityRow->nameLabel()->setText(QStringLiteral("理论比重 :"));
    m_pDensityRow->unitLabel()->setText(QStringLiteral("Kg/m<sup>3</sup>"));
    m_pAreaRow = makeResultRow(QStringLiteral("截面面积 :"), QStringLiteral("cm<sup>2</sup>"), this);
    m_pWeightRow = makeResultRow(QStringLiteral("单位重量 :"), QStringLiteral("Kg/m"), this);
    m_pSurfaceRow = makeResultRow(QStringLiteral("每米表面积 :"), QStringLiteral("m<sup>2</sup>/m"), this);

    m_pUsageNote = new QLabel(QStringLiteral("使用说明：请在左图输入所需尺寸(单位mm)，再点击【计算并查看结果】"), this);
    m_pUsageNote->setFixedSize(455, 15);
    m_pUsageNote->setStyleSheet(QStringLiteral("color: #666666; background: transparent"));
    VelCalcRowLook::setPanelFont(m_pUsageNote, 9);

    pLayout->addWidget(m_pTitleRow);
    pLayout->addSpacing(25);
    pLayout->addWidget(m_pDensityRow);
    for (VelSMCalcResultItemWidget* pRow : { m_pAreaRow, m_pWeightRow, m_pSurfaceRow }) {
        pLayout->addSpacing(32);
        pLayout->addSpacing(1);
        pLayout->addWidget(pRow);
    }
    pLayout->addSpacing(26);
    pLayout->addSpacing(1);
    pLayout->addWidget(m_pUsageNote);
    pLayout->addStretch();

    connect(m_pTitleRow, &VelSMCalcResultTitleWidget::sigCalcButtonClicked, this,
        &VelSMCalcResultWidget::slotCalcButtonClicked);
    connect(
        this, &VelSMCalcResultWidget::sigResultParamReady, m_pTitleRow, &VelSMCalcResultTitleWidget::slotReadyToCalc);
    connect(this, &VelSMCalcResultWidget::sigResultParamReady, this, &VelSMCalcResultWidget::slotCalcButtonClicked);
    connect(m_pDensityRow, &VelSMCalcResultDensityItemWidget::sigDensityItemChange, m_pTitleRow,
        &VelSMCalcResultTitleWidget::slotReadyToCalc);
    connect(m_pDensityRow, &VelSMCalcResultDensityItemWidget::sigDensityItemChange, this,
        &VelSMCalcResultWidget::slotCalcButtonClicked);
    connect(m_pDensityRow, &VelSMCalcResultDensityItemWidget::sigDensityEditChange, m_pTitleRow,
        &VelSMCalcResultTitleWidget::slotReadyToCalc);
    connect(m_pDensityRow, &VelSMCalcResultDensityItemWidget::sigDensityEditChange, this,
        &VelSMCalcResultWidget::slotCalcButtonClicked);
}

void VelSMCalcResultWidget::slotCalcButtonClicked()
{
    emit sigCalcResult(m_pDensityRow->densityText());
}

void VelSMCalcResultWidget::showCalcResult(QJsonArray result)
{
    // No answer (a density that is not a positive whole number): figures of
    // an earlier density must not stay beside the new one.
    if (result.isEmpty()) {
        slotClearALLResultItem();
        return;
    }
    const QString strIndent = QStringLiteral("  ");
    for (const QJsonValue& value : result) {
        const QJsonObject object = value.toObject();
        m_pAreaRow->valueEdit()->setText(strIndent + object.value(QStringLiteral("area")).toString());
        m_pWeightRow->valueEdit()->setText(strIndent + object.value(QStringLiteral("weightPerM")).toString());
        m_pSurfaceRow->valueEdit()->setText(strIndent + object.value(QStringLiteral("areaPerM")).toString());
    }
}

void VelSMCalcResultWidget::slotClearALLResultItem()
{
    for (VelSMCalcResultItemWidget* pRow : { m_pAreaRow, m_pWeightRow, m_pSurfaceRow })
        pRow->valueEdit()->clear();
}

void VelSMCalcResultWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(VelCalcRowLook::separatorColor(), 1));
    for (QWidget* pRow : { static_cast<QWidget*>(m_pDensityRow), static_cast<QWidget*>(m_pAreaRow),
             static_cast<QWidget*>(m_pWeightRow), static_cast<QWidget*>(m_pSurfaceRow) }) {
        const int y = pRow->y() + 45;
        painter.drawLine(0, y, 455, y);
    }
}

#include "VelSMCalcResultWidget.h"

#include "VelCalcRowLook.h"
#include "VelSMCalcPropertiesPanel.h"
#include "VelSMCalcResultDensityItemWidget.h"
#include "VelSMCalcResultItemWidget.h"
#include "VelSMCalcResultTitleWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMNoRightClickLineEdit.h"

#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The result rows' own texts, for items the catalogue says nothing about.
struct RowTexts
{
    const char* pszKey;
    QString strName;
    QString strUnit;
};

const RowTexts& rowTexts(int nRow)
{
    static const RowTexts kRows[] = {
        { "area", QStringLiteral("截面面积 :"), QStringLiteral("cm<sup>2</sup>") },
        { "weightPerM", QStringLiteral("单位重量 :"), QStringLiteral("Kg/m") },
        { "areaPerM", QStringLiteral("每米表面积 :"), QStringLiteral("m<sup>2</sup>/m") },
    };
    return kRows[nRow];
}

const QString kUsage = QStringLiteral("使用说明：请在左图输入所需尺寸(单位mm)，再点击【计算并查看结果】");
const QString kUsageStyle = QStringLiteral("color: #666666; background: transparent");
const QString kMessageStyle = QStringLiteral("color: #FF0000; background: transparent");

// The right edge of the result rows' copy buttons (name 100, box 238, unit 40
// and their spacings), and how far the property panel reaches above the area row.
const int kCopyButtonsRight = 440;
const int kPanelAboveAreaRow = 14;

VelSMCalcResultItemWidget* makeResultRow(int nRow, QWidget* parent)
{
    auto* pRow = new VelSMCalcResultItemWidget(parent);
    pRow->nameLabel()->setText(rowTexts(nRow).strName);
    pRow->unitLabel()->setText(rowTexts(nRow).strUnit);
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
    m_pAreaRow = makeResultRow(0, this);
    m_pWeightRow = makeResultRow(1, this);
    m_pSurfaceRow = makeResultRow(2, this);

    m_pUsageNote = new QLabel(kUsage, this);
    m_pUsageNote->setFixedSize(455, 15);
    m_pUsageNote->setStyleSheet(kUsageStyle);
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

    // Outside the layout, so that every row keeps its place: the button under
    // the note, right-aligned with the copy buttons; the panel over the result
    // rows, from under the density row's line down to the note.
    pLayout->activate();
    m_pPropertiesButton = new VelSMCustomButton(QStringLiteral(":/Image/Image/截面特性.png"), 4, this);
    // Opening the panel leaves the box being typed into open.
    m_pPropertiesButton->setFocusPolicy(Qt::NoFocus);
    m_pPropertiesButton->setToolTip(
        QStringLiteral("截面特性：惯性矩、截面模量、回转半径、塑性模量、扭转常数等，及总重量"));
    m_pPropertiesButton->move(kCopyButtonsRight - m_pPropertiesButton->width(), m_pUsageNote->geometry().bottom() + 3);

    connect(m_pTitleRow, &VelSMCalcResultTitleWidget::sigCalcButtonClicked, this,
        &VelSMCalcResultWidget::slotCalcButtonClicked);
    connect(this, &VelSMCalcResultWidget::sigResultParamReady, this, [this] { m_bParamsReady = true; });
    connect(
        this, &VelSMCalcResultWidget::sigResultParamReady, m_pTitleRow, &VelSMCalcResultTitleWidget::slotReadyToCalc);
    connect(this, &VelSMCalcResultWidget::sigResultParamReady, this, &VelSMCalcResultWidget::slotCalcButtonClicked);
    connect(m_pDensityRow, &VelSMCalcResultDensityItemWidget::sigDensityItemChange, this,
        &VelSMCalcResultWidget::slotDensityChanged);
    connect(m_pDensityRow, &VelSMCalcResultDensityItemWidget::sigDensityEditChange, this,
        &VelSMCalcResultWidget::slotDensityChanged);
    connect(m_pPropertiesButton, &QPushButton::clicked, this, &VelSMCalcResultWidget::slotTogglePropertiesPanel);
}

VelSMCalcPropertiesPanel* VelSMCalcResultWidget::propertiesPanel()
{
    if (m_pPropertiesPanel)
        return m_pPropertiesPanel;
    // Closed at start and its rows many: made when first opened or asked for,
    // with the texts and figures it would have had.
    m_pPropertiesPanel = new VelSMCalcPropertiesPanel(this);
    m_pPropertiesPanel->move(0, m_pAreaRow->y() - kPanelAboveAreaRow);
    m_pPropertiesPanel->hide();
    m_pPropertiesPanel->setResultTexts(m_propertyTexts);
    m_pPropertiesPanel->showResult(m_propertyFigures);
    return m_pPropertiesPanel;
}

void VelSMCalcResultWidget::showPropertyFigures(const QJsonObject& result)
{
    m_propertyFigures = result;
    if (m_pPropertiesPanel)
        m_pPropertiesPanel->showResult(result);
}

void VelSMCalcResultWidget::slotTogglePropertiesPanel()
{
    VelSMCalcPropertiesPanel* pPanel = propertiesPanel();
    const bool bOpen = pPanel->isHidden();
    pPanel->setVisible(bOpen);
    pPanel->raise();
    // The button looks pressed while its panel is open.
    m_pPropertiesButton->setSelected(bOpen);
}

void VelSMCalcResultWidget::slotDensityChanged()
{
    // The button offers a calculation only when there is something to calculate.
    if (m_bParamsReady)
        m_pTitleRow->slotReadyToCalc();
    slotCalcButtonClicked();
}

void VelSMCalcResultWidget::slotCalcButtonClicked()
{
    QString strProblem;
    const QString strDensity
        = VelSMCalcResultDensityItemWidget::requestDensity(m_pDensityRow->densityText(), strProblem);
    if (strDensity.isEmpty()) {
        // No answer could come for it: figures of an earlier density must
        // not stay beside it.
        clearFigures();
        showNote(strProblem);
        return;
    }
    // The box shows the density the figures are computed with.
    if (m_pDensityRow->densityText() != strDensity)
        m_pDensityRow->setDensityText(strDensity);
    emit sigCalcResult(strDensity);
}

void VelSMCalcResultWidget::showCalcResult(QJsonArray result)
{
    // No answer (a box not filled, a request out of time): no figures.
    if (result.isEmpty()) {
        clearFigures();
        showNote(QString());
        return;
    }
    const QString strIndent = QStringLiteral("  ");
    for (const QJsonValue& value : result) {
        const QJsonObject object = value.toObject();
        const QJsonValue invalid = object.value(QStringLiteral("invalid"));
        if (!invalid.isUndefined()) {
            clearFigures();
            showNote(invalid.toString());
            continue;
        }
        m_pAreaRow->valueEdit()->setText(strIndent + object.value(QStringLiteral("area")).toString());
        m_pWeightRow->valueEdit()->setText(strIndent + object.value(QStringLiteral("weightPerM")).toString());
        m_pSurfaceRow->valueEdit()->setText(strIndent + object.value(QStringLiteral("areaPerM")).toString());
        showPropertyFigures(object);
        showNote(QString());
    }
}

void VelSMCalcResultWidget::setResultTexts(const QList<WeldResultText>& texts)
{
    const VelSMCalcResultItemWidget* const rows[] = { m_pAreaRow, m_pWeightRow, m_pSurfaceRow };
    for (int nRow = 0; nRow < 3; ++nRow) {
        const RowTexts& own = rowTexts(nRow);
        QString strName = own.strName;
        QString strUnit = own.strUnit;
        for (const WeldResultText& text : texts) {
            if (text.key != QLatin1String(own.pszKey))
                continue;
            if (!text.label.isEmpty())
                strName = text.label + QStringLiteral(" :");
            if (!text.unit.isEmpty())
                strUnit = VelCalcRowLook::unitRichText(text.unit);
        }
        rows[nRow]->nameLabel()->setText(strName);
        rows[nRow]->unitLabel()->setText(strUnit);
    }
    m_propertyTexts = texts;
    m_propertyFigures = QJsonObject();
    if (m_pPropertiesPanel)
        m_pPropertiesPanel->setResultTexts(texts);
}

void VelSMCalcResultWidget::slotClearALLResultItem()
{
    clearFigures();
    showNote(QString());
    m_bParamsReady = false;
    m_pTitleRow->slotSetCalcBtnToUnable();
}

void VelSMCalcResultWidget::clearFigures()
{
    for (VelSMCalcResultItemWidget* pRow : { m_pAreaRow, m_pWeightRow, m_pSurfaceRow })
        pRow->valueEdit()->clear();
    showPropertyFigures(QJsonObject());
}

void VelSMCalcResultWidget::showNote(const QString& strMessage)
{
    m_pUsageNote->setText(strMessage.isEmpty() ? kUsage : strMessage);
    m_pUsageNote->setStyleSheet(strMessage.isEmpty() ? kUsageStyle : kMessageStyle);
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

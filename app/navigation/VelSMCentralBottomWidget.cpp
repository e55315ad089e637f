/*
 * Shows the section picture with its title on the left and switches the right side between the
 * weld calculator and the profile table. Choosing a welded item draws its section, hides the table
 * if there is one, gives the calculator that item's result texts and clears its results; choosing
 * a profile hides the calculator and brings up the table, which dataView() builds on first use. A
 * density string from the calculator goes to the picture, whose answer is handed back to the
 * calculator. The picture can be null, so each use of it is guarded.
 */
#include "VelSMCentralBottomWidget.h"
#include "ZColumnPainter.h"

#include "TessPixmap.h"
#include "VelCommonIntf.h"
#include "VelSMCalcResultWidget.h"
#include "VelSMDataViewWidget.h"
#include "VelSectionCalcCallbackHandlerChild.h"
#include "ZTextColor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

VelSMCentralBottomWidget::VelSMCentralBottomWidget(QWidget* parent, VelSMDataMgr* pDataMgr)
    : QWidget(parent)
    , m_pDataMgr(pDataMgr)
{
    setFixedSize(790, 365);

    auto* pLayout = new QHBoxLayout;
    m_pLayout = pLayout;
    pLayout->setContentsMargins(14, 0, 14, 0);
    pLayout->setSpacing(0);
    auto* pLeftLayout = new QVBoxLayout;
    pLeftLayout->setContentsMargins(0, 0, 0, 0);
    pLeftLayout->setSpacing(0);

    m_pImageTitle = new QLabel(QStringLiteral("焊接H型钢"), this);
    m_pImageTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("微软雅黑"), 10);
    titleFont.setBold(true);
    m_pImageTitle->setFont(titleFont);
    ZTextColor::set(m_pImageTitle, QColor(0x66, 0x66, 0x66));
    m_pImageTitle->setFixedHeight(43);

    m_pSectionImage = m_pDataMgr->createSectionImage(this);

    pLeftLayout->addWidget(m_pImageTitle);
    if (m_pSectionImage) {
        m_pSectionImage->setFixedSize(292, 312);
        pLeftLayout->addWidget(m_pSectionImage);
    } else {
        // Without the library the picture's place stays empty but keeps its size,
        // so the right side still starts at x 316.
        pLeftLayout->addSpacerItem(new QSpacerItem(292, 312, QSizePolicy::Fixed, QSizePolicy::Fixed));
    }
    // Title and picture take 43 + 312 = 355 of the 365 pixels; the stretch takes the other 10 and
    // keeps both at the top.
    pLeftLayout->addStretch();

    m_pCalcResultWidget = new VelSMCalcResultWidget(this);

    pLayout->addLayout(pLeftLayout);
    // The left margin of 14, the picture's 292 and this gap of 10 add up to 316.
    pLayout->addSpacing(10);
    // The table goes here, before the calculator, when it is first needed.
    pLayout->addWidget(m_pCalcResultWidget);
    pLayout->addStretch();
    setLayout(pLayout);

    // Made even without a picture, because the connection to its ready signal below needs a valid
    // object.
    m_pCallbackRelay = new VelSectionCalcCallbackHandlerChild(this);
    if (m_pSectionImage)
        m_pSectionImage->setCalcCallbackHandler(m_pCallbackRelay);

    connect(m_pCalcResultWidget, &VelSMCalcResultWidget::sigCalcResult, this,
        &VelSMCentralBottomWidget::slotCalcResultDensity);
    // The table does not exist yet, so this and the two similar lambdas below fetch it through
    // dataView() at each emission. An emission before a profile is chosen therefore creates it,
    // still hidden.
    connect(this, &VelSMCentralBottomWidget::sigLoadDisplayData, this,
        [this](int nSubID) { dataView()->loadDisplayData(nSubID); });
    connect(this, &VelSMCentralBottomWidget::sigClearAllResultItem, m_pCalcResultWidget,
        &VelSMCalcResultWidget::slotClearALLResultItem);
    connect(m_pCallbackRelay, &VelSectionCalcCallbackHandlerChild::sigResultParamReady, m_pCalcResultWidget,
        &VelSMCalcResultWidget::sigResultParamReady);
    connect(this, &VelSMCentralBottomWidget::sigCurrentXingCaiID, this,
        [this](int nID) { dataView()->slotCurrentXingCaiID(nID); });
    connect(this, &VelSMCentralBottomWidget::sigHanJieTitleByIDToDataView, this,
        [this](const QString& strTitle) { dataView()->slotRelatedHanJieTitle(strTitle); });
}

// Creates the table on the first call and returns the same one afterwards. Code that must not
// create it tests m_pDataView instead.
VelSMDataViewWidget* VelSMCentralBottomWidget::dataView()
{
    if (m_pDataView)
        return m_pDataView;
    // The welded calculator shows at start; the table, its model and its search
    // vocabulary are made with the first profile chosen, hidden until then.
    m_pDataView = new VelSMDataViewWidget(this, m_pDataMgr);
    m_pDataView->hide();
    // Inserting at the calculator's own index pushes the calculator one place on. A hidden widget
    // takes no room in the layout, so whichever of the two is shown starts at the same x.
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pCalcResultWidget), m_pDataView);
    connect(m_pDataView, &VelSMDataViewWidget::sigJumpToCheckHanjieItemByID, this,
        &VelSMCentralBottomWidget::sigJumpToCheckHanjieItemByID);
    connect(m_pDataView, &VelSMDataViewWidget::sigJumpToCheckXingCaiItemByID, this,
        &VelSMCentralBottomWidget::sigJumpToCheckXingCaiItemByID);
    return m_pDataView;
}

void VelSMCentralBottomWidget::slotHanJieButtonClicked(int nID)
{
    if (m_pSectionImage)
        m_pSectionImage->initSection(nID);
    // Tests the pointer rather than calling dataView(), which would build the table just to hide
    // it.
    if (m_pDataView)
        m_pDataView->hide();
    m_pCalcResultWidget->setResultTexts(resultTexts(nID));
    m_pCalcResultWidget->show();
    emit sigClearAllResultItem();
}

void VelSMCentralBottomWidget::setHanJieItems(const QList<SectionInfo>& items)
{
    // Set even for an empty list, so that resultTexts() does not ask an empty catalogue again.
    m_bResultTextsRead = true;
    // A later call replaces the texts instead of adding to them. If an ID occurs twice, the last
    // item wins.
    m_resultTexts.clear();
    for (const SectionInfo& item : items)
        m_resultTexts.insert(item.id, item.results);
}

QList<WeldResultText> VelSMCentralBottomWidget::resultTexts(int nID)
{
    // The catalogue is read here at most once, since setHanJieItems() sets the flag; a list handed
    // in earlier avoids the reading altogether.
    if (!m_bResultTextsRead) {
        QList<SectionInfo> items;
        m_pDataMgr->getHanJieList(items);
        setHanJieItems(items);
    }
    // An ID that is not in the map gives an empty list.
    return m_resultTexts.value(nID);
}

void VelSMCentralBottomWidget::slotXingCaiButtonClicked(int nID)
{
    if (m_pSectionImage)
        m_pSectionImage->initSection(nID);
    m_pCalcResultWidget->hide();
    dataView()->show();
    // The lambda from the constructor passes the ID on to the table, which the line above has made
    // if necessary and shown.
    emit sigCurrentXingCaiID(nID);
}

void VelSMCentralBottomWidget::slotCalcResultDensity(QString strDensity)
{
    // Without the library there is nothing to answer: an empty result.
    m_pCalcResultWidget->showCalcResult(m_pSectionImage ? m_pSectionImage->calculate(strDensity) : QJsonArray());
}

void VelSMCentralBottomWidget::setImageTitle(QString strButtonTitle)
{
    m_pImageTitle->setText(strButtonTitle);
}

void VelSMCentralBottomWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    const QPixmap gradient = TessPixmap::load(QStringLiteral(":/Image/Image/表格与截面图后-渐变背景.png"));
    ZColumnPainter::drawColumns(painter, gradient, width());
}

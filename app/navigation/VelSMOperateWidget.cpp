/*
 * Offers two rows of category buttons, welded items above profiles, with a sub-menu of profile
 * sub-types under them. A choice in one row clears the check in the other, opens or closes the
 * sub-menu, fits the panel's fixed height to it and reports the same number of pixels through
 * sigChangeCentralHeight. Titles and chosen IDs leave as signals. The sub-menu is rebuilt before
 * slotXingCaiCheckedID() runs, so that slot sees the new height. m_nSubMenuOpen tells paintEvent()
 * whether to draw a plain line or one with a peak under the chosen profile.
 */
#include "VelSMOperateWidget.h"
#include "ZColumnPainter.h"

#include "LumUserDataLogUtils.h"
#include "TessPixmap.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMXingCaiSubMenuWidget.h"
#include "VelScrollWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kSeparatorY = 134;

// The returned row has no parent yet: the caller's addLayout() takes ownership of it, while the
// tab label belongs to pParent from the start.
QHBoxLayout* makeRow(QWidget* pParent, const QString& strTabPicture, VelScrollWidget* pScroller)
{
    auto* pRow = new QHBoxLayout;
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSpacing(0);
    auto* pTab = new QLabel(pParent);
    const QPixmap tab = TessPixmap::load(strTabPicture);
    pTab->setPixmap(tab);
    pTab->setFixedSize(TessPixmap::logicalSize(tab));
    pRow->addWidget(pTab);
    pRow->addWidget(pScroller);
    pRow->addStretch();
    return pRow;
}

} // namespace

VelSMOperateWidget::VelSMOperateWidget(QWidget* parent, VelSMDataMgr* pDataMgr)
    : QWidget(parent)
    , m_pDataMgr(pDataMgr)
{
    // The height with the sub-menu closed: the spacings and the two rows of 48 below give 10 + 48
    // + 10 + 48 + 17 + 1 = 134.
    setFixedSize(790, 134);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);

    // Kept in a member, unlike the profiles below, because hanJieItems() hands out a reference to
    // it.
    m_pDataMgr->getHanJieList(m_hanJieItems);
    m_pHanJieScroller = new VelScrollWidget(m_hanJieItems, this);
    m_pHanJieScroller->setFixedHeight(48);
    m_pHanJieScroller->setCategoryName(QStringLiteral("焊接"));

    QList<SectionInfo> items;
    m_pDataMgr->getXingCaiList(items);
    m_pXingCaiScroller = new VelScrollWidget(items, this);
    m_pXingCaiScroller->setFixedHeight(48);
    m_pXingCaiScroller->setCategoryName(QStringLiteral("型材"));

    m_pSubMenu = new VelSMXingCaiSubMenuWidget(this, m_pDataMgr);

    pLayout->addSpacing(10);
    pLayout->addLayout(makeRow(this, QStringLiteral(":/Image/Image/焊接.png"), m_pHanJieScroller));
    pLayout->addSpacing(10);
    pLayout->addLayout(makeRow(this, QStringLiteral(":/Image/Image/型材.png"), m_pXingCaiScroller));
    pLayout->addSpacing(17);
    pLayout->addSpacing(1);
    pLayout->addWidget(m_pSubMenu);
    pLayout->addStretch();

    // Hidden explicitly, so that showing the panel does not show it as well.
    m_pSubMenu->hide();

    // For a profile choice the sub-menu is rebuilt before this panel's own slot runs.
    connect(
        m_pXingCaiScroller, &VelScrollWidget::checked, m_pSubMenu, &VelSMXingCaiSubMenuWidget::slotXingCaiCheckedID);
    connect(m_pHanJieScroller, &VelScrollWidget::checked, this, &VelSMOperateWidget::slotHanJieCheckedID);
    // Qt calls the slots of one signal in the order of connection, so the sub-menu already has its
    // new height, 32 or 52, when this slot reads it.
    connect(m_pXingCaiScroller, &VelScrollWidget::checked, this, &VelSMOperateWidget::slotXingCaiCheckedID);
    connect(m_pXingCaiScroller, &VelScrollWidget::sigPageHasTurned, this, &VelSMOperateWidget::slotPageHasTurned);
    connect(m_pSubMenu, &VelSMXingCaiSubMenuWidget::checked, this, &VelSMOperateWidget::sigXingCaiSubButtonClicked);
    connect(m_pSubMenu, &VelSMXingCaiSubMenuWidget::sigButtonTitle, this, &VelSMOperateWidget::slotSubMenuClicked);
    connect(
        m_pSubMenu, &VelSMXingCaiSubMenuWidget::sigChangeOperaterHeight, this, &VelSMOperateWidget::slotChangeHeight);
}

// H型钢 becomes 焊接H型钢, while the two ball names go out as they are. An unknown ID has an empty name
// and gives 焊接 alone.
QString VelSMOperateWidget::hanJieTitle(int nID) const
{
    const QString strName = m_pHanJieScroller->buttonText(nID);
    if (strName == QStringLiteral("焊接球") || strName == QStringLiteral("螺栓球"))
        return strName;
    return QStringLiteral("焊接") + strName;
}

void VelSMOperateWidget::slotHanJieCheckedID(int nID)
{
    // The rows are separate lists, so each choice has to clear the other row to leave a single
    // choice across both.
    m_pXingCaiScroller->buttonList()->clearAllChecked();
    if (m_pSubMenu->isVisible()) {
        m_pSubMenu->hide();
        // A hidden widget keeps its size, so height() still gives the amount to take off: with two
        // rows of captions, 186 - 52 = 134.
        setFixedHeight(height() - m_pSubMenu->height());
        m_nSubMenuOpen = 0;
        emit sigChangeCentralHeight(-m_pSubMenu->height());
        update();
    }
    emit sigSetButtonTitle(hanJieTitle(nID));
    emit sigHanJieBottonClicked(nID);
    LumUserDataLogUtils::logManualOperation(
        QStringLiteral("Tessakit/点击焊接按钮/") + m_pHanJieScroller->buttonText(nID), QString::number(nID));
}

void VelSMOperateWidget::slotXingCaiCheckedID(int nID)
{
    m_pHanJieScroller->buttonList()->clearAllChecked();
    if (!m_pSubMenu->isVisible()) {
        m_pSubMenu->show();
        // Only opening adds the full height, 134 + 32 = 166 for one row of captions. If the
        // sub-menu was open already, slotChangeHeight() has applied the difference before this
        // slot runs.
        setFixedHeight(height() + m_pSubMenu->height());
        m_nSubMenuOpen = 1;
        emit sigChangeCentralHeight(m_pSubMenu->height());
        update();
    }
    update();
    // No button title is sent here, because the rebuild of the sub-menu has already sent one
    // through slotSubMenuClicked().
    emit sigXingCaiButtonClicked(nID);
    // The ID found here belongs to the welded row, so its name comes from the other scroller.
    const int nWeldID = m_pDataMgr->getWeldIdByBarId(nID);
    emit sigHanJieTitleByIDToDataView(QStringLiteral("焊接") + m_pHanJieScroller->buttonText(nWeldID));
    LumUserDataLogUtils::logManualOperation(
        QStringLiteral("Tessakit/点击型材按钮/") + m_pXingCaiScroller->buttonText(nID), QString::number(nID));
}

// Also runs when a rebuild picks the first caption, not just on a click, because both arrive as
// sigButtonTitle.
void VelSMOperateWidget::slotSubMenuClicked(QString title)
{
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/点击型材子菜单/"), title);
    emit sigSetButtonTitle(title);
}

void VelSMOperateWidget::slotCheckHanJieItemByID(int nID)
{
    m_pHanJieScroller->buttonList()->checkItemByID(nID);
}

void VelSMOperateWidget::slotCheckXingCaiSubItemByID(int nXingCaiID, int nSubXingCaiID)
{
    m_pXingCaiScroller->buttonList()->checkItemByID(nXingCaiID);
    // Needs the button checked first, as it measures the checked button's position. It also emits
    // checked, which rebuilds the sub-menu and picks the first caption.
    m_pXingCaiScroller->slotNeedToTurnPage(nXingCaiID);
    // Has to follow the rebuild, which would otherwise put the check back on the first caption.
    m_pSubMenu->onItemChecked(nSubXingCaiID);
    update();
}

// While the sub-menu is hidden the offset is its full height, which slotXingCaiCheckedID() adds
// itself, so taking it here too would count it twice. While it is open the offset is a difference,
// such as 52 - 32 = 20.
void VelSMOperateWidget::slotChangeHeight(int heightOffset)
{
    if (!m_pSubMenu->isVisible())
        return;
    setFixedHeight(height() + heightOffset);
    emit sigChangeCentralHeight(heightOffset);
}

// The slide has moved the checked button, so the peak in the line has to be drawn at its new
// place.
void VelSMOperateWidget::slotPageHasTurned()
{
    update();
}

void VelSMOperateWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap background = TessPixmap::load(QStringLiteral(":/Image/Image/截面操作区-背景.png"));
    ZColumnPainter::drawColumns(painter, background, width());
    painter.setPen(QPen(QColor(QStringLiteral("#C1C8D3")), 1));
    if (m_nSubMenuOpen == 0) {
        painter.drawLine(0, kSeparatorY, width() - 1, kSeparatorY);
        return;
    }
    // Going through screen coordinates includes the current scroll position of the row.
    const QRect rect = m_pXingCaiScroller->buttonList()->checkedItemGlobalRect();
    // The right edge is the last pixel inside the rectangle: a button at x 100 with width 58 ends
    // at 157, so c is 157 - 29 = 128.
    const int c = mapFromGlobal(rect.bottomRight()).x() - rect.width() / 2;
    painter.drawLine(0, kSeparatorY, c - 4, kSeparatorY);
    painter.drawLine(c - 4, kSeparatorY, c, 124);
    painter.drawLine(c, 126, c + 4, kSeparatorY);
    painter.drawLine(c + 4, kSeparatorY, width() - 1, kSeparatorY);
}

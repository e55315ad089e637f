#include "VelScrollWidget.h"

#include "LumUserDataLogUtils.h"
#include "VelOperateButtonListWidget.h"
#include "ZCustomButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>

namespace {

constexpr int kPageWidth = 639;
constexpr int kPitch = 58;
// Below this the whole list fits between the masks.
constexpr int kFitWidth = 720;
constexpr int kTurnMargin = 30;
constexpr int kSlideMs = 500;

const QString kMaskSheet = QStringLiteral("QLabel{background:#e3ecf3;}");

} // namespace

VelScrollWidget::VelScrollWidget(const QList<SectionInfo>& items, QWidget* parent)
    : QWidget(parent)
{
    m_pButtonList = new VelOperateButtonListWidget(items, this);
    setFixedSize(760, 48);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);

    m_pPrePageButton = new ZCustomButton(this);
    m_pPrePageButton->setImage(QStringLiteral(":/Image/Image/操作区-收起三角默认.png"), 2);
    m_pPrePageButton->setFixedSize(11, 48);

    m_pLeftMask = new QLabel(this);
    m_pLeftMask->setStyleSheet(kMaskSheet);
    m_pLeftMask->setFixedSize(11, 48);
    m_pLeftMask->stackUnder(m_pPrePageButton);

    m_pRightMask = new QLabel(this);
    m_pRightMask->setStyleSheet(kMaskSheet);
    m_pRightMask->setFixedSize(26, 48);

    m_pButtonList->setFixedHeight(48);
    m_pButtonList->lower();

    m_pNextPageButton = new ZCustomButton(this);
    m_pRightMask->stackUnder(m_pNextPageButton);
    m_pNextPageButton->setImage(QStringLiteral(":/Image/Image/操作区-展开三角默认.png"), 2);
    m_pNextPageButton->setFixedSize(16, 48);

    pLayout->addWidget(m_pLeftMask);
    pLayout->addWidget(m_pButtonList);
    pLayout->addStretch();
    pLayout->addWidget(m_pRightMask);
    pLayout->addStretch();

    m_pPrePageButton->move(0, 0);
    m_pNextPageButton->move(width() - m_pRightMask->width(), 0);

    m_nTotalWidth = m_nRemainingWidth = items.size() * kPitch;
    if (m_nTotalWidth < kFitWidth)
        m_pNextPageButton->hide();
    m_pPrePageButton->hide();

    connect(m_pButtonList, &VelOperateButtonListWidget::checked, this, &VelScrollWidget::slotNeedToTurnPage);
    connect(m_pPrePageButton, &ZCustomButton::clicked, this, &VelScrollWidget::prePage);
    connect(m_pNextPageButton, &ZCustomButton::clicked, this, &VelScrollWidget::nextPage);
}

VelScrollWidget::~VelScrollWidget() = default;

void VelScrollWidget::slideList(const QPoint& start, int nScrolledWidth)
{
    // The end point comes from the page the row is turning to, not from where
    // the list is now: a click while the previous slide still runs (which
    // stops that slide) would otherwise leave the list off its page grid for
    // good. Each slide deletes itself when it ends or is stopped.
    // A page button just shown or hidden makes the layout put the list back on
    // its first page (at once or when the event loop gets to it): let that
    // happen now, before the slide starts from start, where the list was, and
    // not as a flash of the first page during the slide.
    layout()->activate();
    auto* pAnimation = new QPropertyAnimation(m_pButtonList, "pos", this);
    pAnimation->setDuration(kSlideMs);
    pAnimation->setStartValue(start);
    pAnimation->setEndValue(QPoint(m_pLeftMask->width() - nScrolledWidth, 0));
    pAnimation->start(QAbstractAnimation::DeleteWhenStopped);
    connect(pAnimation, &QPropertyAnimation::finished, this, &VelScrollWidget::slotPageTurnFinished);
    connect(pAnimation, &QPropertyAnimation::finished, this, &VelScrollWidget::sigPageHasTurned);
}

void VelScrollWidget::nextPage()
{
    const QPoint start = m_pButtonList->pos();
    m_nRemainingWidth -= kPageWidth;
    m_pPrePageButton->show();
    m_pNextPageButton->setVisible(m_nRemainingWidth >= kFitWidth);
    slideList(start, m_nTotalWidth - m_nRemainingWidth);
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/点击下一页"), m_strCategoryName);
}

void VelScrollWidget::prePage()
{
    const QPoint start = m_pButtonList->pos();
    m_nRemainingWidth += kPageWidth;
    m_pNextPageButton->show();
    m_pPrePageButton->setVisible(m_nTotalWidth - m_nRemainingWidth >= kPageWidth);
    slideList(start, m_nTotalWidth - m_nRemainingWidth);
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/点击上一页"), m_strCategoryName);
}

void VelScrollWidget::slotNeedToTurnPage(int nID)
{
    const QRect rect = m_pButtonList->checkedItemGlobalRect();
    const int nRightEdge = mapFromGlobal(rect.bottomRight()).x();
    if (nRightEdge > width() - kTurnMargin && m_pNextPageButton->isVisible())
        nextPage();
    else if (nRightEdge < 0 && m_pPrePageButton->isVisible())
        prePage();
    emit checked(nID);
}

QString VelScrollWidget::buttonText(int nID)
{
    return m_pButtonList->itemTextByID(nID);
}

void VelScrollWidget::slotPageHasTurnedSingleShot()
{
    emit sigPageHasTurned();
}

void VelScrollWidget::slotPageTurnFinished()
{
    m_pButtonList->setUncheckedItemsDisabled(false);
}

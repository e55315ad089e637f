/*
 * Shows the sub-types of one profile category as captions that work like radio buttons. Choosing a
 * category throws away the old layout and captions, reads the new sub-types, lays them out in one
 * or two rows and checks the first, then reports the title and the height. The height signal comes
 * last, when the new height is settled. Clicks on captions and calls from outside both go through
 * onItemChecked(), which announces the chosen ID and its title.
 */
#include "VelSMXingCaiSubMenuWidget.h"
#include "ZColumnPainter.h"

#include "TessPixmap.h"
#include "VelSubMenuItemButton.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 790;
constexpr int kOneRowHeight = 32;
constexpr int kTwoRowHeight = 52;
// Running width of captions and gaps beyond which a caption goes to row 2.
constexpr int kRowWidth = 770;
constexpr int kGap = 11;

} // namespace

VelSMXingCaiSubMenuWidget::VelSMXingCaiSubMenuWidget(QWidget* parent, VelSMDataMgr* pDataMgr)
    : QWidget(parent)
    , m_pDataMgr(pDataMgr)
{
    setFixedSize(kWidth, kOneRowHeight);
    // The fill uses the palette's Window brush, whose colour paintEvent() sets.
    setAutoFillBackground(true);
}

VelSMXingCaiSubMenuWidget::~VelSMXingCaiSubMenuWidget() = default;

void VelSMXingCaiSubMenuWidget::slotXingCaiCheckedID(int nID)
{
    // Taken before buildItems() sets the height anew, since the signal at the end needs the
    // difference.
    const int nOldHeight = height();
    m_subTypes.clear();
    // A widget holds one layout at a time, so the old one has to go before buildItems() makes
    // another. Deleting a layout leaves its widgets alive, hence the separate deletion of the
    // captions. They are destroyed at once, so this slot must not run from within a caption's own
    // signal.
    delete m_pLayout;
    m_pLayout = nullptr;
    qDeleteAll(m_captions);
    m_captions.clear();

    m_pDataMgr->getSubXingCaiList(nID, m_subTypes);
    buildItems();

    QString strTitle;
    if (!m_subTypes.isEmpty()) {
        onItemChecked(m_subTypes.first().id);
        strTitle = m_subTypes.first().name;
    }
    // Without sub-types this sends an empty title in place of the previous category's.
    emit sigButtonTitle(strTitle);
    // From one row to two while visible gives 52 - 32 = 20, and the way back gives -20.
    emit sigChangeOperaterHeight(isVisible() ? height() - nOldHeight : height());
}

void VelSMXingCaiSubMenuWidget::buildItems()
{
    // Starts from one row again, or the height of an earlier two-row category would stay.
    setFixedSize(kWidth, kOneRowHeight);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(kGap, 4, 0, 4);
    m_pLayout->setSpacing(0);
    auto* pRow1 = new QHBoxLayout;
    pRow1->setContentsMargins(0, 0, 0, 0);
    pRow1->setSpacing(0);
    auto* pRow2 = new QHBoxLayout;
    pRow2->setContentsMargins(0, 0, 0, 0);
    pRow2->setSpacing(0);

    int nRunningWidth = 0;
    for (const SubTypeInfo& subType : qAsConst(m_subTypes)) {
        auto* pCaption = new VelSubMenuItemButton(this);
        pCaption->setItemID(subType.id);
        pCaption->setText(subType.name);
        pCaption->setFont(QFont(QStringLiteral("微软雅黑"), 9, QFont::Normal));
        pCaption->setAlignment(Qt::AlignCenter);
        pCaption->setTextColor(QColor(QStringLiteral("#8F9196")));
        pCaption->setCheckedTextColor(Qt::white);
        pCaption->setNormalBackgroundColor(QColor(QStringLiteral("#F5F8FA")));
        pCaption->setHoverBackgroundColor(QColor(QStringLiteral("#DCEDFC")));
        pCaption->setCheckedBackgroundColor(QColor(QStringLiteral("#57A6FB")));
        // Measured after setFont(), because the metrics depend on the caption's font.
        const QFontMetrics metrics(pCaption->font());
        const int nTextWidth = metrics.horizontalAdvance(subType.name);
        pCaption->setFixedSize(nTextWidth + 6, metrics.height() + 4);
        // With texts 60 pixels wide, each caption adds 60 + 6 + 11 = 77: ten make exactly 770 and
        // stay in row 1, the eleventh goes to row 2. The sum is not reset, so the captions after
        // it follow it there.
        nRunningWidth += nTextWidth + 6 + kGap;
        QHBoxLayout* pRow = pRow1;
        if (nRunningWidth > kRowWidth) {
            setFixedSize(kWidth, kTwoRowHeight);
            pRow = pRow2;
        }
        pRow->addWidget(pCaption);
        pRow->addSpacing(kGap);
        connect(pCaption, &VelSubMenuItemButton::checked, this, &VelSMXingCaiSubMenuWidget::onItemChecked);
        m_captions.append(pCaption);
    }
    pRow1->addStretch();
    pRow2->addStretch();
    m_pLayout->addLayout(pRow1);
    m_pLayout->addLayout(pRow2);
    m_pLayout->addStretch();
    update();
}

void VelSMXingCaiSubMenuWidget::onItemChecked(int nID)
{
    QString strText;
    for (int i = 0; i < m_subTypes.size() && i < m_captions.size(); ++i) {
        VelSubMenuItemButton* pCaption = m_captions.at(i);
        if (pCaption->itemID() == nID) {
            pCaption->setChecked(true);
            strText = pCaption->text();
        } else {
            pCaption->setChecked(false);
        }
    }
    // Sent after the loop, when the checks are settled. An ID that matches no caption leaves them
    // all unchecked and goes out with an empty title.
    emit checked(nID);
    emit sigButtonTitle(strText);
}

void VelSMXingCaiSubMenuWidget::paintEvent(QPaintEvent* event)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(QStringLiteral("#F5F8FA"))));
    setPalette(palette);

    QPainter painter(this);
    const QPixmap shadow = TessPixmap::load(QStringLiteral(":/Image/Image/二级-3像素投影.png"));
    // At height 32 the shadow starts at y 28 and the line lies just above it at y 27.
    const int nShadowTop = height() - 3 - 1;
    ZColumnPainter::drawColumns(painter, shadow, width(), nShadowTop, 3);
    painter.setPen(QPen(QColor(QStringLiteral("#c1c8d3")), 1));
    painter.drawLine(0, height() - 3 - 2, width() - 1, height() - 3 - 2);
    // Ended before the base class gets the event, as a widget can have only one active painter at
    // a time.
    painter.end();
    QWidget::paintEvent(event);
}

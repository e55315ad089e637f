/*
 * Lays out the bar and turns clicks on its buttons into signals, leaving the window to act on
 * them. The help entry works through m_bMenuClosed: showMenu clears it, the menu's aboutToHide
 * sets it again, and paintEvent draws a tab around the entry while it is false. A skin is
 * remembered by its file path and applied again on each resize, because the way it is drawn
 * depends on the bar's width.
 */
#include "ZCustomDlgTitleWidget.h"
#include "ZColumnPainter.h"

#include "CommunitySite.h"
#include "LumBrowser.h"
#include "LumUserDataLogUtils.h"
#include "TessPixmap.h"
#include "VelSMDrawLineMenu.h"
#include "ZClickLabel.h"
#include "ZCustomButton.h"
#include "ZLazyIconEngine.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>

namespace {

// The text is both the caption shown in the menu and the key by which helpPageUrl finds the path
// again, so the two cannot drift apart.
struct HelpPage
{
    const char16_t* pText;
    const char* pPath;
};

// The constructor reads this table and kHelpIcons with one index running to 3, so an added entry
// needs both arrays and that loop bound changed together.
const HelpPage kHelpPages[] = {
    { u"帮助中心", "/bbstopic.aspx?Tid=614" },
    { u"问卷调查", "/bbstopic.aspx?Tid=615" },
    { u"反馈中心", "/bbstopic.aspx?Tid=616" },
};

const char* const kHelpIcons[] = {
    ":/Image/Image/帮助下拉-帮助中心.png",
    ":/Image/Image/帮助下拉-问卷调查.png",
    ":/Image/Image/帮助下拉-反馈中心.png",
};

ZCustomButton* makeWindowButton(QWidget* pParent, const QString& strPicture, const QString& strToolTip)
{
    auto* pButton = new ZCustomButton(pParent);
    // Without focus, a click on the bar leaves the keyboard focus where it was.
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setImage(strPicture, 2);
    pButton->setToolTip(strToolTip);
    return pButton;
}

} // namespace

ZCustomDlgTitleWidget::ZCustomDlgTitleWidget(QWidget* parent)
    : ZTitleBarDrag(parent)
{
    setFixedHeight(30);
    setAutoFillBackground(true);

    m_pCloseButton = makeWindowButton(this, QStringLiteral(":/Image/Image/关闭.png"), QStringLiteral("关闭"));
    m_pMinButton = makeWindowButton(this, QStringLiteral(":/Image/Image/最小化.png"), QStringLiteral("最小化"));
    setCloseButton(m_pCloseButton);

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setStyleSheet(QStringLiteral("color: #6588A3; background: transparent"));
    m_pTitleLabel->setFont(QFont(QStringLiteral("微软雅黑"), 10, 75));

    m_pSloganLabel = new QLabel(this);
    m_pSloganLabel->setStyleSheet(QStringLiteral("color: #ADB4B7; background: transparent"));
    m_pSloganLabel->setFont(QFont(QStringLiteral("微软雅黑"), 9, 50));

    m_pHelpLabel = new ZClickLabel(this);
    m_pHelpLabel->setText(QStringLiteral("帮助"));
    m_pHelpLabel->setToolTip(QStringLiteral("帮助"));
    m_pHelpLabel->setStyleSheet(QStringLiteral("color: #666666; background: transparent"));
    m_pHelpLabel->setFont(QFont(QStringLiteral("微软雅黑"), 9, 50));

    m_pHelpArrowLabel = new ZClickLabel(this);
    m_pHelpArrowLabel->setPixmap(TessPixmap::load(QStringLiteral(":/Image/Image/帮助下拉三角.png")));
    m_pHelpArrowLabel->setToolTip(QStringLiteral("帮助"));

    m_pHelpMenu = new VelSMDrawLineMenu(this);
    // The size is fixed, so the menu does not grow when entries are added.
    m_pHelpMenu->setFixedSize(95, 78);
    for (int i = 0; i < 3; ++i) {
        // The icons are read when the menu first opens.
        m_pHelpMenu->addAction(ZLazyIconEngine::icon({ { QString::fromUtf8(kHelpIcons[i]), QSize() } }),
            QString::fromUtf16(kHelpPages[i].pText), this, &ZCustomDlgTitleWidget::slotMenuClicked);
    }
    m_pHelpMenu->setStyleSheet(QStringLiteral(
        "QMenu{background-color: white; color: #666666;}QMenu::item:selected{background-color: #E4EBF1;}"));

    m_pSeparatorLabel = new QLabel(this);
    m_pSeparatorLabel->setPixmap(TessPixmap::load(QStringLiteral(":/Image/Image/帮助右侧间隔线.png")));

    m_pTopMostButton = makeWindowButton(this, QStringLiteral(":/Image/Image/置顶状态.png"), QStringLiteral("置顶"));
    m_pCancelTopMostButton
        = makeWindowButton(this, QStringLiteral(":/Image/Image/置顶状态1.png"), QStringLiteral("取消置顶"));
    // The bar starts in the not-on-top state. A hidden widget takes no room in the layout, so the
    // two buttons appear to swap in one place.
    m_pCancelTopMostButton->hide();

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->addWidget(m_pTitleLabel);
    m_pLayout->addWidget(m_pSloganLabel);
    m_pLayout->addStretch();
    m_pLayout->addWidget(m_pHelpLabel);
    m_pLayout->addWidget(m_pHelpArrowLabel);
    m_pLayout->addSpacing(2);
    m_pLayout->addWidget(m_pSeparatorLabel);
    m_pLayout->addSpacing(2);
    m_pLayout->addWidget(m_pTopMostButton);
    m_pLayout->addWidget(m_pCancelTopMostButton);
    m_pLayout->addWidget(m_pMinButton, 0, Qt::AlignCenter);
    m_pLayout->addWidget(m_pCloseButton, 0, Qt::AlignCenter);
    m_pLayout->setContentsMargins(9, 0, 3, 0);

    connect(m_pCloseButton, &ZCustomButton::clicked, this, &ZCustomDlgTitleWidget::signalClickClose);
    connect(m_pMinButton, &ZCustomButton::clicked, this, &ZCustomDlgTitleWidget::signalMinClicked);
    connect(m_pHelpLabel, &ZClickLabel::clicked, this, &ZCustomDlgTitleWidget::showMenu);
    connect(m_pHelpArrowLabel, &ZClickLabel::clicked, this, &ZCustomDlgTitleWidget::showMenu);
    connect(m_pCancelTopMostButton, &ZCustomButton::clicked, this, &ZCustomDlgTitleWidget::slotSetNotTopMost);
    connect(m_pTopMostButton, &ZCustomButton::clicked, this, &ZCustomDlgTitleWidget::slotSetTopMost);
    // aboutToHide fires however the menu closes, by a choice, by Escape or by a click elsewhere,
    // so the tab is removed in each case.
    connect(m_pHelpMenu, &QMenu::aboutToHide, this, &ZCustomDlgTitleWidget::updateMenu);
}

void ZCustomDlgTitleWidget::setTitle(const QString& strTitle)
{
    m_pTitleLabel->setText(strTitle);
}

void ZCustomDlgTitleWidget::setSlogan(const QString& strSlogan)
{
    m_pSloganLabel->setText(strSlogan);
}

QString ZCustomDlgTitleWidget::helpPageUrl(const QString& strItemText)
{
    // The whole text must match: "问卷调查" gives the base address followed by
    // "/bbstopic.aspx?Tid=615".
    for (const HelpPage& page : kHelpPages) {
        if (strItemText == QString::fromUtf16(page.pText))
            return CommunitySite::baseUrl() + QString::fromLatin1(page.pPath);
    }
    return QString();
}

// Both the menu's position and the painted tab use this value, so they move together. A label at y
// 5 with height 20 gives 5 + 20 - 8 = 17.
int ZCustomDlgTitleWidget::tabBottom() const
{
    return m_pHelpLabel->y() + m_pHelpLabel->height() - 8;
}

void ZCustomDlgTitleWidget::showMenu()
{
    const QPoint corner(m_pHelpLabel->x() - 5, tabBottom());
    m_pHelpMenu->popup(mapToGlobal(mapToParent(corner)));
    // popup() returns at once instead of waiting for a choice, so the flag set here holds while
    // the menu is open.
    m_bMenuClosed = false;
    update();
}

void ZCustomDlgTitleWidget::updateMenu()
{
    m_bMenuClosed = true;
    update();
}

void ZCustomDlgTitleWidget::slotMenuClicked()
{
    // sender() is null when the slot is called directly rather than through an action's signal,
    // and nothing is opened then.
    const auto* pAction = qobject_cast<const QAction*>(sender());
    if (!pAction)
        return;
    const QString strUrl = helpPageUrl(pAction->text());
    if (strUrl.isEmpty())
        return;
    LumBrowser::open(strUrl);
}

void ZCustomDlgTitleWidget::slotSetTopMost()
{
    // No flag records the stay-on-top state here; which of the two buttons is visible is the
    // record. The buttons are swapped before the signal goes out, so a receiver already sees the
    // new state.
    m_pTopMostButton->hide();
    m_pCancelTopMostButton->show();
    emit sigMainWindowToTop(true);
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/置顶"));
}

void ZCustomDlgTitleWidget::slotSetNotTopMost()
{
    m_pCancelTopMostButton->hide();
    m_pTopMostButton->show();
    emit sigMainWindowToTop(false);
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/取消置顶"));
}

QWidget* ZCustomDlgTitleWidget::draggedWindow() const
{
    return parentWidget();
}

void ZCustomDlgTitleWidget::paintEvent(QPaintEvent* event)
{
    {
        // A widget can have only one active painter, so this one ends with its block before the
        // base class handles the event.
        QPainter painter(this);
        ZColumnPainter::drawTitleGround(painter, width(), height());
        // With the label at x 700 and b 17, the grey outline rises at 696, crosses at y 5 to 741,
        // drops back to 17 and runs right to 790. The white columns 697 to 740 fill rows 6 to 17.
        // They include row b, which leaves the tab open at the bottom towards the menu.
        if (!m_bMenuClosed) {
            const int x = m_pHelpLabel->x();
            const int b = tabBottom();
            painter.setPen(QPen(Qt::gray, 1));
            painter.drawLine(x - 4, b, x - 4, 5);
            painter.drawLine(x - 4, 5, x + 41, 5);
            painter.drawLine(x + 41, b, x + 41, 5);
            painter.drawLine(x + 41, b, x + 90, b);
            painter.setPen(QPen(Qt::white, 1));
            for (int c = x - 3; c <= x + 40; ++c)
                painter.drawLine(c, b, c, 6);
        }
    }
    ZTitleBarDrag::paintEvent(event);
}

void ZCustomDlgTitleWidget::slotChangeSkin(QString strSkinFileName)
{
    // An empty name or a missing file keeps the skin already in use.
    if (strSkinFileName.isEmpty() || !QFile::exists(strSkinFileName))
        return;
    m_strSkinFile = strSkinFileName;
    applySkin();
}

void ZCustomDlgTitleWidget::applySkin()
{
    // Without a skin the bar's look is its painting alone.
    if (m_strSkinFile.isEmpty())
        return;
    const QImage skin(m_strSkinFile);
    // An 800 pixel picture on a 1000 pixel bar is scaled up to 1000 and set as the palette's
    // window brush. A picture at least as wide as the bar goes into the style sheet unscaled,
    // centred at the top. An unreadable file has width 0 and normally lands in this branch, where
    // it only clears the style sheet.
    if (skin.width() < width()) {
        // A style sheet background takes precedence over the palette, so one left from a narrower
        // bar has to go first.
        setStyleSheet(QString());
        if (!skin.isNull()) {
            QPalette palette = this->palette();
            palette.setBrush(QPalette::All, QPalette::Window,
                QBrush(QPixmap::fromImage(skin.scaledToWidth(width(), Qt::FastTransformation))));
            setPalette(palette);
        }
        return;
    }
    QString strPath = m_strSkinFile;
    // A backslash is an escape character in a style sheet, so C:\skin\a.png becomes C:/skin/a.png.
    // This must come before the quotes are escaped, or it would turn their new backslashes into
    // slashes.
    strPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
    strPath.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // The class name as selector keeps the background off the labels and buttons inside the bar.
    setStyleSheet(QStringLiteral("ZCustomDlgTitleWidget {background: url(\"%1\") no-repeat top center;}").arg(strPath));
}

void ZCustomDlgTitleWidget::resizeEvent(QResizeEvent* event)
{
    applySkin();
    ZTitleBarDrag::resizeEvent(event);
}

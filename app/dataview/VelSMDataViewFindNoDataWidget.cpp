/*
 * Builds a fixed white panel with a black frame, a picture and two text views in one row. Both
 * views get the same set-up, then the first hands its link clicks to a handler here. The caller
 * shows one view and hides the other, which then takes no room in the row.
 */
#include "VelSMDataViewFindNoDataWidget.h"

#include "CommunitySite.h"
#include "LumBrowser.h"
#include "TessPixmap.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTextBrowser>

namespace {

void setUpTextView(QTextBrowser* pView)
{
    pView->setFixedSize(185, 90);
    pView->setFont(QFont(QStringLiteral("微软雅黑"), 10, QFont::Normal));
    pView->setStyleSheet(QStringLiteral("QTextBrowser{border: 0px; }"));
    pView->setOpenExternalLinks(true);
}

} // namespace

VelSMDataViewFindNoDataWidget::VelSMDataViewFindNoDataWidget(QWidget* parent)
    : QWidget(parent)
    , m_pFirstTextView(new QTextBrowser(this))
    , m_pSecondTextView(new QTextBrowser(this))
    , m_pPictureLabel(new QLabel(this))
{
    setFixedSize(458, 262);
    setStyleSheet(QStringLiteral("background-color:white"));

    const QPixmap picture = TessPixmap::load(QStringLiteral(":/Image/Image/提示图.png"));
    m_pPictureLabel->setPixmap(picture);
    m_pPictureLabel->setFixedSize(TessPixmap::logicalSize(picture));

    setUpTextView(m_pFirstTextView);
    // The upload link leaves through the program's one opener.
    m_pFirstTextView->setOpenExternalLinks(false);
    // With this left on, a click would also make the view load the address as its own document,
    // replacing the message.
    m_pFirstTextView->setOpenLinks(false);
    connect(m_pFirstTextView, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { LumBrowser::open(url); });
    m_pFirstTextView->setText(QStringLiteral("啊哦~你要搜索的数据暂时没有收录哦，如果您有该数据，可点击<a href='")
        + CommunitySite::baseUrl() + QStringLiteral("/bbstopic.aspx?Tid=617'>此处上传</a> 哦~"));

    setUpTextView(m_pSecondTextView);
    m_pSecondTextView->setText(QStringLiteral("跳转到焊接菜单"));

    auto* pLayout = new QHBoxLayout(this);
    // The side margins leave 458 - 75 - 90 = 293 pixels, too few for both 185-pixel views at once.
    pLayout->setContentsMargins(75, 90, 90, 90);
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pPictureLabel);
    pLayout->addSpacing(10);
    pLayout->addWidget(m_pFirstTextView);
    pLayout->addWidget(m_pSecondTextView);
    pLayout->addStretch();
}

void VelSMDataViewFindNoDataWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(QStringLiteral("#000000")), 1));
        // A one-pixel outline reaches one pixel beyond the given size, so 457 by 261 ends on the
        // last pixel of 458 by 262.
        painter.drawRect(0, 0, width() - 1, height() - 1);
        painter.setPen(QPen(QColor(QStringLiteral("#FFFFFF")), 1));
        for (int x = 1; x <= width() - 2; ++x)
            painter.drawLine(x, 1, x, height() - 2);
    }
    QWidget::paintEvent(event);
}

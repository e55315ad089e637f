#include "VelRightWebWindow.h"

#include "CommunitySite.h"
#include "LumUserDataLogUtils.h"
#include "LumWebViewStates.h"
#include "LumWebViewWrapper.h"
#include "VelRightWindowTitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>

VelRightWebWindow::VelRightWebWindow(QWidget* parent)
    : QWidget(parent)
    // The addresses as they stand when the window is made, though the panel is built later.
    , m_siteUrl(CommunitySite::baseUrl())
    , m_homeUrl(homePageUrl())
    , m_strErrorPage(errorPagePath())
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);

    m_pTitle = new VelRightWindowTitle(this);
    m_pTitle->setFixedHeight(32);

    m_pLayout->addWidget(m_pTitle);
    m_pLayout->addStretch();

    connect(m_pTitle, &VelRightWindowTitle::signalClickClose, this, &VelRightWebWindow::sigClose);
}

LumWebViewWrapper* VelRightWebWindow::webViewWrapper()
{
    if (m_pWebViewWrapper)
        return m_pWebViewWrapper;
    // A web page costs a good part of the start-up; the window is closed at
    // start, so the panel is made when it first shows or is asked for.
    m_pWebViewWrapper = new LumWebViewWrapper(this);
    // Pages from elsewhere would run in this old engine inside the program.
    m_pWebViewWrapper->keepToSite(m_siteUrl);
    // Only kept: the request goes out when the panel first shows.
    m_pWebViewWrapper->loadUrl(m_homeUrl);
    m_pWebViewWrapper->setFixedHeight(m_nWebPanelHeight);
    m_pWebViewWrapper->setErrorPage(m_strErrorPage);
    m_pLayout->insertWidget(1, m_pWebViewWrapper);
    connect(m_pWebViewWrapper, &LumWebViewWrapper::onQureyLinkType, this, &VelRightWebWindow::slotQureyLinkType);
    if (isVisible()) {
        m_pLayout->activate();
        m_pWebViewWrapper->show();
    }
    return m_pWebViewWrapper;
}

void VelRightWebWindow::changeHeight(int heightOffset)
{
    setFixedHeight(height() + heightOffset);
    m_nWebPanelHeight += heightOffset;
    if (m_pWebViewWrapper)
        m_pWebViewWrapper->setFixedHeight(m_nWebPanelHeight);
}

void VelRightWebWindow::showEvent(QShowEvent* event)
{
    webViewWrapper();
    QWidget::showEvent(event);
}

QString VelRightWebWindow::homePageUrl()
{
    return CommunitySite::baseUrl() + QStringLiteral("/xgtool.aspx");
}

QString VelRightWebWindow::errorPagePath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/page/tsxb.html"));
}

void VelRightWebWindow::slotQureyLinkType(QUrl& url, int& linkType)
{
    const QString strUrl = url.toString();
    LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/点击外部链接"), strUrl);
    const QString strHome = homePageUrl();
    if (strUrl == strHome) {
        linkType = LumWeb::LinkHandledByHost;
        m_pWebViewWrapper->loadUrl(strHome);
    } else {
        linkType = LumWeb::LinkOpenInBrowser;
    }
}

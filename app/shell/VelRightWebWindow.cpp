#include "VelRightWebWindow.h"

#include "CommunitySite.h"
#include "LumUserDataLogUtils.h"
#include "LumWebViewStates.h"
#include "LumWebViewWrapper.h"
#include "VelRightWindowTitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>
#include <QVBoxLayout>

VelRightWebWindow::VelRightWebWindow(QWidget* parent)
    : QWidget(parent)
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);

    m_pTitle = new VelRightWindowTitle(this);
    m_pTitle->setFixedHeight(32);

    // Hidden for now: the request goes out when the user first opens the side window.
    m_pWebViewWrapper = new LumWebViewWrapper(this);
    // Pages from elsewhere would run in this old engine inside the program.
    m_pWebViewWrapper->keepToSite(QUrl(CommunitySite::baseUrl()));
    m_pWebViewWrapper->loadUrl(homePageUrl());
    m_pWebViewWrapper->setFixedHeight(525);
    m_pWebViewWrapper->setErrorPage(errorPagePath());

    pLayout->addWidget(m_pTitle);
    pLayout->addWidget(m_pWebViewWrapper);
    pLayout->addStretch();

    connect(m_pTitle, &VelRightWindowTitle::signalClickClose, this, &VelRightWebWindow::sigClose);
    connect(m_pWebViewWrapper, &LumWebViewWrapper::onQureyLinkType, this, &VelRightWebWindow::slotQureyLinkType);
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

/*
 * Runs a web view through a load cycle in which the network replies decide when a local error page
 * replaces the requested one. loadUrl keeps the address and cookies and sends the request once the
 * panel has been shown. onRequestFinished moves m_loadState from Requested to an error state and
 * sets m_nStatusCode, which onLoadFinished then passes to the page. Overlay and view cover the
 * same area, so the loading timer and the end of a load only change which of them is on top.
 * Clicked links go to LumWeb::decideLink, and onLinkClicked carries out its answer.
 */
#include "LumWebViewWrapper.h"

#include "CommunitySite.h"
#include "LumBrowser.h"
#include "LumHostSettings.h"
#include "LumLinkDecision.h"
#include "LumUserDataLogUtils.h"
#include "LumWebPage.h"
#include "LumWebView.h"
#include "TessPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLibrary>
#include <QMovie>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QResizeEvent>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

// The host directory counts only as an absolute path: a relative one would be
// read against the current directory, which can be anybody's folder.
bool isUsableHostDir(const QString& strHostDir)
{
    return !strHostDir.isEmpty() && QDir::isAbsolutePath(strHostDir);
}

// A file under the host directory, else the same name in the program directory.
QString hostOrProgramFile(const QString& strHostDir, const QString& strName)
{
    // Joined without a separator: strHostDir must end with a slash, as getHostInstallDir leaves it
    // after cutting off the program name.
    const QString strHostFile = strHostDir + strName;
    if (isUsableHostDir(strHostDir) && QFileInfo(strHostFile).isFile())
        return strHostFile;
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + strName;
}

// The plug-in folders and WebKit's global settings, for every web view of the
// process. Plug-ins are looked for beside the program and the host only, never
// in the current directory; the program's own folder is searched first.
void applyProcessWideSettings(const QString& strHostDir)
{
    QStringList pluginDirs;
    if (isUsableHostDir(strHostDir))
        pluginDirs.append(strHostDir + QStringLiteral("plugins"));
    // addLibraryPath puts each new folder at the front of the search, so the folder added last,
    // the program's own, is searched first.
    pluginDirs.append(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    for (const QString& strDir : qAsConst(pluginDirs)) {
        if (QDir(strDir).exists())
            QCoreApplication::addLibraryPath(strDir);
    }

    // No NPAPI plug-ins and no Java in pages: they would run code found in the
    // user's folders (~/.mozilla/plugins) inside the program.
    QWebSettings* pSettings = QWebSettings::globalSettings();
    pSettings->setAttribute(QWebSettings::PluginsEnabled, false);
    pSettings->setAttribute(QWebSettings::JavaEnabled, false);
    pSettings->setAttribute(QWebSettings::JavascriptEnabled, true);
    pSettings->setAttribute(QWebSettings::JavascriptCanOpenWindows, true);
    pSettings->setAttribute(QWebSettings::JavascriptCanCloseWindows, true);
    pSettings->setThirdPartyCookiePolicy(QWebSettings::AlwaysAllowThirdPartyCookies);
    const QString strYaHei = QStringLiteral("微软雅黑");
    pSettings->setFontFamily(
        QWebSettings::StandardFont, QFontDatabase().families().contains(strYaHei) ? strYaHei : QStringLiteral("宋体"));
}

} // namespace

LumWebViewWrapper::~LumWebViewWrapper()
{
    // A page destroyed in the middle of a load still reports it (load finished,
    // aborted replies) while this object is half destroyed: cut it off first.
    QWebPage* pPage = m_pWebView->page();
    // The view and its page are children, deleted by the QWidget destructor after this body, so
    // the pointers used here are still valid.
    disconnect(m_pWebView, nullptr, this, nullptr);
    disconnect(pPage, nullptr, this, nullptr);
    disconnect(pPage->mainFrame(), nullptr, this, nullptr);
    disconnect(pPage->networkAccessManager(), nullptr, this, nullptr);
}

LumWebViewWrapper::LumWebViewWrapper(QWidget* parent)
    : QWidget(parent)
    , m_pLoadingTimer(new QTimer(this))
{
    m_pLoadingTimer->setSingleShot(true);

    const QString strHostDir = getHostInstallDir();
    // The settings and library paths are the process's, not this panel's.
    static const bool s_bProcessSettings = (applyProcessWideSettings(strHostDir), true);
    // The static is initialised once per process, so the host directory found by the first panel
    // decides for every later one.
    Q_UNUSED(s_bProcessSettings)

    m_strErrorPage = hostOrProgramFile(strHostDir, QStringLiteral("404.html"));
    m_strSecondErrorPage = hostOrProgramFile(strHostDir, QStringLiteral("404Online.html"));
    m_strLoadingGif = hostOrProgramFile(strHostDir, QStringLiteral("loading.gif"));
    m_strRetryUrl = retryAddress();

    // The view is created after the overlay so that it lies above it.
    m_pOverlay = new QFrame(this);
    m_pWebView = new LumWebView(this);
    m_pLoadingLabel = new QLabel(m_pOverlay);
    auto* pLayout = new QHBoxLayout(m_pOverlay);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    pLayout->addStretch();
    pLayout->addWidget(m_pLoadingLabel);
    pLayout->addStretch();

    QWebPage* pPage = m_pWebView->page();
    QWebFrame* pMainFrame = pPage->mainFrame();
    connect(m_pLoadingTimer, &QTimer::timeout, this, &LumWebViewWrapper::slotOnTimeout);
    connect(m_pWebView, &LumWebView::sigJSNewWindowUrl, this, &LumWebViewWrapper::sigJSNewWindowUrl);
    // The receiver writes its choice into the windowType reference, and LumWebView::createWindow
    // reads it right after the emit. A queued call would come too late to be heard.
    connect(m_pWebView, &LumWebView::sigQueryCanShowWindow, this, &LumWebViewWrapper::sigQueryJSNewWindowType,
        Qt::DirectConnection);
    connect(m_pWebView, &QWebView::linkClicked, this, &LumWebViewWrapper::onLinkClicked);
    connect(m_pWebView, &QWebView::loadStarted, this, &LumWebViewWrapper::onLoadStarted);
    connect(m_pWebView, &QWebView::loadFinished, this, &LumWebViewWrapper::onLoadFinished);
    connect(
        pMainFrame, &QWebFrame::javaScriptWindowObjectCleared, this, &LumWebViewWrapper::javaScriptWindowObjectCleared);
    connect(
        pPage->networkAccessManager(), &QNetworkAccessManager::finished, this, &LumWebViewWrapper::onRequestFinished);
    connect(pPage, &QWebPage::windowCloseRequested, this, &LumWebViewWrapper::sigwindowCloseRequested);
    connect(m_pWebView, &QWebView::urlChanged, this, &LumWebViewWrapper::sigUrlChanged);
    connect(pMainFrame, &QWebFrame::initialLayoutCompleted, this, &LumWebViewWrapper::onInitialLayoutCompleted);

    // The inspector and the context menu only for the host's developers.
    const bool bDebugMode = LumHostSettings::readHostDebugMode();
    m_pWebView->setContextMenuPolicy(bDebugMode ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    pPage->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, bDebugMode);
    // Links to anything but local files and resources arrive at onLinkClicked instead of being
    // followed by the page. The retry address has a scheme of its own, so it takes that way too.
    pPage->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    pMainFrame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
    pMainFrame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
}

QString LumWebViewWrapper::retryAddress()
{
    return QStringLiteral("tessaly://retry");
}

QString LumWebViewWrapper::forumAddress()
{
    return CommunitySite::baseUrl() + QStringLiteral("/forum.php");
}

bool LumWebViewWrapper::isOverlayRaised() const
{
    // raise() moves a widget to the end of its parent's child list, so the later index is the
    // upper widget.
    const QObjectList& children = this->children();
    return children.indexOf(m_pOverlay) > children.indexOf(m_pWebView);
}

void LumWebViewWrapper::loadUrl(const QString& url, const QMap<QString, QString>& cookies)
{
    loadUrl(QUrl(url), cookies);
}

void LumWebViewWrapper::loadUrl(const QUrl& url, const QMap<QString, QString>& cookies)
{
    // An invalid address leads straight to the error page and leaves the remembered address,
    // cookies and load state as they were.
    if (!url.isValid()) {
        loadErrorPage();
        return;
    }
    // Kept for the first show and for a retry, whichever overload was called.
    m_cookies = cookies;
    m_currentUrl = url;
    // Before the first show the request is only remembered; showEvent calls again with the stored
    // values. Several calls before that leave just the last one to be loaded.
    if (!m_bFirstShown)
        return;
    m_pWebView->stop();
    m_loadState = LumWeb::LoadState::Requested;
    // A new request starts without the last failure's status; otherwise every
    // later page would be reported as a server error and handed its code.
    m_nStatusCode = 200;

    QNetworkRequest request(url);
    QList<QNetworkCookie> cookieList;
    for (auto it = m_cookies.cbegin(); it != m_cookies.cend(); ++it) {
        // A cookie lacking a name or a value is left out: uid=7 together with an empty token sends
        // uid=7 alone. If none is left, no cookie header is set here.
        if (!it.key().isEmpty() && !it.value().isEmpty())
            cookieList.append(QNetworkCookie(it.key().toUtf8(), it.value().toUtf8()));
    }
    if (!cookieList.isEmpty())
        request.setHeader(QNetworkRequest::CookieHeader, QVariant::fromValue(cookieList));
    m_pWebView->load(request, QNetworkAccessManager::GetOperation, QByteArray());
}

bool LumWebViewWrapper::setErrorPage(const QString& strPath)
{
    if (!QFileInfo::exists(strPath))
        return false;
    // With both paths equal, onRequestFinished never chooses ErrorPageOnline, so the first failure
    // is already the final one.
    m_strErrorPage = strPath;
    m_strSecondErrorPage = strPath;
    return true;
}

void LumWebViewWrapper::loadErrorPage()
{
    m_pWebView->load(QUrl::fromUserInput(m_strErrorPage));
}

void LumWebViewWrapper::fitChildren()
{
    // No layout manages these two; they share the whole panel, and the stacking order alone
    // decides which one is seen.
    m_pOverlay->setGeometry(rect());
    m_pWebView->setGeometry(rect());
}

void LumWebViewWrapper::resizeEvent(QResizeEvent* event)
{
    fitChildren();
    QWidget::resizeEvent(event);
}

void LumWebViewWrapper::showEvent(QShowEvent* event)
{
    const bool bShownBefore = m_bFirstShown;
    if (!bShownBefore) {
        fitChildren();
        m_pWebView->raise();
        m_pOverlay->setStyleSheet(QStringLiteral("QFrame {background-color:#FFFFFF;}"));
        // A missing or unreadable picture gives an invalid size with a width of -1. The label then
        // gets no movie, which is why slotOnTimeout and onLoadFinished test for one.
        if (QImageReader(m_strLoadingGif).size().width() > 0) {
            auto* pMovie = new QMovie(m_strLoadingGif, QByteArray(), m_pLoadingLabel);
            m_pLoadingLabel->setMovie(pMovie);
        }
        // Must be set before the loadUrl call below, which would otherwise return after storing
        // the address and load nothing.
        m_bFirstShown = true;
    }
    if (!bShownBefore && !m_currentUrl.isEmpty())
        loadUrl(m_currentUrl, m_cookies);
    QWidget::showEvent(event);
}

void LumWebViewWrapper::onLoadStarted()
{
    // A further loadStarted while the timer is pending does not put off the overlay.
    if (!m_pLoadingTimer->isActive())
        m_pLoadingTimer->start();
}

void LumWebViewWrapper::slotOnTimeout()
{
    // The overlay hides the view from here until onLoadFinished raises the view again.
    m_pOverlay->raise();
    if (QMovie* pMovie = m_pLoadingLabel->movie())
        pMovie->start();
}

void LumWebViewWrapper::onLoadFinished(bool ok)
{
    // Stopped first, so that a load which ends before the timeout does not have the overlay raised
    // over its finished page.
    m_pLoadingTimer->stop();
    if (m_nStatusCode == 500)
        LumUserDataLogUtils::logAutoSend(QStringLiteral("网页500错误"), m_currentUrl.toString());
    // After a failure the page that loads successfully is the error page, and it learns the code
    // this way: a 503 becomes getStatusCode('503'). After a good request the status is still 200
    // and no call is made.
    if (ok && m_nStatusCode != 200)
        callJsFunction(QStringLiteral("getStatusCode"), { QString::number(m_nStatusCode) });
    if (QMovie* pMovie = m_pLoadingLabel->movie())
        pMovie->stop();
    m_pWebView->raise();
    // In the error states the finished page is the error page, so its end is not reported as that
    // of the requested one.
    if (m_loadState == LumWeb::LoadState::Requested)
        emit signalLoadFinished(ok);
}

QString LumWebViewWrapper::callJsFunction(const QString& strName, const QStringList& args)
{
    // Each argument becomes a single-quoted string literal: getStatusCode with 404 is evaluated as
    // getStatusCode('404') in the current frame. A result that is not a string comes back as an
    // empty one.
    QStringList quoted;
    for (const QString& strArg : args)
        quoted.append(QLatin1Char('\'') + strArg + QLatin1Char('\''));
    const QString strScript = strName + QLatin1Char('(') + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
    const QVariant result = m_pWebView->page()->currentFrame()->evaluateJavaScript(strScript);
    return result.type() == QVariant::String ? result.toString() : QString();
}

void LumWebViewWrapper::onRequestFinished(QNetworkReply* reply)
{
    const QString strReplyUrl = reply->url().toString();
    // The manager reports every reply, images and scripts included. Only the one for the requested
    // address counts, except in ErrorPageOnline, where a failure of whatever the page fetches is
    // looked at.
    if (m_loadState != LumWeb::LoadState::ErrorPageOnline
        && strReplyUrl.compare(m_currentUrl.toString(), Qt::CaseInsensitive) != 0)
        return;
    const QNetworkReply::NetworkError error = reply->error();
    // A cancelled reply, such as one aborted by stop(), is no failure and must not bring up the
    // error page.
    if (error == QNetworkReply::NoError || error == QNetworkReply::OperationCanceledError) {
        if (strReplyUrl.contains(QStringLiteral("errorpage"), Qt::CaseInsensitive))
            loadErrorPage();
        return;
    }
    // Once an error page is up, a reply for an unknown scheme is passed over, so it does not use
    // up the one further failure that ErrorPageOnline allows.
    if (m_loadState != LumWeb::LoadState::Requested && error == QNetworkReply::ProtocolUnknownError)
        return;

    // From Requested, a first failure gives ErrorPageOnline if the two error paths differ and the
    // network is up, else ErrorPageFinal. From ErrorPageOnline the next failure gives
    // ErrorPageFinal. In the remaining states nothing happens, which keeps a failing error page
    // from loading itself again and again.
    LumWeb::LoadState nextState = LumWeb::LoadState::ErrorPageFinal;
    if (m_loadState == LumWeb::LoadState::Requested) {
        if (m_strErrorPage.compare(m_strSecondErrorPage, Qt::CaseInsensitive) != 0 && TessPlatform::isNetworkAlive())
            nextState = LumWeb::LoadState::ErrorPageOnline;
    } else if (m_loadState != LumWeb::LoadState::ErrorPageOnline) {
        return;
    }
    m_pWebView->stop();
    m_loadState = nextState;

    const int nHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP answer, for instance when the host name is not found, the attribute converts
    // to 0 and the page is told 404, while the log line keeps the 0. This must be set before the
    // error page loads, as onLoadFinished reads it.
    m_nStatusCode = nHttpStatus != 0 ? nHttpStatus : 404;
    LumUserDataLogUtils::logAutoSend(QStringLiteral("请求URL失败"), QString::number(nHttpStatus), strReplyUrl);
    loadErrorPage();
}

void LumWebViewWrapper::retryLoad()
{
    bool bHandled = false;
    // A slot called directly can set bHandled to take over the retry; otherwise the stored request
    // is sent again, which also resets state and status.
    emit onRetry(m_currentUrl, bHandled);
    if (!bHandled) {
        const QMap<QString, QString> cookies = m_cookies;
        loadUrl(m_currentUrl, cookies);
    }
}

void LumWebViewWrapper::keepToSite(const QUrl& site)
{
    m_pWebView->lumPage()->keepToSite(site);
}

void LumWebViewWrapper::onLinkClicked(const QUrl& url)
{
    // Read before the host is asked: its slot may take longer than the time for which a click
    // counts as recent.
    const bool bUserClick = m_pWebView->lumPage()->answersUserInput();
    // The host may change both the address and the type through the references, so its slot has to
    // be called directly. From here on decision.url is used, not the clicked address.
    const LumLinkDecision decision = LumWeb::decideLink(url, m_strRetryUrl, m_loadState, bUserClick,
        [this](QUrl& linkUrl, int& nLinkType) { emit onQureyLinkType(linkUrl, nLinkType); });
    const QUrl& cleanUrl = decision.url;
    switch (decision.action) {
    case LumLinkDecision::ShowPicture:
        showImage(cleanUrl.toString());
        return;
    case LumLinkDecision::Nothing:
    case LumLinkDecision::Refused:
        return;
    case LumLinkDecision::Retry:
        retryLoad();
        return;
    case LumLinkDecision::OpenForum:
        openInBrowser(QUrl(forumAddress()));
        return;
    case LumLinkDecision::HandToHost:
        emit onNewLink(cleanUrl, decision.linkType);
        return;
    case LumLinkDecision::OpenInBrowser:
        openInBrowser(cleanUrl);
        return;
    case LumLinkDecision::FollowInView:
        break;
    }
    // Only FollowInView gets here. m_currentUrl is left alone, so a later retry goes back to the
    // address given to loadUrl, not to this link.
    m_pWebView->stop();
    QNetworkRequest request(cleanUrl);
    const QString strReferer = m_pWebView->url().toString();
    // toString() can return encoded spaces as plain ones; they are encoded again for the header.
    if (!strReferer.isEmpty())
        request.setRawHeader("Referer", QString(strReferer).replace(QLatin1Char(' '), QStringLiteral("%20")).toUtf8());
    m_pWebView->load(request, QNetworkAccessManager::GetOperation, QByteArray());
}

void LumWebViewWrapper::openInBrowser(const QUrl& url)
{
    LumBrowser::open(url);
}

void LumWebViewWrapper::showImage(const QString& strAddress)
{
    // The viewer lies outside the program, beside it; without it a picture link
    // does nothing. It is never unloaded.
    using ShowNetImageFn = void (*)(QString&);
    QLibrary library(TessPlatform::programLibraryPath(QStringLiteral("ZNetImageViewer")));
    // The cast is unchecked: ShowNetImageFn must match the signature the library exports. The
    // QLibrary object going out of scope does not unload it.
    auto pShowNetImage = reinterpret_cast<ShowNetImageFn>(library.resolve("showNetImage"));
    if (!pShowNetImage)
        return;
    // The function takes a non-const reference, so it gets a local copy.
    QString strPicture = strAddress;
    pShowNetImage(strPicture);
}

void LumWebViewWrapper::onInitialLayoutCompleted()
{
    emit sigInitialLayoutCompleted(m_pWebView->page()->mainFrame());
}

QString LumWebViewWrapper::getHostInstallDir() const
{
    QString strDir = LumHostSettings::readHostStartPath();
    // C:\Lum\LumStart.exe becomes C:/Lum/, with the final slash that hostOrProgramFile relies on.
    // A path without that program name is kept whole.
    const int nPos = strDir.indexOf(QStringLiteral("LumStart.exe"));
    if (nPos >= 0)
        strDir.truncate(nPos);
    return strDir.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

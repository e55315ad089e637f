/*
 * Wires a web view and its own LumWebPage so that page events drive the window: titles, finished
 * loads, close and size requests, and refused navigations. setWindowType can turn it into the
 * capture kind, which hides whenever it is shown and disposes of itself at the first navigation
 * request. That choice belongs before the window is shown, since changing window flags hides a
 * visible widget.
 */
#include "LumInnerWebView.h"

#include "LumBrowser.h"
#include "LumLinkDecision.h"
#include "LumWebPage.h"

#include <QGuiApplication>
#include <QScreen>

LumInnerWebView::LumInnerWebView(QWidget* parent)
    : QWebView(parent)
{
    setWindowFlags((windowFlags() | Qt::Dialog) ^ Qt::WindowMinimizeButtonHint);
    setMinimumSize(600, 400);
    setContextMenuPolicy(Qt::NoContextMenu);
    auto* pPage = new LumWebPage(this);
    setPage(pPage);
    // External links are not followed in the view; they arrive as linkClicked and are judged in
    // slotLinkClicked.
    pPage->setLinkDelegationPolicy(QWebPage::DelegateExternalLinks);
    connect(this, &QWebView::titleChanged, this, &LumInnerWebView::slotTitleChanged);
    connect(this, &QWebView::loadFinished, this, &LumInnerWebView::slotLoadFinished);
    connect(this, &QWebView::linkClicked, this, &LumInnerWebView::slotLinkClicked);
    connect(pPage, &QWebPage::windowCloseRequested, this, &LumInnerWebView::slotWindowCloseRequested);
    connect(pPage, &QWebPage::geometryChangeRequested, this, &LumInnerWebView::slotGeometryChangeRequested);
    connect(pPage, &LumWebPage::sigNavigationRefused, this, &LumInnerWebView::slotNavigationRefused);
}

LumInnerWebView::~LumInnerWebView()
{
    // QWebView's destructor deletes the page, which still reports an unfinished
    // load; by then this part of the object is gone, so its slots must not run.
    disconnect(this, nullptr, this, nullptr);
    disconnect(page(), nullptr, this, nullptr);
}

LumWebPage* LumInnerWebView::lumPage() const
{
    // The cast is unchecked and relies on the page installed by the constructor; setting a page of
    // another class would break it.
    return static_cast<LumWebPage*>(page());
}

void LumInnerWebView::setWindowType(int nType)
{
    m_nWindowType = nType;
    if (nType != JsNewWindowCaptureUrl)
        return;
    // This replaces the 600 by 400 minimum from the constructor.
    setFixedSize(0, 0);
    connect(static_cast<LumWebPage*>(page()), &LumWebPage::sigNavigationRequest, this, &LumInnerWebView::slotSendUrl);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

void LumInnerWebView::showEvent(QShowEvent* event)
{
    QWebView::showEvent(event);
    if (m_nWindowType == JsNewWindowCaptureUrl)
        hide();
}

void LumInnerWebView::slotLinkClicked(const QUrl& url)
{
    if (LumWeb::mayLeaveForDesktop(url, lumPage()->answersUserInput()))
        LumBrowser::open(url);
}

void LumInnerWebView::slotTitleChanged(const QString& title)
{
    setWindowTitle(title);
}

void LumInnerWebView::slotLoadFinished(bool /*ok*/)
{
    raise();
    setFocus(Qt::ActiveWindowFocusReason);
}

void LumInnerWebView::slotWindowCloseRequested()
{
    close();
}

void LumInnerWebView::slotGeometryChangeRequested(const QRect& geom)
{
    // The position the script asks for is ignored and only its size is used. On an available area
    // of 1920 by 1040, a request for 800 by 600 is placed at (560, 220).
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(
        (available.width() - geom.width()) / 2, (available.height() - geom.height()) / 2, geom.width(), geom.height());
}

void LumInnerWebView::slotNavigationRefused(const QUrl& /*url*/)
{
    // A window with nothing to show is not left standing empty.
    if (url().isEmpty())
        close();
}

void LumInnerWebView::slotSendUrl(const QUrl& /*url*/)
{
    // The connection outlasts a later change of type, so the type is checked again here.
    if (m_nWindowType != JsNewWindowCaptureUrl)
        return;
    close();
    // The page is still inside the call that emitted this signal, so deletion waits for the event
    // loop. Disconnecting first keeps further page signals from reaching a window that is on its
    // way out.
    disconnect(page(), nullptr, this, nullptr);
    deleteLater();
}

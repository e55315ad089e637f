/*
 * Puts a LumWebPage behind the web view and answers a script's request for a window with a pop-up
 * of the kind chosen by whoever listens to sigQueryCanShowWindow.
 */
#include "LumWebView.h"

#include "LumInnerWebView.h"
#include "LumWebPage.h"

LumWebView::LumWebView(QWidget* parent)
    : QWebView(parent)
{
    qRegisterMetaType<JsNewWindowType>("JsNewWindowType");
    auto* pPage = new LumWebPage(this);
    setPage(pPage);
    connect(pPage, &QWebPage::linkHovered, this, &LumWebView::slotLinkHovered);
}

LumWebPage* LumWebView::lumPage() const
{
    return static_cast<LumWebPage*>(page());
}

void LumWebView::slotLinkHovered(const QString& link, const QString& /*title*/, const QString& /*textContent*/)
{
    m_hoveredLink = QUrl(link);
}

QWebView* LumWebView::createWindow(QWebPage::WebWindowType /*type*/)
{
    JsNewWindowType windowType = JsNewWindowShow;
    // The answer comes back through the reference, so a slot must run directly. With no slot
    // connected JsNewWindowShow stands and the pop-up opens; a kind not tested below refuses it.
    emit sigQueryCanShowWindow(url(), windowType);
    if (windowType != JsNewWindowShow && windowType != JsNewWindowShowAndReport && windowType != JsNewWindowCaptureUrl)
        return nullptr;
    auto* pWindow = new LumInnerWebView(this);
    pWindow->lumPage()->keepToSite(lumPage()->site());
    pWindow->setWindowType(windowType);
    if (windowType != JsNewWindowShow)
        connect(static_cast<LumWebPage*>(pWindow->page()), &LumWebPage::sigNavigationRequest, this,
            &LumWebView::sigJSNewWindowUrl);
    return pWindow;
}

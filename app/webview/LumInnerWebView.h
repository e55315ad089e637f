#pragma once

#include "JsNewWindowType.h"

#include <QWebView>

// The window a page's script opens: a dialog-style web window, or, in the
// capture kind, an invisible one that only reports the address it was asked
// to open and then goes away. Its links leave for the desktop's opener only
// as LumWeb::mayLeaveForDesktop allows; one kept to a site whose first page
// lies elsewhere closes.
class LumWebPage;

class LumInnerWebView : public QWebView
{
    Q_OBJECT
public:
    explicit LumInnerWebView(QWidget* parent = nullptr);
    ~LumInnerWebView() override;

    LumWebPage* lumPage() const;

    void setWindowType(int nType);
    int windowType() const { return m_nWindowType; }

private slots:
    void slotLinkClicked(const QUrl& url);
    void slotTitleChanged(const QString& title);
    void slotLoadFinished(bool ok);
    void slotWindowCloseRequested();
    void slotGeometryChangeRequested(const QRect& geom);
    void slotSendUrl(const QUrl& url);
    void slotNavigationRefused(const QUrl& url);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_nWindowType = JsNewWindowShow;
};

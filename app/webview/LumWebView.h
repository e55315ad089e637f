#pragma once

#include "JsNewWindowType.h"

#include <QUrl>
#include <QWebView>

// The view inside the web panel; a script's window.open is served only in the
// kind the host chooses, and a pop-up is kept to the site this view is kept to.
class LumWebPage;

class LumWebView : public QWebView
{
    Q_OBJECT
public:
    explicit LumWebView(QWidget* parent = nullptr);

    LumWebPage* lumPage() const;

    QUrl hoveredLink() const { return m_hoveredLink; }

signals:
    void sigQueryCanShowWindow(const QUrl& url, JsNewWindowType& windowType);
    void sigJSNewWindowUrl(const QUrl& url);

private slots:
    void slotLinkHovered(const QString& link, const QString& title, const QString& textContent);

protected:
    QWebView* createWindow(QWebPage::WebWindowType type) override;

private:
    // Kept: part of the published interface of this class; nothing reads it.
    QUrl m_hoveredLink;
};

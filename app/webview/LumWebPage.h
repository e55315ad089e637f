#pragma once

#include <QElapsedTimer>
#include <QUrl>
#include <QWebPage>

// The page of every web view: reports each navigation request, shows the
// page's script dialogs with Chinese titles and buttons, knows whether the
// user's own input has just reached it, and, when kept to a site, shows
// nothing from elsewhere.
class LumWebPage : public QWebPage
{
    Q_OBJECT
public:
    explicit LumWebPage(QObject* parent = nullptr);

    // True while a click or key of the user on this page is at most
    // kUserInputWindowMs old: a link followed then answers the user, one a
    // script clicks at another time does not.
    bool answersUserInput() const;
    static constexpr qint64 kUserInputWindowMs = 1000;

    // Refuses, in every frame, to show pages outside the site (see
    // LumWeb::isWithinSite); clicked links still reach linkClicked. An empty
    // address lifts the restriction.
    void keepToSite(const QUrl& site);
    QUrl site() const { return m_site; }

    bool event(QEvent* event) override;

signals:
    void sigNavigationRequest(const QUrl& url);
    // A frame was not let to show an address outside the site.
    void sigNavigationRefused(const QUrl& url);

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    void javaScriptAlert(QWebFrame* frame, const QString& msg) override;
    bool javaScriptConfirm(QWebFrame* frame, const QString& msg) override;
    bool javaScriptPrompt(QWebFrame* frame, const QString& msg, const QString& defaultValue, QString* result) override;

private:
    QElapsedTimer m_lastUserInput;
    QUrl m_site;
};

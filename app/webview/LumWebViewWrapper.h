#pragma once

#include "JsNewWindowType.h"
#include "LumWebViewStates.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class LumWebView;
class QFrame;
class QLabel;
class QNetworkReply;
class QWebFrame;

// The program's web panel: a LumWebView under a loading overlay, with local
// error pages, retry, cookies on the first request and a decision for every
// clicked link (inside the view, browser, picture viewer or host).
class LumWebViewWrapper : public QWidget
{
    Q_OBJECT
public:
    explicit LumWebViewWrapper(QWidget* parent = nullptr);
    ~LumWebViewWrapper() override;

    void loadUrl(const QString& url, const QMap<QString, QString>& cookies = QMap<QString, QString>());
    void loadUrl(const QUrl& url, const QMap<QString, QString>& cookies = QMap<QString, QString>());

    // Both error page paths become strPath when that file exists.
    bool setErrorPage(const QString& strPath);

    // The view and its pop-ups show pages of this site only (and local files,
    // the error pages); links elsewhere still reach the link decision.
    void keepToSite(const QUrl& site);

    // The address the error pages' retry link points at.
    static QString retryAddress();
    // The forum address opened from the public-service error page.
    static QString forumAddress();

    LumWebView* webView() const { return m_pWebView; }
    LumWeb::LoadState loadState() const { return m_loadState; }
    int statusCode() const { return m_nStatusCode; }
    bool isLoadingTimerActive() const { return m_pLoadingTimer->isActive(); }
    bool isOverlayRaised() const;

signals:
    void onRetry(const QUrl& url, bool& bHandled);
    void onNewLink(const QUrl& url, int linkType);
    void onQureyLinkType(QUrl& url, int& linkType);
    void javaScriptWindowObjectCleared();
    void signalLoadFinished(bool ok);
    void sigQueryJSNewWindowType(const QUrl& url, JsNewWindowType& windowType);
    void sigwindowCloseRequested();
    void sigUrlChanged(const QUrl& url);
    void sigJSNewWindowUrl(const QUrl& url);
    void sigInitialLayoutCompleted(QWebFrame* frame);

private slots:
    void onLinkClicked(const QUrl& url);
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void onRequestFinished(QNetworkReply* reply);
    void onInitialLayoutCompleted();
    void slotOnTimeout();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void openInBrowser(const QUrl& url);
    void showImage(const QString& strAddress);
    void retryLoad();
    QString callJsFunction(const QString& strName, const QStringList& args);
    QString getHostInstallDir() const;
    void loadErrorPage();
    void fitChildren();

    QTimer* m_pLoadingTimer = nullptr;
    LumWebView* m_pWebView = nullptr;
    QLabel* m_pLoadingLabel = nullptr;
    QFrame* m_pOverlay = nullptr;
    bool m_bFirstShown = false;
    QUrl m_currentUrl;
    QString m_strErrorPage;
    QString m_strSecondErrorPage;
    QString m_strRetryUrl;
    QString m_strLoadingGif;
    int m_nStatusCode = 200;
    LumWeb::LoadState m_loadState = LumWeb::LoadState::Idle;
    QMap<QString, QString> m_cookies;
};

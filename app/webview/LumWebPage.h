#pragma once

#include <QWebPage>

// The page of every web view: reports each navigation request and shows the
// page's script dialogs with Chinese titles and buttons.
class LumWebPage : public QWebPage
{
    Q_OBJECT
public:
    explicit LumWebPage(QObject* parent = nullptr);

signals:
    void sigNavigationRequest(const QUrl& url);

protected:
    bool acceptNavigationRequest(QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    void javaScriptAlert(QWebFrame* frame, const QString& msg) override;
    bool javaScriptConfirm(QWebFrame* frame, const QString& msg) override;
    bool javaScriptPrompt(QWebFrame* frame, const QString& msg, const QString& defaultValue, QString* result) override;
};

#pragma once

#include <QUrl>
#include <QWidget>

class LumWebViewWrapper;
class QVBoxLayout;
class VelRightWindowTitle;

// The side window with the maker's online page, in the main window's right
// column: its own title bar over the web panel.
class VelRightWebWindow : public QWidget
{
    Q_OBJECT
public:
    explicit VelRightWebWindow(QWidget* parent = nullptr);

    // The web panel below the title bar, made on first need.
    LumWebViewWrapper* webViewWrapper();
    // The window and its web panel follow the main window's height changes.
    void changeHeight(int heightOffset);
    VelRightWindowTitle* titleBar() const { return m_pTitle; }

    // The community site's tool page the side window shows.
    static QString homePageUrl();
    // The local page the web panel shows when the home page cannot be loaded.
    static QString errorPagePath();

signals:
    void sigClose();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    // Every link clicked in the side window opens in the browser, except the
    // home page itself, which is reloaded here.
    void slotQureyLinkType(QUrl& url, int& linkType);

private:
    QUrl m_siteUrl;
    QUrl m_homeUrl;
    QString m_strErrorPage;
    int m_nWebPanelHeight = 525;
    QVBoxLayout* m_pLayout = nullptr;
    LumWebViewWrapper* m_pWebViewWrapper = nullptr;
    VelRightWindowTitle* m_pTitle = nullptr;
};

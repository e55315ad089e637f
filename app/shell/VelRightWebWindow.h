#pragma once

#include <QWidget>

class LumWebViewWrapper;
class QUrl;
class VelRightWindowTitle;

// The side window with the maker's online page, in the main window's right
// column: its own title bar over the web panel.
class VelRightWebWindow : public QWidget
{
    Q_OBJECT
public:
    explicit VelRightWebWindow(QWidget* parent = nullptr);

    // The web panel below the title bar; it follows the main window's height changes.
    LumWebViewWrapper* webViewWrapper() const { return m_pWebViewWrapper; }
    VelRightWindowTitle* titleBar() const { return m_pTitle; }

    // The community site's tool page the side window shows.
    static QString homePageUrl();
    // The local page the web panel shows when the home page cannot be loaded.
    static QString errorPagePath();

signals:
    void sigClose();

private slots:
    // Every link clicked in the side window opens in the browser, except the
    // home page itself, which is reloaded here.
    void slotQureyLinkType(QUrl& url, int& linkType);

private:
    LumWebViewWrapper* m_pWebViewWrapper = nullptr;
    VelRightWindowTitle* m_pTitle = nullptr;
};

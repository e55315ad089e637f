#pragma once

#include "LumBrowser.h"

#include <QList>
#include <QUrl>

// Stands in for the desktop's opener while it lives: every address the
// program's one opener (LumBrowser) is handed is recorded instead of opened.
// Header only, for the tests that link the program's widgets.
class OpenedLinks
{
public:
    OpenedLinks()
    {
        LumBrowser::setOpener([this](const QUrl& url, const std::function<void()>&) { m_urls.append(url); });
    }
    ~OpenedLinks() { LumBrowser::setOpener(nullptr); }
    OpenedLinks(const OpenedLinks&) = delete;
    OpenedLinks& operator=(const OpenedLinks&) = delete;

    QList<QUrl> urls() const { return m_urls; }
    void clear() { m_urls.clear(); }

private:
    QList<QUrl> m_urls;
};

#pragma once

#include "LumWebViewStates.h"

#include <QString>
#include <QUrl>

#include <functional>

// What the web panel does with a clicked link, decided without the view: a
// picture goes to the outside viewer, the retry address retries, the
// public-service error page's link opens the forum, and every other link is
// first offered to the host and then acted on by its link type. Nothing
// leaves for the desktop's opener unless mayLeaveForDesktop allows it.
struct LumLinkDecision
{
    enum Action {
        ShowPicture, // url: the picture's address
        Nothing,
        Retry,
        OpenForum,
        HandToHost, // url and linkType go to onNewLink
        OpenInBrowser, // url
        FollowInView, // url
        Refused, // would have left for the desktop's opener; dropped without a word
    };

    Action action = Nothing;
    QUrl url;
    int linkType = LumWeb::LinkUntyped;
};

namespace LumWeb {

// The host's say on a link: it may change the address and set the type.
using LinkQuery = std::function<void(QUrl& url, int& nLinkType)>;

// bUserClick: the user's own input reached the page just before (see
// LumWebPage::answersUserInput); a script's click is no click.
LumLinkDecision decideLink(
    const QUrl& url, const QString& strRetryUrl, LoadState loadState, bool bUserClick, const LinkQuery& queryHost);

// Whether a link of web content may go to the desktop's opener: only in answer
// to the user's click, only http and https (with a host) and mailto, and no
// longer than any real link (kMaxOutgoingLength characters, encoded).
bool mayLeaveForDesktop(const QUrl& url, bool bUserClick);
constexpr int kMaxOutgoingLength = 8192;

// Whether a web view kept to the site may show the address: a page of the
// site (same scheme, host and port), a local file (the error pages; WebKit
// lets no remote page navigate to one) or the empty page.
bool isWithinSite(const QUrl& url, const QUrl& site);

// The "linktype" value of the address as a decimal integer, else LinkUntyped.
int linkTypeOf(const QUrl& url);

// The last query part of the lower-case address that contains strKey, after
// its first "=" (the whole part without one); strDefault when that is empty.
QString urlQueryValue(const QUrl& url, const QString& strKey, const QString& strDefault);

} // namespace LumWeb

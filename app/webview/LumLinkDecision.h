#pragma once

#include "LumWebViewStates.h"

#include <QString>
#include <QUrl>

#include <functional>

// What the web panel does with a clicked link, decided without the view: a
// picture goes to the outside viewer, the retry address retries, the
// public-service error page's link opens the forum, and every other link is
// first offered to the host and then acted on by its link type.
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
    };

    Action action = Nothing;
    QUrl url;
    int linkType = LumWeb::LinkUntyped;
};

namespace LumWeb {

// The host's say on a link: it may change the address and set the type.
using LinkQuery = std::function<void(QUrl& url, int& nLinkType)>;

LumLinkDecision decideLink(
    const QUrl& url, const QString& strRetryUrl, LoadState loadState, const LinkQuery& queryHost);

// The "linktype" value of the address as a decimal integer, else LinkUntyped.
int linkTypeOf(const QUrl& url);

// The last query part of the lower-case address that contains strKey, after
// its first "=" (the whole part without one); strDefault when that is empty.
QString urlQueryValue(const QUrl& url, const QString& strKey, const QString& strDefault);

} // namespace LumWeb

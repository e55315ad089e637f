#pragma once

#include <QObject>

// The web panel's named states: its load state and the link types through
// which a host steers what a clicked link does (the "linktype" query key or
// the answer to onQureyLinkType; both travel as int).
namespace LumWeb {
Q_NAMESPACE

enum class LoadState {
    Idle = 0, // nothing requested through loadUrl yet
    Requested = 1, // the requested page is loading or shown
    ErrorPageOnline = 2, // error page shown while the network is up; one more failing reply is handled
    ErrorPageFinal = 3, // error page shown; further failures are ignored
};
Q_ENUM_NS(LoadState)

enum LinkType : int {
    LinkHandledByHost = -2, // the host has dealt with the click: nothing more
    LinkUntyped = -1, // followed inside the view while the page is loading or shown, else the browser
    LinkNewLink = 2, // 2, 5 and 100 are handed to the host with onNewLink; the host tells them apart
    LinkOpenInBrowser = 3,
    LinkIgnored = 4,
    LinkNewLink5 = 5,
    LinkNewLink100 = 100,
};
Q_ENUM_NS(LinkType)

} // namespace LumWeb

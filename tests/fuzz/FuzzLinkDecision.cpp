// The web panel's link decision on any clicked address: byte 0 picks the load
// state, byte 1 whether the user clicked and whether the host answers, byte 2
// the host's link type; the rest is lines of the address, the host's
// replacement address (empty: none), the retry address and the site. Nothing
// leaves for the desktop's opener without the user's click or with another
// scheme than http, https and mailto, and the site check holds to its host.
#include "LumLinkDecision.h"

#include <QUrl>

#include <cstddef>
#include <cstdint>

namespace {

bool isOutgoingScheme(const QUrl& url)
{
    const QString strScheme = url.scheme();
    return strScheme == QLatin1String("http") || strScheme == QLatin1String("https")
        || strScheme == QLatin1String("mailto");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 3)
        return 0;
    const auto loadState = static_cast<LumWeb::LoadState>(pData[0] % 4);
    const bool bUserClick = (pData[1] & 1) != 0;
    const bool bHostAnswers = (pData[1] & 2) != 0;
    const int nHostType = static_cast<int8_t>(pData[2]);
    const QStringList lines
        = QString::fromUtf8(reinterpret_cast<const char*>(pData + 3), int(nSize - 3)).split(QLatin1Char('\n'));
    const QUrl url(lines.value(0));
    const QString strHostLink = lines.value(1);
    const QString strRetry = lines.value(2);
    const QUrl site(lines.value(3));

    bool bAsked = false;
    const LumLinkDecision decision
        = LumWeb::decideLink(url, strRetry, loadState, bUserClick, [&](QUrl& linkUrl, int& nLinkType) {
              bAsked = true;
              if (!strHostLink.isEmpty())
                  linkUrl = QUrl(strHostLink);
              if (bHostAnswers)
                  nLinkType = nHostType;
          });

    switch (decision.action) {
    case LumLinkDecision::OpenInBrowser:
        if (!bUserClick || !isOutgoingScheme(decision.url) || !LumWeb::mayLeaveForDesktop(decision.url, true)
            || decision.url.toEncoded().size() > LumWeb::kMaxOutgoingLength || !bAsked)
            __builtin_trap();
        break;
    case LumLinkDecision::OpenForum:
        if (!bUserClick || loadState != LumWeb::LoadState::ErrorPageOnline)
            __builtin_trap();
        break;
    case LumLinkDecision::FollowInView:
        if (loadState != LumWeb::LoadState::Requested)
            __builtin_trap();
        break;
    default:
        break;
    }
    if (LumWeb::mayLeaveForDesktop(url, false))
        __builtin_trap();

    if (LumWeb::isWithinSite(url, site) && !url.isLocalFile() && url != QUrl(QStringLiteral("about:blank"))
        && (url.host().isEmpty() || url.host().compare(site.host(), Qt::CaseInsensitive) != 0))
        __builtin_trap();
    (void)LumWeb::linkTypeOf(url);
    return 0;
}

/*
 * Turns a link into a decision without opening anything itself. decideLink runs a fixed order of
 * checks in which the first match wins: special addresses first, then the host's answer, then the
 * link type found in the address. OpenInBrowser is returned only after mayLeaveForDesktop has
 * agreed, while isWithinSite is a separate test for navigation inside a view.
 */
#include "LumLinkDecision.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Keep this in lower case: decideLink searches for it in lower-cased text.
const QString kLinkTypeKey = QStringLiteral("linktype");

LumLinkDecision decision(LumLinkDecision::Action action, const QUrl& url = QUrl(), int nLinkType = LumWeb::LinkUntyped)
{
    LumLinkDecision result;
    result.action = action;
    result.url = url;
    result.linkType = nLinkType;
    return result;
}

} // namespace

QString LumWeb::urlQueryValue(const QUrl& url, const QString& strKey, const QString& strDefault)
{
    QString strValue;
    if (url.isValid()) {
        const QString strText = url.toString().toLower();
        const int nQuestion = strText.indexOf(QLatin1Char('?'));
        const QString strQuery = nQuestion >= 0 ? strText.mid(nQuestion + 1) : strText;
        const QString strLowerKey = strKey.toLower();
        const QStringList parts = strQuery.split(QLatin1Char('&'));
        // The loop does not stop at the first match, so a later part overrides an earlier one. The
        // value comes back in lower case: "?a=1&LinkType=3" gives "3" for "linktype".
        for (const QString& strPart : parts) {
            if (!strPart.contains(strLowerKey))
                continue;
            const int nEquals = strPart.indexOf(QLatin1Char('='));
            strValue = nEquals >= 0 ? strPart.mid(nEquals + 1) : strPart;
        }
    }
    return strValue.isEmpty() ? strDefault : strValue;
}

int LumWeb::linkTypeOf(const QUrl& url)
{
    const QString strValue = urlQueryValue(url, kLinkTypeKey, QStringLiteral("-1"));
    bool bOk = false;
    // Text such as "12a", or a number beyond the int range, fails to parse and yields LinkUntyped.
    const int nType = strValue.toInt(&bOk, 10);
    return !strValue.isEmpty() && bOk ? nType : LumWeb::LinkUntyped;
}

bool LumWeb::mayLeaveForDesktop(const QUrl& url, bool bUserClick)
{
    if (!bUserClick || !url.isValid())
        return false;
    const QString strScheme = url.scheme();
    const bool bWeb = strScheme == QLatin1String("http") || strScheme == QLatin1String("https");
    const bool bMail = strScheme == QLatin1String("mailto");
    // A web address needs a host and a mail address needs a path, so a bare "mailto:" is turned
    // down, as is any other scheme.
    if (bWeb ? url.host().isEmpty() : !bMail || url.path().isEmpty())
        return false;
    // The encoded form is what counts: one Chinese character usually takes nine characters there,
    // such as %E4%B8%AD.
    return url.toEncoded().size() <= kMaxOutgoingLength;
}

bool LumWeb::isWithinSite(const QUrl& url, const QUrl& site)
{
    static const QUrl blank(QStringLiteral("about:blank"));
    if (url.isLocalFile() || url == blank)
        return true;
    auto portOf
        = [](const QUrl& address) { return address.port(address.scheme() == QLatin1String("https") ? 443 : 80); };
    return url.isValid() && !url.host().isEmpty() && url.scheme() == site.scheme()
        && url.host().compare(site.host(), Qt::CaseInsensitive) == 0 && portOf(url) == portOf(site);
}

LumLinkDecision LumWeb::decideLink(
    const QUrl& url, const QString& strRetryUrl, LoadState loadState, bool bUserClick, const LinkQuery& queryHost)
{
    const QString strUrl = url.toString();
    static const QStringList pictureSuffixes { QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("jpeg"),
        QStringLiteral("jpg"), QStringLiteral("gif") };
    // The suffix is the text after the last dot, so "a.png" matches while "a.png?v=2" goes on as
    // an ordinary link.
    if (pictureSuffixes.contains(QFileInfo(strUrl).suffix()))
        return decision(LumLinkDecision::ShowPicture, url);
    if (!url.isValid())
        return decision(LumLinkDecision::Nothing);
    if (strUrl == strRetryUrl)
        return decision(LumLinkDecision::Retry);
    if (strUrl.compare(QStringLiteral("file:///"), Qt::CaseInsensitive) == 0
        && loadState == LumWeb::LoadState::ErrorPageOnline)
        return decision(bUserClick ? LumLinkDecision::OpenForum : LumLinkDecision::Refused);

    QUrl linkUrl = url;
    int nType = LumWeb::LinkUntyped;
    // The host works on a copy and may rewrite it. A type it sets wins; otherwise the type is read
    // from the address as the host left it.
    if (queryHost)
        queryHost(linkUrl, nType);
    if (nType == LumWeb::LinkUntyped)
        nType = linkTypeOf(linkUrl);

    QString strClean = linkUrl.toString();
    const int nKeyPos = strClean.toLower().indexOf(kLinkTypeKey);
    // The address is cut from the key to its end, along with the separator before it:
    // "?id=5&linktype=2" becomes "?id=5".
    if (nType > 0 && nKeyPos >= 0) {
        strClean = strClean.left(nKeyPos);
        if (strClean.endsWith(QLatin1Char('&')) || strClean.endsWith(QLatin1Char('?')))
            strClean.chop(1);
    }
    const QUrl cleanUrl(strClean);

    switch (nType) {
    case LumWeb::LinkHandledByHost:
    case LumWeb::LinkIgnored:
        return decision(LumLinkDecision::Nothing);
    case LumWeb::LinkNewLink:
    case LumWeb::LinkNewLink5:
    case LumWeb::LinkNewLink100:
        return decision(LumLinkDecision::HandToHost, cleanUrl, nType);
    case LumWeb::LinkOpenInBrowser:
        break;
    default:
        // Other types stay in the view only in the Requested state; in any other state they face
        // the same desktop check as LinkOpenInBrowser.
        if (loadState == LoadState::Requested)
            return decision(LumLinkDecision::FollowInView, cleanUrl, nType);
        break;
    }
    if (!mayLeaveForDesktop(cleanUrl, bUserClick))
        return decision(LumLinkDecision::Refused, cleanUrl, nType);
    return decision(LumLinkDecision::OpenInBrowser, cleanUrl, nType);
}

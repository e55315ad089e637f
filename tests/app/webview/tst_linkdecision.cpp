// The web panel's decision for a clicked link, as a table of addresses, load
// states, host answers and clicks of the user or of a script, without a web
// view; which links may leave for the desktop's opener; which addresses a
// view kept to the site shows.
#include "LumLinkDecision.h"

#include <QTest>

// The two enums are used as column types in decision_data() and fetched back with QFETCH, which Qt
// Test does through QVariant, so both must be known to the meta-type system.
Q_DECLARE_METATYPE(LumLinkDecision::Action)
Q_DECLARE_METATYPE(LumWeb::LoadState)

namespace {

// Handed to decideLink() as the retry address in every row of decision(), so a row whose link
// equals it exercises the retry branch.
const QString kRetry = QStringLiteral("tessaly://retry");
const QString kSite = QStringLiteral("http://127.0.0.1:9");

} // namespace

class TestLinkDecision : public QObject
{
    Q_OBJECT
private slots:
    void decision_data();
    void decision();
    void linkType_data();
    void linkType();
    void leavingForTheDesktop_data();
    void leavingForTheDesktop();
    void withinSite_data();
    void withinSite();
};

// Each row streams its values in the order of the addColumn calls below. An empty target means
// that decision() does not compare the resulting address for that row.
void TestLinkDecision::decision_data()
{
    using A = LumLinkDecision;
    using S = LumWeb::LoadState;
    QTest::addColumn<QString>("link");
    QTest::addColumn<LumWeb::LoadState>("state");
    QTest::addColumn<int>("hostType"); // -1: the host leaves the type alone
    QTest::addColumn<QString>("hostLink"); // empty: the host leaves the address alone
    QTest::addColumn<LumLinkDecision::Action>("action");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asked"); // whether the host was asked
    QTest::addColumn<bool>("userClick"); // false: a script clicked

    const S loading = S::Requested;
    // The row carries host type 3, but the expected action is still ShowPicture with asked false:
    // a picture is decided before the host has a say.
    QTest::newRow("picture to the outside viewer")
        << "/p.png" << loading << 3 << "" << A::ShowPicture << "/p.png" << false << true;
    // With a query the address no longer ends in .png, so the host is asked. It leaves the type
    // alone, the key supplies 3, which means the browser, and the key is cut: "/p.png?linktype=3"
    // leaves as "/p.png".
    QTest::newRow("picture suffix with a query: ordinary link")
        << "/p.png?linktype=3" << loading << -1 << "" << A::OpenInBrowser << "/p.png" << true << true;
    QTest::newRow("upper-case .JPG is no picture")
        << "/p.JPG" << loading << -1 << "" << A::FollowInView << "/p.JPG" << true << true;
    QTest::newRow("retry address") << kRetry << loading << -1 << "" << A::Retry << "" << false << true;
    // QUrl lower-cases the scheme, so the capitals make no difference. The state decides: with
    // ErrorPageOnline this address opens the forum without asking the host.
    QTest::newRow("public-service page link, network up")
        << "FILE:///" << S::ErrorPageOnline << -1 << "" << A::OpenForum << "" << false << true;
    // The same address with ErrorPageFinal takes the ordinary path: the host is asked, the link
    // would go to the browser, and the file scheme is refused there.
    QTest::newRow("public-service page link in another state: a file address stays in")
        << "file:///" << S::ErrorPageFinal << -1 << "" << A::Refused << "file:///" << true << true;
    QTest::newRow("host: handled") << "/a" << loading << -2 << "" << A::Nothing << "" << true << true;
    QTest::newRow("host: ignored") << "/a" << loading << 4 << "" << A::Nothing << "" << true << true;
    QTest::newRow("host: new link 2") << "/a" << loading << 2 << "" << A::HandToHost << "/a" << true << true;
    // The address the host writes replaces the clicked one, so the result carries "/b" and not
    // "/a".
    QTest::newRow("host: new link 5, other address")
        << "/a" << loading << 5 << "/b" << A::HandToHost << "/b" << true << true;
    QTest::newRow("host: new link 100") << "/a" << loading << 100 << "" << A::HandToHost << "/a" << true << true;
    QTest::newRow("host: browser") << "/a" << loading << 3 << "" << A::OpenInBrowser << "/a" << true << true;
    // The key is found in any letter case, and the separator before it goes too:
    // "/a?a=1&LinkType=3" becomes "/a?a=1", with no trailing &.
    QTest::newRow("key: browser, key cut with its &")
        << "/a?a=1&LinkType=3" << loading << -1 << "" << A::OpenInBrowser << "/a?a=1" << true << true;
    QTest::newRow("key: browser, key cut with its ?")
        << "/a?linktype=3" << loading << -1 << "" << A::OpenInBrowser << "/a" << true << true;
    // The host's 2 beats the 3 in the address, yet the key is still cut, so the host receives
    // "/a".
    QTest::newRow("key: host type wins over the key")
        << "/a?linktype=3" << loading << 2 << "" << A::HandToHost << "/a" << true << true;
    QTest::newRow("key not a number: ordinary link")
        << "/a?linktype=abc" << loading << -1 << "" << A::FollowInView << "/a?linktype=abc" << true << true;
    // Whether the key is cut depends on its value: 0 and text that is no number leave the address
    // whole, while 7 in the next row is cut although the link is followed in the view either way.
    QTest::newRow("type 0 keeps the key: ordinary link")
        << "/a?linktype=0" << loading << -1 << "" << A::FollowInView << "/a?linktype=0" << true << true;
    QTest::newRow("type 7: ordinary link, key cut")
        << "/a?linktype=7" << loading << -1 << "" << A::FollowInView << "/a" << true << true;
    // An ordinary link is followed in the view only while a page is loading or shown. In the Idle
    // state, as on the error page, it goes to the browser instead.
    QTest::newRow("ordinary link before any load: browser")
        << "/a" << S::Idle << -1 << "" << A::OpenInBrowser << "/a" << true << true;
    QTest::newRow("ordinary link on the error page: browser")
        << "/a" << S::ErrorPageOnline << -1 << "" << A::OpenInBrowser << "/a" << true << true;

    // What would leave for the desktop's opener needs the user's click and a web or mail address.
    QTest::newRow("script's click: browser refused")
        << "/a" << loading << 3 << "" << A::Refused << "/a" << true << false;
    QTest::newRow("script's click on the error page: refused")
        << "/a" << S::ErrorPageFinal << -1 << "" << A::Refused << "/a" << true << false;
    // Refused before the host is asked, unlike the other refusals in this group, which come after
    // its answer.
    QTest::newRow("script's click on the public-service link: refused")
        << "file:///" << S::ErrorPageOnline << -1 << "" << A::Refused << "" << false << false;
    QTest::newRow("script's click, followed inside: allowed")
        << "/a" << loading << -1 << "" << A::FollowInView << "/a" << true << false;
    QTest::newRow("script's click, new link for the host: allowed")
        << "/a" << loading << 2 << "" << A::HandToHost << "/a" << true << false;
    QTest::newRow("the user's click, host sends another scheme out: refused")
        << "/a" << loading << 3 << "smb://h/share" << A::Refused << "smb://h/share" << true << true;
    QTest::newRow("the user's click, mail address: browser")
        << "mailto:a@b.example" << S::Idle << -1 << "" << A::OpenInBrowser << "mailto:a@b.example" << true << true;
}

void TestLinkDecision::decision()
{
    QFETCH(QString, link);
    QFETCH(LumWeb::LoadState, state);
    QFETCH(int, hostType);
    QFETCH(QString, hostLink);
    QFETCH(LumLinkDecision::Action, action);
    QFETCH(QString, target);
    QFETCH(bool, asked);
    QFETCH(bool, userClick);

    auto address
        = [](const QString& strPath) { return strPath.startsWith(QLatin1Char('/')) ? kSite + strPath : strPath; };
    bool bAsked = false;
    // The callback plays the host. It answers by writing to the two references, and bAsked records
    // that it was called at all, which the picture and retry rows require not to happen.
    const LumLinkDecision result
        = LumWeb::decideLink(QUrl(address(link)), kRetry, state, userClick, [&](QUrl& url, int& nType) {
              bAsked = true;
              // The type must still be unset when the host is asked, even if the address holds a
              // key, so that the host's answer can take precedence. A failure here returns from
              // the callback only, but the row is marked as failed.
              QCOMPARE(nType, int(LumWeb::LinkUntyped));
              if (!hostLink.isEmpty())
                  url = QUrl(address(hostLink));
              if (hostType != -1)
                  nType = hostType;
          });
    QCOMPARE(bAsked, asked);
    QCOMPARE(result.action, action);
    if (!target.isEmpty())
        QCOMPARE(result.url, QUrl(address(target)));
    // The type counts only when the link goes to the host. It is compared with the host's answer,
    // so a row expecting HandToHost has to set hostType and cannot rely on a key in the address.
    if (action == LumLinkDecision::HandToHost)
        QCOMPARE(result.linkType, hostType);
}

void TestLinkDecision::linkType_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("type");
    QTest::newRow("no query") << "http://h/a" << -1;
    QTest::newRow("key in any case") << "http://h/a?LINKTYPE=5" << 5;
    // Parts are taken in order and a later key replaces an earlier one: 2 is read first, then 3 is
    // the result.
    QTest::newRow("the last part with the key wins") << "http://h/a?linktype=2&linktype=3" << 3;
    // Without an = the part "linktype" is read as its own value, which is no number, so the result
    // is -1 as if there were no key.
    QTest::newRow("a part without = is its own value") << "http://h/a?linktype" << -1;
    QTest::newRow("empty value: the default") << "http://h/a?linktype=" << -1;
    QTest::newRow("negative") << "http://h/a?linktype=-2" << -2;
}

void TestLinkDecision::linkType()
{
    QFETCH(QString, link);
    QFETCH(int, type);
    QCOMPARE(LumWeb::linkTypeOf(QUrl(link)), type);
}

void TestLinkDecision::leavingForTheDesktop_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("allowed"); // on the user's click; a script's click never is

    QTest::newRow("http") << "http://h.example/a?b=1" << true;
    QTest::newRow("https") << "https://h.example/" << true;
    QTest::newRow("scheme in capitals") << "HTTPS://h.example/" << true;
    QTest::newRow("mail") << "mailto:a@b.example?subject=x" << true;
    // "http:/a" parses with a path but an empty host, so the right scheme alone is not enough.
    QTest::newRow("http without a host") << "http:/a" << false;
    QTest::newRow("empty mail address") << "mailto:" << false;
    // The base is 17 characters long, so filling up with kMaxOutgoingLength - 17 letters gives
    // exactly the limit, which is still allowed. One letter more is refused.
    const QString strBase = QStringLiteral("http://h.example/");
    const QLatin1Char a('a');
    QTest::newRow("at the length limit") << strBase + QString(LumWeb::kMaxOutgoingLength - strBase.size(), a) << true;
    QTest::newRow("one past the length limit")
        << strBase + QString(LumWeb::kMaxOutgoingLength - strBase.size() + 1, a) << false;
    QTest::newRow("100 kB address") << strBase + QString(100000, a) << false;
    // Each address serves as its own row name. All are refused even on the user's click, since
    // only web and mail addresses may leave; the last entry is the empty address.
    for (const char* pszLink :
        { "file:///etc/passwd", "ftp://h.example/f", "foo:bar", "ssh://h.example", "smb://h.example/share", "apt:gimp",
            "data:text/html,<b>x</b>", "view-source:http://h.example/", "javascript:alert(1)", "tel:+861234",
            "sftp://h.example/", "nfs://h.example/", "magnet:?xt=urn:x", "irc://h.example/chan", "vnc://h.example",
            "about:blank", "tessaly://retry", "ms-settings:", "steam://run/1", "" })
        QTest::newRow(pszLink) << QString::fromLatin1(pszLink) << false;
}

// Each address is tried twice: the user's click gives the table's answer, and a script's click
// must give false even for the addresses the table allows.
void TestLinkDecision::leavingForTheDesktop()
{
    QFETCH(QString, link);
    QFETCH(bool, allowed);
    const QUrl url(link);
    QCOMPARE(LumWeb::mayLeaveForDesktop(url, true), allowed);
    QCOMPARE(LumWeb::mayLeaveForDesktop(url, false), false);
}

void TestLinkDecision::withinSite_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("within");

    const QString site = QStringLiteral("https://bbs.h.example");
    QTest::newRow("a page of the site") << site << "https://bbs.h.example/xgtool.aspx?a=1" << true;
    // Host names compare without regard to case, and a written 443 equals the default port of
    // https, so both spellings are the same site.
    QTest::newRow("host in capitals, default port written") << site << "https://BBS.h.example:443/" << true;
    // Only scheme, host and port define the site. The path "/base" does not confine the view to
    // addresses below it.
    QTest::newRow("the site's base with a path")
        << site + QStringLiteral("/base") << "https://bbs.h.example/other" << true;
    // Local files and about:blank count as within the site although they have no host to compare,
    // since the view needs them for its own pages.
    QTest::newRow("a local file: the error pages") << site << "file:///opt/tessaly/404.html" << true;
    QTest::newRow("the empty page") << site << "about:blank" << true;
    QTest::newRow("plain http of the same host") << site << "http://bbs.h.example/" << false;
    QTest::newRow("another port") << site << "https://bbs.h.example:8443/" << false;
    QTest::newRow("a sub-domain") << site << "https://x.bbs.h.example/" << false;
    // The host must match as a whole. A comparison by prefix would let this address through, and
    // one by suffix would let the sub-domain above through.
    QTest::newRow("a look-alike host") << site << "https://bbs.h.example.evil.example/" << false;
    QTest::newRow("another site") << site << "https://elsewhere.example/" << false;
    QTest::newRow("a data page") << site << "data:text/html,<script>navigator.plugins</script>" << false;
    QTest::newRow("another about page") << site << "about:plugins" << false;
    QTest::newRow("loopback port of the tests") << "http://127.0.0.1:9"
                                                << "http://127.0.0.1:9/a" << true;
    QTest::newRow("loopback, other port") << "http://127.0.0.1:9"
                                          << "http://127.0.0.1:10/a" << false;
}

// The table lists the site first, but isWithinSite() takes the link first and the site second.
void TestLinkDecision::withinSite()
{
    QFETCH(QString, site);
    QFETCH(QString, link);
    QFETCH(bool, within);
    QCOMPARE(LumWeb::isWithinSite(QUrl(link), QUrl(site)), within);
}

// Runs without an application object, which is enough because the tested functions work on
// addresses and plain values.
QTEST_APPLESS_MAIN(TestLinkDecision)
#include "tst_linkdecision.moc"

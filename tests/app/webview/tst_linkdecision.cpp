// The web panel's decision for a clicked link, as a table of addresses, load
// states and host answers, without a web view.
#include "LumLinkDecision.h"

#include <QTest>

Q_DECLARE_METATYPE(LumLinkDecision::Action)
Q_DECLARE_METATYPE(LumWeb::LoadState)

namespace {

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
};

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

    const S loading = S::Requested;
    QTest::newRow("picture to the outside viewer")
        << "/p.png" << loading << 3 << "" << A::ShowPicture << "/p.png" << false;
    QTest::newRow("picture suffix with a query: ordinary link")
        << "/p.png?linktype=3" << loading << -1 << "" << A::OpenInBrowser << "/p.png" << true;
    QTest::newRow("upper-case .JPG is no picture")
        << "/p.JPG" << loading << -1 << "" << A::FollowInView << "/p.JPG" << true;
    QTest::newRow("retry address") << kRetry << loading << -1 << "" << A::Retry << "" << false;
    QTest::newRow("public-service page link, network up")
        << "FILE:///" << S::ErrorPageOnline << -1 << "" << A::OpenForum << "" << false;
    QTest::newRow("public-service page link in another state")
        << "file:///" << S::ErrorPageFinal << -1 << "" << A::OpenInBrowser << "file:///" << true;
    QTest::newRow("host: handled") << "/a" << loading << -2 << "" << A::Nothing << "" << true;
    QTest::newRow("host: ignored") << "/a" << loading << 4 << "" << A::Nothing << "" << true;
    QTest::newRow("host: new link 2") << "/a" << loading << 2 << "" << A::HandToHost << "/a" << true;
    QTest::newRow("host: new link 5, other address") << "/a" << loading << 5 << "/b" << A::HandToHost << "/b" << true;
    QTest::newRow("host: new link 100") << "/a" << loading << 100 << "" << A::HandToHost << "/a" << true;
    QTest::newRow("host: browser") << "/a" << loading << 3 << "" << A::OpenInBrowser << "/a" << true;
    QTest::newRow("key: browser, key cut with its &")
        << "/a?a=1&LinkType=3" << loading << -1 << "" << A::OpenInBrowser << "/a?a=1" << true;
    QTest::newRow("key: browser, key cut with its ?")
        << "/a?linktype=3" << loading << -1 << "" << A::OpenInBrowser << "/a" << true;
    QTest::newRow("key: host type wins over the key")
        << "/a?linktype=3" << loading << 2 << "" << A::HandToHost << "/a" << true;
    QTest::newRow("key not a number: ordinary link")
        << "/a?linktype=abc" << loading << -1 << "" << A::FollowInView << "/a?linktype=abc" << true;
    QTest::newRow("type 0 keeps the key: ordinary link")
        << "/a?linktype=0" << loading << -1 << "" << A::FollowInView << "/a?linktype=0" << true;
    QTest::newRow("type 7: ordinary link, key cut")
        << "/a?linktype=7" << loading << -1 << "" << A::FollowInView << "/a" << true;
    QTest::newRow("ordinary link before any load: browser")
        << "/a" << S::Idle << -1 << "" << A::OpenInBrowser << "/a" << true;
    QTest::newRow("ordinary link on the error page: browser")
        << "/a" << S::ErrorPageOnline << -1 << "" << A::OpenInBrowser << "/a" << true;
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

    auto address
        = [](const QString& strPath) { return strPath.startsWith(QLatin1Char('/')) ? kSite + strPath : strPath; };
    bool bAsked = false;
    const LumLinkDecision result = LumWeb::decideLink(QUrl(address(link)), kRetry, state, [&](QUrl& url, int& nType) {
        bAsked = true;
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
    if (action == LumLinkDecision::HandToHost)
        QCOMPARE(result.linkType, hostType);
}

void TestLinkDecision::linkType_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("type");
    QTest::newRow("no query") << "http://h/a" << -1;
    QTest::newRow("key in any case") << "http://h/a?LINKTYPE=5" << 5;
    QTest::newRow("the last part with the key wins") << "http://h/a?linktype=2&linktype=3" << 3;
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

QTEST_APPLESS_MAIN(TestLinkDecision)
#include "tst_linkdecision.moc"

/*
 * Runs LumWebViewWrapper through real page loads from a loopback server and checks its load state,
 * the requests sent, the links opened and the usage events written. Pages and files are put in
 * place once by initTestCase(), while init() starts a new usage record and empties the opened
 * links before every data row; the server is shared and not reset. A test builds its own wrapper,
 * usually loads through showAndLoad() or showAndFail(), and then reports link clicks through
 * click(). Loads are asynchronous, so results are waited for in the event loop, and signal spies
 * are set up before the step they watch.
 */
#include "LoopbackHttpServer.h"
#include "LumUserDataLogUtils.h"
#include "LumWebView.h"
#include "LumWebViewWrapper.h"
#include "OpenedLinks.h"
#include "RegistryFixture.h"
#include "TessPlatform.h"
#include "TestMain.h"
#include "TraceRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

namespace {

// The usage events written so far: they go to the trace library on a worker
// thread, so the queue is waited for before the record is read.
QStringList writtenUploads()
{
    // QVERIFY returns without a value and so cannot stand in a function that returns a list. A
    // timeout comes back as a single text entry instead, and a test that expects one matching
    // event then finds none and fails.
    if (!LumUserDataLogUtils::waitForWritten(std::chrono::seconds(10)))
        return { QStringLiteral("(the usage queue was not written within 10 s)") };
    return TraceRecord::uploads();
}

// The title is how tests see that the status code reached the page: getStatusCode(404) turns it
// into "code 404", which showAndFail() waits for. retryLink() finds the anchor by its id.
const QString kErrorPage = QStringLiteral(
    "<html><head><title>错误</title><script>function getStatusCode(c){document.title='code '+c;}</script></head>"
    "<body><a id=\"retry\" href=\"tessaly://retry\">重试</a></body></html>");

// A 1×1 GIF, enough for the loading animation to exist.
const QByteArray kGif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c0000000001000100"
                                            "0002024401003b");

// A failed QVERIFY records the failure but leaves only this helper, so the caller goes on. The
// file is closed when the function returns, which makes the content complete for whoever reads it
// next.
void writeFile(const QString& strPath, const QByteArray& content)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// An absolute path beside the test executable, so it still holds while hostSettings() has changed
// the current directory.
QString programFile(const QString& strName)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + strName;
}

} // namespace

// The web panel on loopback pages: deferred first request with cookies, error
// pages and their usage events, retry, the loading overlay and the decision
// for clicked links.
class TestWebViewWrapper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test calls this before each data row as well as before each plain test.
    void init();
    void hostSettings_data();
    void hostSettings();
    void firstShowSendsTheRequestWithCookies();
    void failedLoadShowsTheErrorPage_data();
    void failedLoadShowsTheErrorPage();
    void ownErrorPagesProbeTheNetwork_data();
    void ownErrorPagesProbeTheNetwork();
    void subResourceFailureIsIgnored();
    void retryLink_data();
    void retryLink();
    void successAfterServerErrorIsNoError();
    void loadingOverlayCoversTheViewWhileLoading();
    void linkDecision_data();
    void linkDecision();
    void pageLinkClickReachesTheDecision();
    void pictureLinkGoesToTheOutsideViewer();
    void ordinaryLinkOnTheErrorPageOpensTheBrowser();

private:
    // Returns once the load has finished, successful or not. It fails if signalLoadFinished is
    // emitted more than once by then.
    void showAndLoad(LumWebViewWrapper& wrapper, const QString& strUrl,
        const QMap<QString, QString>& cookies = QMap<QString, QString>());
    // Shows the wrapper, loads a failing address and waits for the error page
    // to receive the status code.
    void showAndFail(LumWebViewWrapper& wrapper, const QString& strUrl, int nCode,
        const QMap<QString, QString>& cookies = QMap<QString, QString>());
    // The user clicks into the page (where it holds no link), then the view
    // reports url as clicked.
    void click(LumWebViewWrapper& wrapper, const QUrl& url);

    // init() leaves the server as it is, so tests whose page changes its answer midway use paths
    // of their own, /flaky and /recovering, and most request counts are taken relative to an
    // earlier one.
    LoopbackHttpServer m_server;
    // Compared with the addresses expected to leave the panel for the browser; emptied by init()
    // so that one row's links cannot count for the next.
    OpenedLinks m_opened;
    // Holds the usage record and the viewer's record; removed together with the test object.
    QTemporaryDir m_tempDir;
};

void TestWebViewWrapper::initTestCase()
{
    // The port is known only once the server listens, and url() needs it. A failed check in
    // initTestCase() makes Qt Test skip all the test functions.
    QVERIFY(m_server.listen());
    // The link carries linktype=3 so that pageLinkClickReachesTheDecision() can tell a real click,
    // which opens the browser, from a scripted one, which does not.
    m_server.setPage("/ok", 200,
        QStringLiteral("<html><head><title>首页</title><script>var nLinks = 1;</script></head><body><a id=\"link\" "
                       "href=\"/target?linktype=3\">链接</a>"
                       "</body></html>")
            .toUtf8());
    m_server.setPage("/target", 200, "<html><body>target</body></html>");
    m_server.setPage("/slow", 200, "<html><body>slow</body></html>");
    m_server.setPage("/broken", 500, "<html><body>server error</body></html>");
    // The image's path gets no page of its own, so the main page succeeds while a part of it
    // fails.
    m_server.setPage("/withimage", 200, "<html><body><img src=\"/missing.png\"></body></html>");
    // Both files hold the same page, so the title cannot tell which one is shown; tests look at
    // the load state or the view's address for that.
    writeFile(programFile(QStringLiteral("404.html")), kErrorPage.toUtf8());
    writeFile(programFile(QStringLiteral("404Online.html")), kErrorPage.toUtf8());
    writeFile(programFile(QStringLiteral("loading.gif")), kGif);
    // QFile::copy() does not overwrite: it returns false when the target exists, so the program
    // folder must not hold a copy from an earlier run.
    QVERIFY(
        QFile::copy(QStringLiteral(TESSALY_RECORDER_FULL), programFile(QStringLiteral(TESSALY_RECORDER_FULL_NAME))));
}

void TestWebViewWrapper::init()
{
    // The tests compare total numbers of events, so each row needs a record that starts empty.
    TraceRecord::start(m_tempDir.filePath(QStringLiteral("record.txt")));
    m_opened.clear();
}

void TestWebViewWrapper::showAndLoad(
    LumWebViewWrapper& wrapper, const QString& strUrl, const QMap<QString, QString>& cookies)
{
    wrapper.resize(400, 300);
    wrapper.show();
    // Created before loadUrl() so that the signal cannot be missed, and after construction so that
    // only this load is counted.
    QSignalSpy finished(&wrapper, &LumWebViewWrapper::signalLoadFinished);
    wrapper.loadUrl(strUrl, cookies);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
}

void TestWebViewWrapper::showAndFail(
    LumWebViewWrapper& wrapper, const QString& strUrl, int nCode, const QMap<QString, QString>& cookies)
{
    wrapper.resize(400, 300);
    wrapper.show();
    wrapper.loadUrl(strUrl, cookies);
    // The title changes only after the first load has failed, the error page has loaded and its
    // script has been called, so this one wait covers all three. For nCode 500 it waits for "code
    // 500".
    QTRY_COMPARE_WITH_TIMEOUT(wrapper.webView()->title(), QStringLiteral("code %1").arg(nCode), 20000);
}

void TestWebViewWrapper::click(LumWebViewWrapper& wrapper, const QUrl& url)
{
    // The mouse click makes what follows count as the user's doing; a link activated by script
    // alone opens nothing. The point lies 5 pixels in from the bottom right corner, (395, 295) in
    // a view of 400 by 300, away from the test pages' links at the top left.
    QTest::mouseClick(wrapper.webView(), Qt::LeftButton, Qt::NoModifier,
        QPoint(wrapper.webView()->width() - 5, wrapper.webView()->height() - 5));
    // Calling by name reaches the slot even if it is not public, and the check fails if no slot
    // has this signature. Wrapper and test share a thread, so the slot runs directly and its
    // effects can be checked as soon as click() returns.
    QVERIFY(QMetaObject::invokeMethod(&wrapper, "onLinkClicked", Q_ARG(QUrl, url)));
}

void TestWebViewWrapper::hostSettings_data()
{
    // 0 none, 1 the host's LumStart.exe, 2 the same with "\" separators, 3 the
    // same as a path relative to the current directory
    QTest::addColumn<int>("startPath");
    QTest::addColumn<bool>("hostHasPages");
    QTest::addColumn<bool>("debugMode");
    // The prefix tells which file was loaded: the page in the host's folder writes "host ", while
    // kErrorPage in the program's folder writes "code ".
    QTest::addColumn<QString>("title"); // of the error page shown for a 404

    QTest::newRow("host folder with its own pages, debug mode: the host's page, context menu")
        << 1 << true << true << QStringLiteral("host 404");
    QTest::newRow("Windows separators in the start path") << 2 << true << false << QStringLiteral("host 404");
    QTest::newRow("host folder without pages: the program's page") << 1 << false << false << QStringLiteral("code 404");
    QTest::newRow("no start path: the program's page") << 0 << true << false << QStringLiteral("code 404");
    QTest::newRow("relative start path: ignored, the program's page")
        << 3 << true << false << QStringLiteral("code 404");
}

void TestWebViewWrapper::hostSettings()
{
    QFETCH(int, startPath);
    QFETCH(bool, hostHasPages);
    QFETCH(bool, debugMode);
    QFETCH(QString, title);

    // Declared before the guards, so it is destroyed after them: the current directory is moved
    // back before the folder is removed.
    QTemporaryDir hostDir;
    if (hostHasPages)
        writeFile(hostDir.filePath(QStringLiteral("404.html")),
            "<html><head><script>function getStatusCode(c){document.title='host '+c;}</script></head></html>");
    // Started from the folder that holds the host folder: a relative path would find its pages.
    const QString strWorkingDir = QDir::currentPath();
    // The current directory belongs to the whole process. The guard puts it back even when a
    // failed check returns early.
    const auto restoreDir = qScopeGuard([strWorkingDir]() { QDir::setCurrent(strWorkingDir); });
    QVERIFY(QDir::setCurrent(QFileInfo(hostDir.path()).path()));
    QString strValues;
    // For 0 the values stay empty, so the host's key is written without a StartPath.
    if (startPath != 0) {
        // The test never creates this file. Only its folder matters, as the rows expecting "host
        // 404" show.
        QString strStart = hostDir.filePath(QStringLiteral("LumStart.exe"));
        if (startPath == 2)
            strStart.replace(QLatin1Char('/'), QLatin1Char('\\'));
        if (startPath == 3)
            strStart = QFileInfo(hostDir.path()).fileName() + QStringLiteral("\\LumStart.exe");
        // Registry text escapes a backslash by doubling it, so host\LumStart.exe is written as
        // host\\LumStart.exe. A path with forward slashes passes through unchanged.
        strValues
            = QStringLiteral("\"StartPath\"=\"%1\"\n").arg(strStart.replace(QLatin1Char('\\'), QStringLiteral("\\\\")));
    }
    // The arg() call binds to the last literal only, so nothing in the start path is taken for a
    // placeholder. Padding to eight digits turns debug mode into dword:00000001. The hive has to
    // be written before the wrapper is constructed, because the settings are checked right after
    // that.
    RegistryFixture::writeUserHive(RegistryFixture::userHostKey(strValues)
        + QStringLiteral("[HKEY_CURRENT_USER\\SOFTWARE\\Corvane\\Lum\\Debug]\n\"DebugMode\"=dword:%1\n")
              .arg(debugMode ? 1 : 0, 8, 10, QLatin1Char('0')));
    // An empty hive takes the host's settings away again, so later rows and tests do not inherit
    // the start path or debug mode.
    const auto restore = qScopeGuard([]() { RegistryFixture::writeUserHive(QString()); });

    LumWebViewWrapper wrapper;
    // Checked before anything is loaded: debug mode has to take effect in the constructor.
    QCOMPARE(wrapper.webView()->contextMenuPolicy(), debugMode ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    QCOMPARE(wrapper.webView()->page()->settings()->testAttribute(QWebSettings::DeveloperExtrasEnabled), debugMode);
    // No page runs NPAPI plug-ins or Java, whatever the host says.
    QVERIFY(!QWebSettings::globalSettings()->testAttribute(QWebSettings::PluginsEnabled));
    QVERIFY(!QWebSettings::globalSettings()->testAttribute(QWebSettings::JavaEnabled));
    wrapper.resize(400, 300);
    wrapper.show();
    wrapper.loadUrl(m_server.url(QStringLiteral("/missing")), {});
    QTRY_COMPARE_WITH_TIMEOUT(wrapper.webView()->title(), title, 20000);
}

void TestWebViewWrapper::firstShowSendsTheRequestWithCookies()
{
    LumWebViewWrapper wrapper;
    // The spies are attached before loadUrl(), so a signal sent too early would be counted as
    // well.
    QSignalSpy finished(&wrapper, &LumWebViewWrapper::signalLoadFinished);
    QSignalSpy urlChanged(&wrapper, &LumWebViewWrapper::sigUrlChanged);
    QSignalSpy scriptCleared(&wrapper, &LumWebViewWrapper::javaScriptWindowObjectCleared);
    QList<QWebFrame*> laidOut;
    connect(&wrapper, &LumWebViewWrapper::sigInitialLayoutCompleted, this,
        [&](QWebFrame* pFrame) { laidOut.append(pFrame); });
    // Three cookies go in and one comes out: the request is expected to carry just "sid=42", so an
    // entry with an empty value or an empty name is left out.
    wrapper.loadUrl(m_server.url(QStringLiteral("/ok")),
        { { QStringLiteral("sid"), QStringLiteral("42") }, { QStringLiteral("empty"), QString() },
            { QString(), QStringLiteral("nameless") } });
    // Gives a request started too early the chance to go out; without it the zero count below
    // would say little.
    QCoreApplication::processEvents();
    // A count from zero, not relative to an earlier one. Qt Test runs slots in the order of
    // declaration, and this is the first test to load /ok; keep it ahead of the others that do.
    QCOMPARE(m_server.requestCount("/ok"), 0);
    QCOMPARE(wrapper.loadState(), LumWeb::LoadState::Idle);

    wrapper.resize(400, 300);
    wrapper.show();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.first().first().toBool(), true);
    // A successful load stays in Requested; the error states are entered only after a failure.
    QCOMPARE(wrapper.loadState(), LumWeb::LoadState::Requested);
    QCOMPARE(m_server.requestCount("/ok"), 1);
    QCOMPARE(m_server.requests().last().headers.value("cookie"), QByteArray("sid=42"));
    QCOMPARE(wrapper.webView()->title(), QStringLiteral("首页"));
    // The address may be reported more than once during a load, so only the last report is
    // compared.
    QCOMPARE(urlChanged.last().first().toUrl(), QUrl(m_server.url(QStringLiteral("/ok"))));
    QVERIFY(!scriptCleared.isEmpty());
    QVERIFY(!laidOut.isEmpty());
    QCOMPARE(laidOut.last(), wrapper.webView()->page()->mainFrame());
}

void TestWebViewWrapper::failedLoadShowsTheErrorPage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("statusCode");
    // The status as written to the usage event. It differs from statusCode when there was no
    // reply: the event says 0 while the page is told 404.
    QTest::addColumn<QString>("detail1");

    QTest::newRow("missing page: 404") << QStringLiteral("/missing") << 404 << QStringLiteral("404");
    QTest::newRow("server error: 500, also its own event") << QStringLiteral("/broken") << 500 << QStringLiteral("500");
    QTest::newRow("refused connection: no status, taken as 404") << QString() << 404 << QStringLiteral("0");
}

void TestWebViewWrapper::failedLoadShowsTheErrorPage()
{
    QFETCH(QString, path);
    QFETCH(int, statusCode);
    QFETCH(QString, detail1);

    QString strUrl;
    // A port held by a socket that never listens: connecting is refused, and no
    // other program on the machine can take the port and answer meanwhile.
    QTcpSocket reserved;
    if (path.isEmpty()) {
        // Port 0 lets the system choose a free port, which is read back below. The socket has to
        // live until the end of the test to keep it.
        QVERIFY(reserved.bind(QHostAddress::LocalHost, 0));
        strUrl = QStringLiteral("http://127.0.0.1:%1/gone").arg(reserved.localPort());
    } else {
        strUrl = m_server.url(path);
    }
    LumWebViewWrapper wrapper;
    // One error page for both kinds: the first failure is final, without a network probe.
    QVERIFY(wrapper.setErrorPage(programFile(QStringLiteral("404.html"))));
    // A missing file is refused, and the page set just before must stay in force; the address
    // check below confirms it.
    QVERIFY(!wrapper.setErrorPage(programFile(QStringLiteral("none.html"))));
    showAndFail(wrapper, strUrl, statusCode);
    QCOMPARE(wrapper.webView()->url(), QUrl::fromLocalFile(programFile(QStringLiteral("404.html"))));
    QCOMPARE(wrapper.loadState(), LumWeb::LoadState::ErrorPageFinal);
    // For the refused connection this is 404 too, the code given to the page, not the 0 that was
    // recorded.
    QCOMPARE(wrapper.statusCode(), statusCode);
    const QStringList uploads = writtenUploads();
    // Both placeholders are filled in one pass, so a percent sign in the address could not disturb
    // the pattern. The refused connection must give "|请求URL失败|0|" followed by its address, exactly
    // once.
    QCOMPARE(uploads.filter(QStringLiteral("|请求URL失败|%1|%2|").arg(detail1, strUrl)).size(), 1);
    // A 500 is recorded twice, as a failed request and under its own event; the other rows must
    // not write the second kind.
    QCOMPARE(uploads.filter(QStringLiteral("|网页500错误|%1|").arg(strUrl)).size(), statusCode == 500 ? 1 : 0);
}

void TestWebViewWrapper::ownErrorPagesProbeTheNetwork_data()
{
    QTest::addColumn<bool>("networkAlive");
    QTest::newRow("network up: the public-service page, one more failure handled") << true;
    QTest::newRow("network down: the error page is final") << false;
}

void TestWebViewWrapper::ownErrorPagesProbeTheNetwork()
{
    QFETCH(bool, networkAlive);
    // Set before the load, since the failure itself triggers the probe. The override is global, so
    // the guard below clears it for later tests.
    TessPlatform::setNetworkAliveOverride(networkAlive);
    const auto restore = qScopeGuard([] { TessPlatform::setNetworkAliveOverride(std::nullopt); });
    LumWebViewWrapper wrapper;
    // setErrorPage() is not called here: setting one page for both kinds would skip the probe
    // under test.
    showAndFail(wrapper, m_server.url(QStringLiteral("/missing")), 404);
    if (!networkAlive) {
        QCOMPARE(wrapper.loadState(), LumWeb::LoadState::ErrorPageFinal);
        QCOMPARE(writtenUploads().filter(QStringLiteral("|请求URL失败|404|")).size(), 1);
        return;
    }
    QCOMPARE(wrapper.loadState(), LumWeb::LoadState::ErrorPageOnline);
    // The public-service error page's link leads to the forum.
    click(wrapper, QUrl(QStringLiteral("file:///")));
    QCOMPARE(m_opened.urls(), QList<QUrl> { QUrl(LumWebViewWrapper::forumAddress()) });
    // One more failing reply, of any address, makes the error page final.
    wrapper.webView()->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("new Image().src = '%1'").arg(m_server.url(QStringLiteral("/missing.gif"))));
    // While a normal page is shown, a failing image is ignored, as subResourceFailureIsIgnored()
    // checks. In ErrorPageOnline it counts, although the main page did not change.
    QTRY_COMPARE_WITH_TIMEOUT(wrapper.loadState(), LumWeb::LoadState::ErrorPageFinal, 20000);
    // One event for the page that failed first and one for the image.
    QCOMPARE(writtenUploads().filter(QStringLiteral("|请求URL失败|404|")).size(), 2);
}

void TestWebViewWrapper::subResourceFailureIsIgnored()
{
    LumWebViewWrapper wrapper;
    showAndLoad(wrapper, m_server.url(QStringLiteral("/withimage")));
    // The image's reply may come after the page counts as loaded, so the test first makes sure
    // that it was asked for. No other test requests this path, which lets the count start from
    // zero.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount("/missing.png"), 1, 20000);
    QCOMPARE(wrapper.loadState(), LumWeb::LoadState::Requested);
    // The image's failure must not replace the main page's status.
    QCOMPARE(wrapper.statusCode(), 200);
    QCOMPARE(wrapper.webView()->url(), QUrl(m_server.url(QStringLiteral("/withimage"))));
    QVERIFY(writtenUploads().filter(QStringLiteral("请求URL失败")).isEmpty());
}

void TestWebViewWrapper::retryLink_data()
{
    QTest::addColumn<bool>("hostHandles");
    QTest::newRow("the host handles the retry") << true;
    QTest::newRow("no answer: the wrapper loads the address again") << false;
}

void TestWebViewWrapper::retryLink()
{
    QFETCH(bool, hostHandles);

    // Set again for each row, because the row before left the path answering 200.
    m_server.setPage("/flaky", 404, "<html><body>missing</body></html>");
    LumWebViewWrapper wrapper;
    QVERIFY(wrapper.setErrorPage(programFile(QStringLiteral("404.html"))));
    QList<QUrl> retried;
    // The host answers through the reference, which works because a direct connection runs this
    // lambda before the emitting code goes on.
    connect(&wrapper, &LumWebViewWrapper::onRetry, this, [&](const QUrl& url, bool& bHandled) {
        retried.append(url);
        bHandled = hostHandles;
    });
    const QString strUrl = m_server.url(QStringLiteral("/flaky"));
    showAndFail(wrapper, strUrl, 404, { { QStringLiteral("sid"), QStringLiteral("7") } });
    // Taken after the failure, so the checks below count only what the retry adds.
    const int nRequests = m_server.requestCount("/flaky");

    // Changed before the click, so that a second request would succeed and could be told from the
    // first by its title.
    m_server.setPage("/flaky", 200, "<html><head><title>恢复</title></head></html>");
    QSignalSpy finished(&wrapper, &LumWebViewWrapper::signalLoadFinished);
    // The error page's own retry link, clicked in the page.
    wrapper.webView()->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("document.getElementById('retry').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(retried.size(), 1, 20000);
    QCOMPARE(retried.first(), QUrl(strUrl));
    if (hostHandles) {
        // With the retry handled by the host, the wrapper must stay on the error page and send
        // nothing.
        QCOMPARE(wrapper.loadState(), LumWeb::LoadState::ErrorPageFinal);
        QCOMPARE(m_server.requestCount("/flaky"), nRequests);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(wrapper.loadState(), LumWeb::LoadState::Requested);
    QCOMPARE(wrapper.webView()->title(), QStringLiteral("恢复"));
    QCOMPARE(m_server.requestCount("/flaky"), nRequests + 1);
    // loadUrl() was not called again, so the wrapper must have kept the cookies of the failed
    // request along with its address.
    QCOMPARE(m_server.requests().last().headers.value("cookie"), QByteArray("sid=7"));
}

void TestWebViewWrapper::successAfterServerErrorIsNoError()
{
    m_server.setPage("/recovering", 500, "<html><body>server error</body></html>");
    LumWebViewWrapper wrapper;
    QVERIFY(wrapper.setErrorPage(programFile(QStringLiteral("404.html"))));
    const QString strUrl = m_server.url(QStringLiteral("/recovering"));
    showAndFail(wrapper, strUrl, 500);

    m_server.setPage("/recovering", 200, "<html><head><title>恢复</title></head></html>");
    QSignalSpy finished(&wrapper, &LumWebViewWrapper::signalLoadFinished);
    // Reports the retry address directly instead of clicking the page's anchor, so both ways into
    // a retry are covered between this test and retryLink().
    click(wrapper, QUrl(LumWebViewWrapper::retryAddress()));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(wrapper.webView()->title(), QStringLiteral("恢复"));
    QCOMPARE(wrapper.statusCode(), 200);
    // Still the one event of the first failure: the successful reload must not record another,
    // even though the previous status was 500.
    QCOMPARE(writtenUploads().filter(QStringLiteral("|网页500错误|")).size(), 1);
}

void TestWebViewWrapper::loadingOverlayCoversTheViewWhileLoading()
{
    LumWebViewWrapper wrapper;
    showAndLoad(wrapper, m_server.url(QStringLiteral("/ok")));
    // The label has a movie only if loading.gif from initTestCase() was found, so this also checks
    // the staged file.
    auto* pLabel = wrapper.findChild<QLabel*>();
    QVERIFY(pLabel && pLabel->movie());
    QVERIFY(!wrapper.isOverlayRaised());

    bool bTimerStartedWithLoad = false;
    // Sampled inside loadStarted, because by the time the overlay is up the timer may already have
    // run out.
    connect(wrapper.webView(), &QWebView::loadStarted, this,
        [&]() { bTimerStartedWithLoad = wrapper.isLoadingTimerActive(); });
    // Keeps the reply back until release(). A loopback page could otherwise finish before the
    // overlay was ever raised.
    m_server.hold("/slow");
    QSignalSpy finished(&wrapper, &LumWebViewWrapper::signalLoadFinished);
    wrapper.loadUrl(m_server.url(QStringLiteral("/slow")), {});
    QTRY_VERIFY_WITH_TIMEOUT(wrapper.isOverlayRaised(), 20000);
    QVERIFY(bTimerStartedWithLoad);
    QCOMPARE(pLabel->movie()->state(), QMovie::Running);

    m_server.release();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // Finishing has to undo all of it: stop the timer, lower the overlay and halt the animation,
    // or the label would go on covering a loaded page.
    QVERIFY(!wrapper.isLoadingTimerActive());
    QVERIFY(!wrapper.isOverlayRaised());
    QCOMPARE(pLabel->movie()->state(), QMovie::NotRunning);
}

// The host is asked first and may replace the address and the type. Where it gives no type, the
// linktype key in the resulting address decides: 3 opens the browser, 2, 5 and 100 go to the host,
// 4 does nothing, and other numbers or no key load in the view. A numeric key is cut off before
// the address is used.
void TestWebViewWrapper::linkDecision_data()
{
    QTest::addColumn<QString>("link"); // path on the loopback server
    QTest::addColumn<int>("hostType"); // the host's answer, -1 for none
    QTest::addColumn<QString>("hostLink"); // the host's replacement address, "" for none
    QTest::addColumn<QString>("action"); // view, browser, host or nothing
    QTest::addColumn<QString>("target"); // path of the address acted on
    QTest::addColumn<int>("type"); // type handed to the host

    QTest::newRow("linktype=3 after a query: browser, key cut off") << "/target?a=1&linktype=3" << -1 << ""
                                                                    << "browser"
                                                                    << "/target?a=1" << 0;
    QTest::newRow("the key in any letter case") << "/target?a=1&LinkType=3" << -1 << ""
                                                << "browser"
                                                << "/target?a=1" << 0;
    QTest::newRow("linktype=3 alone: the question mark goes too") << "/target?linktype=3" << -1 << ""
                                                                  << "browser"
                                                                  << "/target" << 0;
    QTest::newRow("linktype=2: new link for the host") << "/target?linktype=2" << -1 << ""
                                                       << "host"
                                                       << "/target" << 2;
    QTest::newRow("linktype=5: new link for the host") << "/target?x=1&linktype=5" << -1 << ""
                                                       << "host"
                                                       << "/target?x=1" << 5;
    QTest::newRow("linktype=100: new link for the host") << "/target?linktype=100" << -1 << ""
                                                         << "host"
                                                         << "/target" << 100;
    QTest::newRow("linktype=4: nothing") << "/target?linktype=4" << -1 << ""
                                         << "nothing"
                                         << "" << 0;
    // Compare with the next row: a value that is no number leaves the key in the address, while 7
    // is a number without a special meaning and is cut off.
    QTest::newRow("linktype=abc: ordinary link, address kept") << "/target?linktype=abc" << -1 << ""
                                                               << "view"
                                                               << "/target?linktype=abc" << 0;
    QTest::newRow("linktype=7: followed inside, key cut off") << "/target?linktype=7" << -1 << ""
                                                              << "view"
                                                              << "/target" << 0;
    QTest::newRow("no key: followed inside") << "/target" << -1 << ""
                                             << "view"
                                             << "/target" << 0;
    // The key alone would open the browser, so the host's -2 must win over it.
    QTest::newRow("host answers -2: suppressed") << "/target?linktype=3" << -2 << ""
                                                 << "nothing"
                                                 << "" << 0;
    QTest::newRow("host answers 3 without a key: browser") << "/target" << 3 << ""
                                                           << "browser"
                                                           << "/target" << 0;
    // The host's type 2 wins over the 9 in its own address, yet the key is still cut:
    // /other?linktype=9 reaches the host as /other.
    QTest::newRow("host changes the address and answers 2") << "/target" << 2 << "/other?linktype=9"
                                                            << "host"
                                                            << "/other" << 2;
    QTest::newRow("host's address with its own key") << "/target" << -1 << "/other?linktype=3"
                                                     << "browser"
                                                     << "/other" << 0;
    // Holds only while no viewer lies in the program folder. pictureLinkGoesToTheOutsideViewer()
    // copies one there, so it has to run after this test.
    QTest::newRow("picture: only the outside viewer, absent here") << "/pic.png" << -1 << ""
                                                                   << "nothing"
                                                                   << "" << 0;
    // The suffix is looked for at the end of the whole address, so the query hides it and
    // linktype=3 decides.
    QTest::newRow("picture suffix with a query: ordinary link") << "/pic.png?linktype=3" << -1 << ""
                                                                << "browser"
                                                                << "/pic.png" << 0;
    QTest::newRow("upper-case .JPG is no picture") << "/pic.JPG" << -1 << ""
                                                   << "view"
                                                   << "/pic.JPG" << 0;
}

void TestWebViewWrapper::linkDecision()
{
    QFETCH(QString, link);
    QFETCH(int, hostType);
    QFETCH(QString, hostLink);
    QFETCH(QString, action);
    QFETCH(QString, target);
    QFETCH(int, type);

    LumWebViewWrapper wrapper;
    // Both parameters are references. For -1 and an empty link the lambda changes nothing, as if
    // no host had answered.
    connect(&wrapper, &LumWebViewWrapper::onQureyLinkType, this, [&](QUrl& url, int& linkType) {
        if (!hostLink.isEmpty())
            url = QUrl(m_server.url(hostLink));
        if (hostType != -1)
            linkType = hostType;
    });
    QSignalSpy newLinks(&wrapper, &LumWebViewWrapper::onNewLink);
    showAndLoad(wrapper, m_server.url(QStringLiteral("/ok")));
    // The spy and the request count start after /ok has loaded, so they see only what the click
    // causes.
    QSignalSpy started(wrapper.webView(), &QWebView::loadStarted);
    const int nRequests = m_server.requests().size();

    click(wrapper, QUrl(m_server.url(link)));
    const QUrl targetUrl(m_server.url(target));
    if (action == QLatin1String("view")) {
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requests().size(), nRequests + 1, 20000);
        QCOMPARE(m_server.requests().last().path, target.toUtf8());
        // Following a link has to look like normal browsing to the server: the page that held the
        // link is sent as the referrer.
        QCOMPARE(m_server.requests().last().headers.value("referer"), m_server.url(QStringLiteral("/ok")).toUtf8());
        QTRY_COMPARE_WITH_TIMEOUT(wrapper.webView()->url(), targetUrl, 20000);
    } else {
        // Lets a load that was wrongly queued begin, so that the zero count means something.
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 0);
    }
    QCOMPARE(m_opened.urls(), action == QLatin1String("browser") ? QList<QUrl> { targetUrl } : QList<QUrl>());
    QCOMPARE(newLinks.count(), action == QLatin1String("host") ? 1 : 0);
    if (action == QLatin1String("host")) {
        QCOMPARE(newLinks.first().at(0).toUrl(), targetUrl);
        QCOMPARE(newLinks.first().at(1).toInt(), type);
    }
    // No decision may push the panel into an error state.
    QCOMPARE(wrapper.loadState(), LumWeb::LoadState::Requested);
}

void TestWebViewWrapper::pageLinkClickReachesTheDecision()
{
    LumWebViewWrapper wrapper;
    QList<QUrl> queried;
    connect(&wrapper, &LumWebViewWrapper::onQureyLinkType, this,
        [&](QUrl& url, int& /*linkType*/) { queried.append(url); });
    showAndLoad(wrapper, m_server.url(QStringLiteral("/ok")));
    const QUrl link(m_server.url(QStringLiteral("/target?linktype=3")));
    // The page's own script clicks the link: asked about, but it goes nowhere.
    QWebFrame* pFrame = wrapper.webView()->page()->mainFrame();
    // The script runs synchronously, so the query has already been recorded when this returns. The
    // host sees the full address, with its key still in place.
    pFrame->evaluateJavaScript(QStringLiteral("document.getElementById('link').click()"));
    QCOMPARE(queried, QList<QUrl> { link });
    QVERIFY(m_opened.urls().isEmpty());
    // The user clicks it.
    const QPoint at = pFrame->findFirstElement(QStringLiteral("#link")).geometry().center();
    // The page is not scrolled, so the element's position in the document is also its position in
    // the view.
    QTest::mouseClick(wrapper.webView(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(queried, QList<QUrl>({ link, link }));
    QCOMPARE(m_opened.urls(), QList<QUrl> { QUrl(m_server.url(QStringLiteral("/target"))) });
    // The link opened outside, so the view must still show the page it was on.
    QCOMPARE(wrapper.webView()->url(), QUrl(m_server.url(QStringLiteral("/ok"))));
}

void TestWebViewWrapper::pictureLinkGoesToTheOutsideViewer()
{
    const QString strRecord = m_tempDir.filePath(QStringLiteral("viewer.txt"));
    // Set before the viewer is started, so that its process inherits the path it writes to.
    qputenv("TESSALY_IMAGE_VIEWER_RECORD", QFile::encodeName(strRecord));
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_IMAGE_VIEWER), programFile(QStringLiteral(TESSALY_IMAGE_VIEWER_NAME))));
    LumWebViewWrapper wrapper;
    showAndLoad(wrapper, m_server.url(QStringLiteral("/ok")));
    QSignalSpy started(wrapper.webView(), &QWebView::loadStarted);
    click(wrapper, QUrl(m_server.url(QStringLiteral("/pic.png"))));
    click(wrapper, QUrl(m_server.url(QStringLiteral("/pic.gif"))));
    QFile record(strRecord);
    // Read without waiting, so the viewer must have written its lines by the time click() returns.
    QVERIFY(record.open(QIODevice::ReadOnly));
    // One line per picture in the order of the clicks: each click starts the viewer afresh and
    // adds to the record.
    QCOMPARE(QString::fromUtf8(record.readAll()),
        m_server.url(QStringLiteral("/pic.png\n")) + m_server.url(QStringLiteral("/pic.gif\n")));
    QCOMPARE(started.count(), 0);
    QVERIFY(m_opened.urls().isEmpty());
}

void TestWebViewWrapper::ordinaryLinkOnTheErrorPageOpensTheBrowser()
{
    LumWebViewWrapper wrapper;
    QVERIFY(wrapper.setErrorPage(programFile(QStringLiteral("404.html"))));
    showAndFail(wrapper, m_server.url(QStringLiteral("/missing")), 404);
    QCOMPARE(wrapper.loadState(), LumWeb::LoadState::ErrorPageFinal);
    click(wrapper, QUrl(m_server.url(QStringLiteral("/target"))));
    // The same address without a key is followed inside on a normal page, as linkDecision()
    // checks. From the error page it must go to the browser instead.
    QCOMPARE(m_opened.urls(), QList<QUrl> { QUrl(m_server.url(QStringLiteral("/target"))) });
}

TESSALY_STAGED_TEST_MAIN(TestWebViewWrapper)
#include "tst_webviewwrapper.moc"

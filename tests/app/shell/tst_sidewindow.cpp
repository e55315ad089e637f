// The side web window: the home page, the answers to clicked links, which
// links leave for the desktop (the user's clicks on web and mail addresses
// only), nothing shown from outside the site, closing while the page loads,
// the local error page; its title bar (painting, close, dragging the main
// window within the work area) and the tab that opens it. The community site
// is a loopback server here.
#include "LoopbackHttpServer.h"
#include "LumInnerWebView.h"
#include "LumWebPage.h"
#include "LumWebView.h"
#include "LumWebViewWrapper.h"
#include "ModalBoxCatcher.h"
#include "OpenedLinks.h"
#include "TestMain.h"
#include "UsageTraceRecorder.h"
#include "VelRightWebWindow.h"
#include "VelRightWindowTitle.h"
#include "VelSMCartoonWindow.h"
#include "VelSMMainWindow.h"
#include "ZClickLabel.h"
#include "ZCustomButton.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

// Lets dragLimits_data keep a whole list of drag targets in one column. The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

// The usual place where the title bar is pressed. It lies well left of the close button, so a left
// press here starts a drag, and moveMouse measures its movement from it.
const QPoint kGrip(10, 10);

// A frameless stand-in for the main window with the side window open: 1004
// wide, the side window in its right column.
struct Window
{
    // The side window is a child of the member window, which deletes it. Its geometry ends at x
    // 1003 and y 558, leaving a border inside the 1004 x 561 frame. The window is placed at (100,
    // 100) before it is shown, the starting point the drag tests count from.
    Window()
    {
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.resize(1004, 561);
        pSide = new VelRightWebWindow(&window);
        pSide->setGeometry(793, 1, 210, 557);
        pTitle = pSide->titleBar();
        window.move(100, 100);
        window.show();
    }

    // Sends a move straight to the title bar, with delta counted from kGrip and a matching global
    // position. After a press at kGrip, delta is the step the window is asked to make. sendEvent
    // delivers at once, so the new position can be read right after the call.
    void moveMouse(const QPoint& delta, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(QEvent::MouseMove, kGrip + delta, pTitle->mapToGlobal(kGrip + delta), Qt::NoButton, buttons,
            Qt::NoModifier);
        QApplication::sendEvent(pTitle, &event);
    }

    QWidget window;
    VelRightWebWindow* pSide = nullptr;
    VelRightWindowTitle* pTitle = nullptr;
};

} // namespace

class TestSideWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void homePageOnFirstOpening();
    void linkTypes_data();
    void linkTypes();
    void outgoingLinks_data();
    void outgoingLinks();
    void keptToTheSite_data();
    void keptToTheSite();
    void closedWhileLoading();
    void errorPage();
    void titleBar();
    void dragLimits_data();
    void dragLimits();
    void pressesThatDoNotDrag_data();
    void pressesThatDoNotDrag();
    void closeButtonInTheMainWindow();
    void tab();

private:
    // The home page the next side window shows: strBody, then a marker that
    // waitForHome waits for.
    void serveHome(const QString& strBody);
    void waitForHome(Window& window);

    // One server serves all the tests and its request counts carry on from one to the next, so
    // tests compare against a count taken beforehand, not against fixed numbers.
    LoopbackHttpServer* m_pServer = nullptr;
};

// The server must be listening before its address is handed out, and the variable must be set
// before any test builds a side window.
void TestSideWindow::initTestCase()
{
    m_pServer = new LoopbackHttpServer;
    QVERIFY(m_pServer->listen());
    m_pServer->setPage("/xgtool.aspx", 200, "<html><body>xgtool</body></html>");
    qputenv("TESSALY_COMMUNITY_URL", m_pServer->url(QString()).toUtf8());
}

void TestSideWindow::cleanupTestCase()
{
    delete m_pServer;
}

// Tests replace the home page on the shared server and leave usage records behind; both are put
// back here so that no test depends on the one before it.
void TestSideWindow::init()
{
    UsageTraceRecorder::clear();
    m_pServer->setPage("/xgtool.aspx", 200, "<html><body>xgtool</body></html>");
}

// The marker comes after strBody, so once it is found in the page, the elements of strBody are
// there as well. Call this before the window is created, or it may load the earlier page.
void TestSideWindow::serveHome(const QString& strBody)
{
    m_pServer->setPage("/xgtool.aspx", 200,
        (QStringLiteral("<html><body>") + strBody + QStringLiteral("<i id=\"ready\"></i></body></html>")).toUtf8());
}

// Waits for the marker element itself, not for a load signal that might have been sent before
// anyone listened. It works only for pages from serveHome; the plain page set in init has no
// marker.
void TestSideWindow::waitForHome(Window& window)
{
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    QWebFrame* pFrame = window.pSide->webViewWrapper()->webView()->page()->mainFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!pFrame->findFirstElement(QStringLiteral("#ready")).isNull(), 20000);
}

void TestSideWindow::homePageOnFirstOpening()
{
    VelSMMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(VelRightWebWindow::homePageUrl(), m_pServer->url(QString()) + QStringLiteral("/xgtool.aspx"));
    // Nothing is asked for while the side window stays closed.
    const int nBefore = m_pServer->requestCount("/xgtool.aspx");
    // The side window and its web view exist from the start, but stay idle until slotRightClicked
    // opens them. Only then may the request count rise, and by exactly one.
    LumWebViewWrapper* pWrapper = window.rightWebWindow()->webViewWrapper();
    QCOMPARE(pWrapper->loadState(), LumWeb::LoadState::Idle);
    window.slotRightClicked();
    QTRY_COMPARE(m_pServer->requestCount("/xgtool.aspx"), nBefore + 1);
    QTRY_COMPARE(pWrapper->webView()->url(), QUrl(VelRightWebWindow::homePageUrl()));
    // The whole list is compared, so a second record of the same opening would fail as well.
    QCOMPARE(UsageTraceRecorder::manualEvents(), QStringList({ QStringLiteral("Tessakit/点击了解Velora|显示|") }));
}

// Type -2 goes with the link the side window reloads itself, type 3 with links left to the
// browser. The rows show that the home address has to match exactly: another letter case, a
// trailing slash or a query is enough to make it 3.
void TestSideWindow::linkTypes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("linkType");
    QTest::newRow("the home page exactly: reloaded in the side window") << QStringLiteral("/xgtool.aspx") << -2;
    QTest::newRow("another page of the site: the browser") << QStringLiteral("/bbstopic.aspx?Tid=617") << 3;
    QTest::newRow("the home path in other letter case") << QStringLiteral("/XGTool.aspx") << 3;
    QTest::newRow("the home page with a trailing slash") << QStringLiteral("/xgtool.aspx/") << 3;
    QTest::newRow("the home page with a query") << QStringLiteral("/xgtool.aspx?a=1") << 3;
}

void TestSideWindow::linkTypes()
{
    QFETCH(QString, path);
    QFETCH(int, linkType);
    VelSMMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.slotShowRightWindow();
    LumWebViewWrapper* pWrapper = window.rightWebWindow()->webViewWrapper();
    // The first load has to be under way before the spy is made, so that the spy counts only loads
    // started by the link query.
    QTRY_COMPARE(pWrapper->webView()->url(), QUrl(VelRightWebWindow::homePageUrl()));
    const int nHomeRequests = m_pServer->requestCount("/xgtool.aspx");
    QSignalSpy loads(pWrapper->webView(), &QWebView::loadStarted);

    const QString strLink = m_pServer->url(QString()) + path;
    QUrl url(strLink);
    // Starts at a value no row expects, so the check fails if nothing answers. The signal passes
    // both arguments by reference: the answer comes back in nType, while url must come back
    // unchanged.
    int nType = -1;
    emit pWrapper->onQureyLinkType(url, nType);
    QCOMPARE(nType, linkType);
    QCOMPARE(url, QUrl(strLink));
    QCOMPARE(UsageTraceRecorder::manualEvents(),
        QStringList({ QStringLiteral("Tessakit/点击外部链接|") + strLink + QStringLiteral("|") }));
    // For the home page the query itself starts the reload, so the spy already holds one load on
    // return; the server's count follows later and is waited for. For other links the side window
    // must not load anything.
    if (linkType == -2) {
        QCOMPARE(loads.count(), 1);
        QTRY_COMPARE(m_pServer->requestCount("/xgtool.aspx"), nHomeRequests + 1);
        QCOMPARE(pWrapper->loadState(), LumWeb::LoadState::Requested);
    } else {
        QCOMPARE(loads.count(), 0);
    }
}

void TestSideWindow::outgoingLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("userClick"); // false: the page's script clicks it
    QTest::addColumn<bool>("leaves"); // handed to the desktop's opener

    const QString strElsewhere = QStringLiteral("https://elsewhere.example/a?b=1");
    const QStringList leaving { QStringLiteral("http://elsewhere.example/"), strElsewhere,
        QStringLiteral("mailto:help@elsewhere.example?subject=x") };
    // None of these may leave, not even on a user's click. The last one has the same scheme as a
    // link that does leave, but a query of 100000 characters, so it is its length that keeps it
    // in.
    const QStringList staying { QStringLiteral("ftp://elsewhere.example/f"), QStringLiteral("file:///etc/passwd"),
        QStringLiteral("foo:bar"), QStringLiteral("ssh://elsewhere.example"),
        QStringLiteral("smb://elsewhere.example/share"), QStringLiteral("apt:gimp"),
        QStringLiteral("data:text/html,<b>x</b>"), QStringLiteral("view-source:http://elsewhere.example/"),
        QStringLiteral("tel:+8612345678"), QStringLiteral("sms:+8612345678"),
        QStringLiteral("irc://elsewhere.example/c"), QStringLiteral("news:comp.lang.c"),
        QStringLiteral("telnet://elsewhere.example"), QStringLiteral("vnc://elsewhere.example"),
        QStringLiteral("rdp://elsewhere.example"), QStringLiteral("sftp://elsewhere.example/"),
        QStringLiteral("nfs://elsewhere.example/x"), QStringLiteral("magnet:?xt=urn:btih:0"),
        QStringLiteral("steam://run/1"), QStringLiteral("ms-settings:"), QStringLiteral("about:plugins"),
        QStringLiteral("ldap://elsewhere.example"),
        QStringLiteral("https://elsewhere.example/?") + QString(100000, QLatin1Char('q')) };
    // Each link is tried twice, by a user's click and by script, which gives 52 rows for the 26
    // links. The leaving links have userClick as their expected result: the same address that
    // opens on a click must stay when the page's script clicks it.
    for (bool bUserClick : { true, false }) {
        const char* pszWho = bUserClick ? "user" : "script";
        for (const QString& strLink : leaving)
            QTest::addRow("%s: %s", pszWho, qPrintable(strLink)) << strLink << bUserClick << bUserClick;
        // Only the first 40 characters go into the row name, which keeps the very long link from
        // flooding the test output.
        for (const QString& strLink : staying)
            QTest::addRow("%s: %s", pszWho, qPrintable(strLink.left(40))) << strLink << bUserClick << false;
    }
}

void TestSideWindow::outgoingLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, userClick);
    QFETCH(bool, leaves);
    const OpenedLinks opened;
    ModalBoxCatcher boxes;

    // The link is escaped because it stands inside a quoted attribute, and one of them contains
    // "<b>". The fixed block size gives the mouse a target whose centre lies on the link however
    // short its text is.
    serveHome(QStringLiteral("<a id=\"link\" style=\"display:block;width:150px;height:60px\" href=\"%1\">链接</a>")
                  .arg(link.toHtmlEscaped()));
    Window window;
    waitForHome(window);
    LumWebViewWrapper* pWrapper = window.pSide->webViewWrapper();
    QWebFrame* pFrame = pWrapper->webView()->page()->mainFrame();
    const QWebElement anchor = pFrame->findFirstElement(QStringLiteral("#link"));
    QVERIFY(!anchor.isNull());
    // The element's geometry is used directly as a position in the view, which holds because the
    // short page is not scrolled.
    if (userClick)
        QTest::mouseClick(pWrapper->webView(), Qt::LeftButton, Qt::NoModifier, anchor.geometry().center());
    else
        pFrame->evaluateJavaScript(QStringLiteral("document.getElementById('link').click()"));
    // Lets work queued by the click run first; otherwise a link opened a moment later would be
    // missed and the "stays" rows would pass too early.
    QCoreApplication::processEvents();

    // A link that leaves must be opened exactly once and arrive unchanged; for the others the list
    // must be empty.
    QCOMPARE(opened.urls(), leaves ? QList<QUrl> { QUrl(link) } : QList<QUrl>());
    // Refused without a word, and the side window keeps its page.
    QCOMPARE(boxes.boxes().size(), 0);
    QCOMPARE(pWrapper->webView()->url(), QUrl(VelRightWebWindow::homePageUrl()));
}

void TestSideWindow::keptToTheSite_data()
{
    QTest::addColumn<QString>("script"); // %1: a page of another site
    QTest::addColumn<bool>("popup"); // the attempt is made in a pop-up window

    QTest::newRow("the page goes elsewhere") << QStringLiteral("location.href = '%1'") << false;
    QTest::newRow("a frame of another site")
        << QStringLiteral("var f = document.createElement('iframe'); f.src = '%1'; document.body.appendChild(f)")
        << false;
    QTest::newRow("a data page") << QStringLiteral("location.href = 'data:text/html,<b>%1</b>'") << false;
    QTest::newRow("a pop-up of another site") << QStringLiteral("window.open('%1')") << true;
}

// A second server with its own address plays the other site. Its request list is the real proof:
// an attempt must be stopped before anything is asked of that server, not merely hidden
// afterwards.
void TestSideWindow::keptToTheSite()
{
    QFETCH(QString, script);
    QFETCH(bool, popup);
    LoopbackHttpServer elsewhere;
    QVERIFY(elsewhere.listen());
    elsewhere.setPage("/page", 200, "<html><body><script>navigator.plugins.length</script></body></html>");
    const QString strElsewhere = elsewhere.url(QStringLiteral("/page"));

    serveHome(QStringLiteral("home"));
    Window window;
    waitForHome(window);
    LumWebView* pView = window.pSide->webViewWrapper()->webView();
    // Connected before the script runs, so that a refusal during the script is counted too.
    QSignalSpy refused(pView->lumPage(), &LumWebPage::sigNavigationRefused);
    pView->page()->mainFrame()->evaluateJavaScript(script.arg(strElsewhere));
    // Here the navigation belongs to the pop-up's own view, so the check looks at that view, found
    // as a child of the opener, instead of the opener's refusal count. It must end up hidden and
    // with no address.
    if (popup) {
        const QList<LumInnerWebView*> popups = pView->findChildren<LumInnerWebView*>();
        QCOMPARE(popups.size(), 1);
        // Kept to the site like its opener: with nothing to show it closes.
        QTRY_VERIFY_WITH_TIMEOUT(!popups.first()->isVisible(), 20000);
        QCOMPARE(popups.first()->url(), QUrl());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 20000);
    }
    // Checked only after the refusal or the closing has been seen, when a request let through
    // would have had time to arrive.
    QCOMPARE(elsewhere.requests().size(), 0);
    QCOMPARE(pView->url(), QUrl(VelRightWebWindow::homePageUrl()));

    // A page of the site itself is shown.
    m_pServer->setPage("/other.aspx", 200, "<html><head><title>站内</title></head></html>");
    pView->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("location.href = '%1'").arg(m_pServer->url(QStringLiteral("/other.aspx"))));
    // Shows that the page can still navigate after a refusal and that the limit is on other sites,
    // not on leaving the home page.
    QTRY_COMPARE_WITH_TIMEOUT(pView->title(), QStringLiteral("站内"), 20000);
}

// The window is on the heap so that it can be deleted at a chosen moment: after the request has
// reached the server, but while the held answer is still outstanding. The test passes if the
// deletion goes through without a crash.
void TestSideWindow::closedWhileLoading()
{
    m_pServer->hold("/xgtool.aspx");
    auto* pWindow = new VelSMMainWindow;
    pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(pWindow));
    const int nBefore = m_pServer->requestCount("/xgtool.aspx");
    pWindow->slotShowRightWindow();
    QTRY_COMPARE(m_pServer->requestCount("/xgtool.aspx"), nBefore + 1);
    QCOMPARE(pWindow->rightWebWindow()->webViewWrapper()->loadState(), LumWeb::LoadState::Requested);
    // The page is still loading when the program closes.
    delete pWindow;
    // The server is shared, so the hold must be lifted or the tests that follow would wait for
    // their home page in vain.
    m_pServer->release();
}

void TestSideWindow::errorPage()
{
    // The page the build puts beside the program, here beside this staged test.
    const QString strPage = QCoreApplication::applicationDirPath() + QStringLiteral("/page/tsxb.html");
    QCOMPARE(VelRightWebWindow::errorPagePath(), QDir::toNativeSeparators(strPage));
    QVERIFY(QDir().mkpath(QCoreApplication::applicationDirPath() + QStringLiteral("/page")));
    // QFile::copy refuses an existing target, so this needs a folder without the page from an
    // earlier run.
    QVERIFY(QFile::copy(QStringLiteral(TESSALY_PROGRAM_DIR "/page/tsxb.html"), strPage));

    // A community site without the tool page.
    qputenv("TESSALY_COMMUNITY_URL", m_pServer->url(QStringLiteral("/gone")).toUtf8());
    // The variable points to the missing page only while this window is built. The test relies on
    // the window taking its address at that time; putting the variable back at once keeps the
    // later tests on the normal site.
    VelSMMainWindow window;
    qputenv("TESSALY_COMMUNITY_URL", m_pServer->url(QString()).toUtf8());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.slotShowRightWindow();
    LumWebViewWrapper* pWrapper = window.rightWebWindow()->webViewWrapper();
    QTRY_COMPARE(pWrapper->webView()->url(), QUrl::fromLocalFile(strPage));
    QWebFrame* pFrame = pWrapper->webView()->page()->mainFrame();
    // The address changes before the text is complete, hence the wait. The 404 comes from the
    // server's answer to the missing page, so it shows that the actual error code reaches the
    // local page.
    QTRY_VERIFY(pFrame->toPlainText().contains(QStringLiteral("错误代码：404")));
    QVERIFY(pFrame->toPlainText().contains(QStringLiteral("页面加载失败")));
    // Its button is the web panel's retry link.
    QCOMPARE(pFrame->findFirstElement(QStringLiteral("a")).attribute(QStringLiteral("href")),
        LumWebViewWrapper::retryAddress());
}

void TestSideWindow::titleBar()
{
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.window));
    VelRightWindowTitle* pTitle = window.pTitle;
    QCOMPARE(pTitle->geometry(), QRect(0, 0, 210, 32));
    // The title bar and the web view fill the side window without a gap: 32 + 525 = 557, its full
    // height.
    QCOMPARE(window.pSide->webViewWrapper()->geometry(), QRect(0, 32, 210, 525));
    QCOMPARE(pTitle->closeButton()->size(), QSize(16, 16));
    // right() is the last column inside the rectangle, so this is 205: columns 206 to 209 stay
    // free, and the 16 wide button starts at 190.
    QCOMPARE(pTitle->closeButton()->geometry().right(), 210 - 4 - 1);
    QCOMPARE(pTitle->closeButton()->toolTip(), QString());
    QCOMPARE(pTitle->closeButton()->focusPolicy(), Qt::NoFocus);

    // The title bars' ground: the picture in every column, a line along the bottom.
    const QImage column(QStringLiteral(":/Image/Image/顶部条-背景.png"));
    const QImage image = pTitle->grab().toImage();
    // The first, a middle and the last column of the 210 wide bar. Each is compared with column 0
    // of the picture, so a picture drawn only once at the left would fail; row 31 is the bar's
    // last and holds the line instead.
    for (int x : { 0, 100, 209 }) {
        QCOMPARE(image.pixelColor(x, 31), QColor(QStringLiteral("#BECAD9")));
        for (int y : { 0, 15, 30 })
            QCOMPARE(image.pixelColor(x, y), QColor(column.pixel(0, y)));
    }

    // The title bar's button only has to make the side window announce the close; hiding is
    // checked with the real main window in closeButtonInTheMainWindow.
    QSignalSpy closes(window.pSide, &VelRightWebWindow::sigClose);
    QTest::mouseClick(pTitle->closeButton(), Qt::LeftButton);
    QCOMPARE(closes.count(), 1);
    QSignalSpy doubleClicks(pTitle, &VelRightWindowTitle::signalDblClick);
    QTest::mouseDClick(pTitle, Qt::LeftButton, Qt::NoModifier, kGrip);
    QCOMPARE(doubleClicks.count(), 1);
}

void TestSideWindow::dragLimits_data()
{
    // The window is 1004 wide and starts at (100, 100); the offscreen screen's
    // available area is (0, 0, 800 x 600), its bottom row 599.
    QTest::addColumn<QList<QPoint>>("targets");
    QTest::addColumn<QPoint>("expected");
    // Targets are window positions. 578 is 599 - 21 and is accepted, 579 is 599 - 20 and is not.
    // To the left, half of 1004 is 502, so -501 passes and -502 is refused. A refused target
    // leaves the window where it was.
    QTest::newRow("down to 21 above the bottom row") << QList<QPoint>({ { 100, 578 } }) << QPoint(100, 578);
    QTest::newRow("down to 20 above: refused") << QList<QPoint>({ { 100, 579 } }) << QPoint(100, 100);
    QTest::newRow("left, less than half past the edge") << QList<QPoint>({ { -501, 100 } }) << QPoint(-501, 100);
    QTest::newRow("left, half past the edge: refused") << QList<QPoint>({ { -502, 100 } }) << QPoint(100, 100);
    QTest::newRow("up and right without limit") << QList<QPoint>({ { 3000, -3000 } }) << QPoint(3000, -3000);
    QTest::newRow("a refused step keeps the last accepted place")
        << QList<QPoint>({ { 100, 560 }, { 100, 590 } }) << QPoint(100, 560);
}

void TestSideWindow::dragLimits()
{
    QFETCH(QList<QPoint>, targets);
    QFETCH(QPoint, expected);
    // The limits in the data rows are worked out for this screen; on another one they would fail
    // with misleading numbers, so it is checked first.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
    Window window;
    QTest::mousePress(window.pTitle, Qt::LeftButton, Qt::NoModifier, kGrip);
    QCOMPARE(window.pTitle->cursor().shape(), Qt::ClosedHandCursor);
    // The step is counted from where the window is now, as the title bar moves along with it. In
    // the last row the first step is (0, 460), to y 560; the next asks for (0, 30) more and is
    // refused, so 560 stays.
    for (const QPoint& target : targets)
        window.moveMouse(target - window.window.pos());
    // The whole window moves; the side window keeps its place in it.
    QCOMPARE(window.window.pos(), expected);
    QCOMPARE(window.pSide->pos(), QPoint(793, 1));
    QTest::mouseRelease(window.pTitle, Qt::LeftButton, Qt::NoModifier, kGrip);
    QCOMPARE(window.pTitle->cursor().shape(), Qt::OpenHandCursor);
    // The move still claims a held left button, so it is the release alone that must have ended
    // the drag.
    window.moveMouse(QPoint(30, 30));
    QCOMPARE(window.window.pos(), expected);
}

void TestSideWindow::pressesThatDoNotDrag_data()
{
    QTest::addColumn<int>("pressButton");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("heldButtons");
    QTest::newRow("right button") << int(Qt::RightButton) << 10 << int(Qt::RightButton);
    // This x is 194, within the button's columns, but the press is sent to the title bar itself.
    // The bar must therefore refuse by position and cannot count on the button to take the event.
    QTest::newRow("on the close-button strip") << int(Qt::LeftButton) << 210 - 16 << int(Qt::LeftButton);
    // The press alone would start a drag; it is the second button in the move that must keep the
    // window in place.
    QTest::newRow("both buttons held while moving")
        << int(Qt::LeftButton) << 10 << int(Qt::LeftButton | Qt::RightButton);
}

void TestSideWindow::pressesThatDoNotDrag()
{
    QFETCH(int, pressButton);
    QFETCH(int, pressX);
    QFETCH(int, heldButtons);
    Window window;
    QTest::mousePress(window.pTitle, Qt::MouseButton(pressButton), Qt::NoModifier, QPoint(pressX, 10));
    window.moveMouse(QPoint(30, 30), Qt::MouseButtons(heldButtons));
    QCOMPARE(window.window.pos(), QPoint(100, 100));

    // Left of the close button (which covers x 190 to 205) a drag starts.
    QTest::mousePress(window.pTitle, Qt::LeftButton, Qt::NoModifier, QPoint(189, 10));
    // From the press at (189, 10) to (194, 15) is a step of (5, 5), so the window goes from (100,
    // 100) to (105, 105). It also shows that the ignored press before it does not block a later
    // drag.
    QMouseEvent move(QEvent::MouseMove, QPoint(189 + 5, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.pTitle, &move);
    QCOMPARE(window.window.pos(), QPoint(105, 105));
}

void TestSideWindow::closeButtonInTheMainWindow()
{
    VelSMMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken before the side window opens, to check that opening and closing it leaves the main
    // window at its old width.
    const int nWidth = window.width();
    window.slotRightClicked();
    QVERIFY(window.rightWebWindow()->isVisible());
    // Opening through slotRightClicked leaves a usage record. It is cleared so that the empty list
    // expected below speaks for the closing alone.
    UsageTraceRecorder::clear();

    // The side window's own close button hides it and brings the tab back, unrecorded.
    QTest::mouseClick(window.rightWebWindow()->titleBar()->closeButton(), Qt::LeftButton);
    QVERIFY(window.rightWebWindow()->isHidden());
    QVERIFY(window.cartoonWindow()->isVisible());
    QCOMPARE(window.width(), nWidth);
    QCOMPARE(UsageTraceRecorder::manualEvents(), QStringList());

    // Dragging its title bar moves the main window and the tab with it.
    window.slotShowRightWindow();
    const QPoint start = window.pos();
    VelRightWindowTitle* pTitle = window.rightWebWindow()->titleBar();
    QTest::mousePress(pTitle, Qt::LeftButton, Qt::NoModifier, kGrip);
    QMouseEvent move(QEvent::MouseMove, kGrip + QPoint(-40, 25), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTitle, &move);
    QCOMPARE(window.pos(), start + QPoint(-40, 25));
    // The tab sits at the main window's right edge, 100 below its top, and may follow a little
    // after the window, hence the wait.
    QTRY_COMPARE(window.cartoonWindow()->pos(), QPoint(window.x() + window.width(), window.y() + 100));
}

void TestSideWindow::tab()
{
    VelSMCartoonWindow tab;
    // The picture's own size, so the label shows it unscaled and the two images can be compared
    // pixel by pixel.
    tab.setFixedSize(42, 120);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QCOMPARE(tab.cursor().shape(), Qt::PointingHandCursor);
    ZClickLabel* pLabel = tab.pictureLabel();
    QCOMPARE(pLabel->geometry(), QRect(0, 0, 42, 120));
    const QImage picture(QStringLiteral(":/Image/Image/28.png"));
    QCOMPARE(picture.size(), QSize(42, 120));
    const QImage shown = pLabel->pixmap(Qt::ReturnByValue).toImage();
    // Images in different formats never compare equal, so the file's picture is first converted to
    // the format the label's pixmap gives.
    QCOMPARE(shown, picture.convertToFormat(shown.format()));
    // Solid where it touches the window, see-through beside its rounded corners.
    QCOMPARE(picture.pixelColor(0, 60).alpha(), 255);
    // x 41 is the last of the 42 columns, so this point lies in the outer top corner.
    QCOMPARE(picture.pixelColor(41, 1).alpha(), 0);

    QSignalSpy clicks(&tab, &VelSMCartoonWindow::clicked);
    // The click goes to the label, which covers the whole tab, and has to come out as exactly one
    // clicked signal of the tab.
    QTest::mouseClick(pLabel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
    QCOMPARE(clicks.count(), 1);
}

TESSALY_STAGED_TEST_MAIN(TestSideWindow)
#include "tst_sidewindow.moc"

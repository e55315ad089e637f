/*
 * Runs scripts in a real web panel and checks the windows and dialogs they cause. The pages come
 * from one loopback server, started once and shared by all tests, while each test builds its own
 * wrapper. A test first loads the home page through showHome(), then calls runScript() and looks
 * at the script's result, the wrapper's signals or the LumInnerWebView children that appeared.
 * Script dialogs block the script until they are answered, so the object that answers or records
 * them must exist before the script runs.
 */
#include "LoopbackHttpServer.h"
#include "LumInnerWebView.h"
#include "LumWebView.h"
#include "LumWebViewWrapper.h"
#include "ModalBoxCatcher.h"
#include "OpenedLinks.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>

// Answers the next script dialog as a user would: a message box by clicking
// the button with the given text (or its close button when the text is
// empty), an input dialog by entering text and accepting, or by cancelling.
class DialogAnswerer : public QObject
{
    Q_OBJECT
public:
    // Set strButton, strInput and bAccept before running the script; they are read when the dialog
    // is already up. The seen fields are filled from the dialog for the test to compare
    // afterwards.
    QString strButton;
    QString strInput;
    bool bAccept = true;
    QString strSeenTitle;
    QString strSeenLabel;
    QStringList seenButtons;
    // Filled for input dialogs only; for a message box it keeps its initial value.
    Qt::TextFormat seenFormat = Qt::AutoText;

    // A filter on the application sees the events of all widgets, so the dialog is found without
    // the test holding a pointer to it.
    DialogAnswerer() { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // By the time of the Show event the title, text and buttons are set, so they can be read
        // here.
        if (event->type() != QEvent::Show)
            return false;
        if (auto* pBox = qobject_cast<QMessageBox*>(watched)) {
            strSeenTitle = pBox->windowTitle();
            for (QAbstractButton* pButton : pBox->buttons())
                seenButtons.append(pButton->text());
            // The click waits for the next turn of the event loop, which is the dialog's own modal
            // loop, since answering inside the Show event would come before the dialog is waiting.
            // With pBox as context, the timer is dropped if the box is destroyed first.
            QTimer::singleShot(0, pBox, [this, pBox]() {
                for (QAbstractButton* pButton : pBox->buttons()) {
                    if (!strButton.isEmpty() && pButton->text() == strButton)
                        return pButton->click();
                }
                // Reached when strButton is empty or matches no button, so a wrong button text
                // ends as a closed box instead of a hanging test.
                pBox->close();
            });
        } else if (auto* pDialog = qobject_cast<QInputDialog*>(watched)) {
            strSeenTitle = pDialog->windowTitle();
            strSeenLabel = pDialog->labelText();
            seenButtons = QStringList { pDialog->okButtonText(), pDialog->cancelButtonText() };
            // Takes the first label among the dialog's children, the one showing the prompt, to
            // learn whether its text could be read as markup.
            if (auto* pLabel = pDialog->findChild<QLabel*>())
                seenFormat = pLabel->textFormat();
            QTimer::singleShot(0, pDialog, [this, pDialog]() {
                pDialog->setTextValue(strInput);
                // The text is set in both cases, so a cancelled prompt has to return null even
                // though text was entered.
                bAccept ? pDialog->accept() : pDialog->reject();
            });
        }
        // The event is never swallowed; the dialog must still be shown normally.
        return false;
    }
};

// The page's script windows and dialogs: which kind of pop-up the host's
// answer gives, where a pop-up goes, which of its links leave for the
// desktop, and the Chinese script dialogs.
class TestWebViewPopups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowOpen_data();
    void windowOpen();
    void popupIsCentredOnTheScreen();
    void popupLinks_data();
    void popupLinks();
    void scriptClosingThePanelIsRelayed();
    void alertShowsTheMessage();
    void confirm_data();
    void confirm();
    void prompt_data();
    void prompt();

private:
    QVariant runScript(LumWebViewWrapper& wrapper, const QString& strScript);
    void showHome(LumWebViewWrapper& wrapper);

    LoopbackHttpServer m_server;
};

// Qt Test calls this once before the tests. If listening fails, none of them run, because they all
// load their pages from this server.
void TestWebViewPopups::initTestCase()
{
    QVERIFY(m_server.listen());
    m_server.setPage("/home", 200, "<html><body>home</body></html>");
    m_server.setPage("/popup", 200, QStringLiteral("<html><head><title>弹出页</title></head></html>").toUtf8());
}

// Brings the wrapper to a known state: shown, with the home page loaded. The spy is connected
// before loadUrl() so that the finish signal cannot be missed, and the wait ends only when exactly
// one load has finished.
void TestWebViewPopups::showHome(LumWebViewWrapper& wrapper)
{
    QSignalSpy finished(&wrapper, &LumWebViewWrapper::signalLoadFinished);
    wrapper.resize(400, 300);
    wrapper.show();
    wrapper.loadUrl(m_server.url(QStringLiteral("/home")), {});
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
}

// Runs synchronously: the call returns when the script has ended, including any dialog it opened,
// so the result and the answers can be checked on the next line.
QVariant TestWebViewPopups::runScript(LumWebViewWrapper& wrapper, const QString& strScript)
{
    return wrapper.webView()->page()->mainFrame()->evaluateJavaScript(strScript);
}

void TestWebViewPopups::windowOpen_data()
{
    QTest::addColumn<int>("answer"); // -1: no receiver answers
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("reports");

    QTest::newRow("no answer: visible pop-up") << -1 << true << true << false;
    QTest::newRow("3: visible pop-up that reports its addresses") << 3 << true << true << true;
    // For the script, window.open() succeeds here as with 3, so opens is true. Only the visibility
    // differs, and the window is expected to vanish again.
    QTest::newRow("4: hidden window, address captured, window gone") << 4 << true << false << true;
    QTest::newRow("0: refused") << 0 << false << false << false;
    QTest::newRow("2: refused") << 2 << false << false << false;
}

void TestWebViewPopups::windowOpen()
{
    QFETCH(int, answer);
    QFETCH(bool, opens);
    QFETCH(bool, visible);
    QFETCH(bool, reports);

    LumWebViewWrapper wrapper;
    QList<QUrl> queried;
    // The receiver answers by writing to windowType. With -1 it leaves the value it was given,
    // which stands for a host that does not decide.
    connect(
        &wrapper, &LumWebViewWrapper::sigQueryJSNewWindowType, this, [&](const QUrl& url, JsNewWindowType& windowType) {
            queried.append(url);
            if (answer != -1)
                windowType = static_cast<JsNewWindowType>(answer);
        });
    QSignalSpy reported(&wrapper, &LumWebViewWrapper::sigJSNewWindowUrl);
    showHome(wrapper);

    const QUrl popupUrl(m_server.url(QStringLiteral("/popup")));
    const QVariant opened = runScript(wrapper, QStringLiteral("window.open('%1') != null").arg(popupUrl.toString()));
    QCOMPARE(opened.toBool(), opens);
    // The host is asked exactly once per window.open(), and it is given the address of the opening
    // page, not that of the pop-up.
    QCOMPARE(queried, QList<QUrl> { QUrl(m_server.url(QStringLiteral("/home"))) });

    // The hidden window is awaited in two steps: first its address is reported, then the window
    // disappears from the wrapper's children. The count is checked again afterwards, since closing
    // must not report a second time.
    if (answer == 4) {
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(wrapper.findChildren<LumInnerWebView*>().isEmpty(), 20000);
        QCOMPARE(reported.first().first().toUrl(), popupUrl);
        QCOMPARE(reported.count(), 1);
        return;
    }
    const QList<LumInnerWebView*> windows = wrapper.findChildren<LumInnerWebView*>();
    QCOMPARE(windows.size(), opens ? 1 : 0);
    if (!opens)
        return;
    LumInnerWebView* pWindow = windows.first();
    // The title comes from the loaded page, so waiting for it also ensures that the pop-up has
    // loaded before the reports are judged below.
    QTRY_COMPARE_WITH_TIMEOUT(pWindow->windowTitle(), QStringLiteral("弹出页"), 20000);
    QCOMPARE(pWindow->isVisible(), visible);
    // The pop-up is a child of the wrapper, which is how findChildren() reaches it, but must still
    // be a top-level dialog and not be embedded in the panel.
    QVERIFY(pWindow->isWindow());
    QVERIFY(pWindow->windowFlags().testFlag(Qt::Dialog));
    QVERIFY(pWindow->width() >= 600 && pWindow->height() >= 400);
    if (reports)
        QVERIFY(!reported.isEmpty() && reported.first().first().toUrl() == popupUrl);
    else
        QCOMPARE(reported.count(), 0);

    // The page's script closes its window.
    pWindow->page()->mainFrame()->evaluateJavaScript(QStringLiteral("window.close()"));
    QTRY_VERIFY_WITH_TIMEOUT(!pWindow->isVisible(), 20000);
}

void TestWebViewPopups::popupIsCentredOnTheScreen()
{
    LumWebViewWrapper wrapper;
    showHome(wrapper);
    QVERIFY(runScript(wrapper,
        QStringLiteral("window.open('%1', '', 'width=300,height=200') != null")
            .arg(m_server.url(QStringLiteral("/popup"))))
                .toBool());
    const QList<LumInnerWebView*> windows = wrapper.findChildren<LumInnerWebView*>();
    QCOMPARE(windows.size(), 1);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect requested(0, 0, 300, 200);
    // Emitted by hand, so the position depends on a known size and not on how the engine reads the
    // window features. On an available area of 1920 x 1080 the expected corner is (810, 440).
    emit windows.first()->page()->geometryChangeRequested(requested);
    // Placed by the requested size, though the minimum size keeps the window larger.
    QCOMPARE(
        windows.first()->geometry().topLeft(), QPoint((available.width() - 300) / 2, (available.height() - 200) / 2));
}

void TestWebViewPopups::popupLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("userClick"); // false: the pop-up's script clicks it
    QTest::addColumn<bool>("leaves");

    QTest::newRow("the user clicks a web address") << QStringLiteral("https://elsewhere.example/a") << true << true;
    QTest::newRow("the user clicks a mail address") << QStringLiteral("mailto:a@elsewhere.example") << true << true;
    QTest::newRow("the script clicks a web address") << QStringLiteral("https://elsewhere.example/a") << false << false;
    QTest::newRow("the user clicks another scheme") << QStringLiteral("smb://elsewhere.example/share") << true << false;
}

void TestWebViewPopups::popupLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, userClick);
    QFETCH(bool, leaves);
    // Must exist before the click, because its list of opened addresses is what the test compares
    // at the end.
    const OpenedLinks opened;
    // The page is replaced for each row under the same path. The link is a block of 150 x 60
    // pixels, so a click at its centre surely hits it.
    m_server.setPage("/popuplink", 200,
        QStringLiteral("<html><body><a id=\"link\" style=\"display:block;width:150px;height:60px\" "
                       "href=\"%1\">链接</a></body></html>")
            .arg(link)
            .toUtf8());

    LumWebViewWrapper wrapper;
    showHome(wrapper);
    QVERIFY(
        runScript(wrapper, QStringLiteral("window.open('%1') != null").arg(m_server.url(QStringLiteral("/popuplink"))))
            .toBool());
    const QList<LumInnerWebView*> windows = wrapper.findChildren<LumInnerWebView*>();
    QCOMPARE(windows.size(), 1);
    LumInnerWebView* pWindow = windows.first();
    // A simulated mouse click needs a window that is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(pWindow));
    QWebFrame* pFrame = pWindow->page()->mainFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!pFrame->findFirstElement(QStringLiteral("#link")).isNull(), 20000);
    // The two branches differ in what the page sees: a real mouse event on the widget counts as
    // the user's click, while click() called from JavaScript is the script's own.
    if (userClick)
        QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier,
            pFrame->findFirstElement(QStringLiteral("#link")).geometry().center());
    else
        pFrame->evaluateJavaScript(QStringLiteral("document.getElementById('link').click()"));
    QCoreApplication::processEvents();
    // A link that must stay in yields an empty list, so nothing at all may have been opened.
    QCOMPARE(opened.urls(), leaves ? QList<QUrl> { QUrl(link) } : QList<QUrl>());
}

void TestWebViewPopups::scriptClosingThePanelIsRelayed()
{
    LumWebViewWrapper wrapper;
    showHome(wrapper);
    QSignalSpy closeRequested(&wrapper, &LumWebViewWrapper::sigwindowCloseRequested);
    runScript(wrapper, QStringLiteral("window.close()"));
    QTRY_COMPARE_WITH_TIMEOUT(closeRequested.count(), 1, 20000);
}

// The message contains tags on purpose: the box must receive the text exactly as the script passed
// it, with "<b>" unchanged.
void TestWebViewPopups::alertShowsTheMessage()
{
    LumWebViewWrapper wrapper;
    showHome(wrapper);
    ModalBoxCatcher catcher;
    runScript(wrapper, QStringLiteral("alert('<b>保存</b>失败')"));
    QCOMPARE(catcher.boxes().size(), 1);
    const ModalBoxCatcher::Box box = catcher.boxes().first();
    QCOMPARE(box.strTitle, QStringLiteral("提示"));
    QCOMPARE(box.strText, QStringLiteral("<b>保存</b>失败"));
    QVERIFY(box.bHasParent);
    QCOMPARE(box.nButtonCount, 1);
}

void TestWebViewPopups::confirm_data()
{
    QTest::addColumn<QString>("button"); // "" closes the box
    QTest::addColumn<bool>("answer");
    QTest::newRow("确定") << QStringLiteral("确定") << true;
    QTest::newRow("取消") << QStringLiteral("取消") << false;
    // Closing the window is the same as declining: confirm() gives false, as it does for the
    // cancel button.
    QTest::newRow("the window's close button") << QString() << false;
}

void TestWebViewPopups::confirm()
{
    QFETCH(QString, button);
    QFETCH(bool, answer);

    LumWebViewWrapper wrapper;
    showHome(wrapper);
    DialogAnswerer answerer;
    answerer.strButton = button;
    QCOMPARE(runScript(wrapper, QStringLiteral("confirm('删除吗?')")).toBool(), answer);
    QCOMPARE(answerer.strSeenTitle, QStringLiteral("确认"));
    QCOMPARE(answerer.seenButtons, (QStringList { QStringLiteral("确定"), QStringLiteral("取消") }));
}

void TestWebViewPopups::prompt_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QVariant>("result");
    QTest::newRow("确定 gives the text") << true << QVariant(QStringLiteral("Q355"));
    QTest::newRow("取消 gives null") << false << QVariant();
}

void TestWebViewPopups::prompt()
{
    QFETCH(bool, accept);
    QFETCH(QVariant, result);

    LumWebViewWrapper wrapper;
    showHome(wrapper);
    DialogAnswerer answerer;
    answerer.bAccept = accept;
    answerer.strInput = QStringLiteral("Q355");
    const QVariant entered = runScript(wrapper, QStringLiteral("prompt('钢 & 铝', 'Q235')"));
    // Null is compared separately, because a null value also converts to an empty string, and a
    // cancelled prompt would then look like an empty answer.
    QCOMPARE(entered.isNull(), result.isNull());
    if (!result.isNull())
        QCOMPARE(entered.toString(), result.toString());
    QCOMPARE(answerer.strSeenTitle, QStringLiteral("提示"));
    // Doubled, so that the label shows the ampersand instead of a mnemonic.
    QCOMPARE(answerer.strSeenLabel, QStringLiteral("钢 && 铝"));
    // Plain text keeps the label from interpreting tags in a page's message as formatting.
    QCOMPARE(answerer.seenFormat, Qt::PlainText);
    QCOMPARE(answerer.seenButtons, (QStringList { QStringLiteral("确定"), QStringLiteral("取消") }));
}

TESSALY_TEST_MAIN(TestWebViewPopups)
#include "tst_webviewpopups.moc"

// The title bar: dragging the window within the limits, the close-button
// strip, the help menu with its tab and its pages (handed to the program's
// one opener), the stay-on-top pair, the skin.
#include "OpenedLinks.h"
#include "TestMain.h"
#include "UsageTraceRecorder.h"
#include "VelSMDrawLineMenu.h"
#include "VelSMMainWindow.h"
#include "ZClickLabel.h"
#include "ZCustomButton.h"
#include "ZCustomDlgTitleWidget.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Where drags are grabbed, in the bar's coordinates, well away from the close-button strip at the
// right end.
const QPoint kGrip(10, 10);

// The bar in a frameless window at (1, 1), as the main window holds it.
struct Bar
{
    // The window is two pixels wider than the bar, leaving a one-pixel edge on both sides: 790
    // gives 792, the width the drag limits are computed from.
    explicit Bar(int nWidth = 790)
    {
        // Without a frame the window's pos() is also the origin of its contents, so a drag can be
        // checked against pos() directly.
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.resize(nWidth + 2, 100);
        // The window is the parent and deletes the bar, so the raw pointer below needs no
        // clean-up.
        pBar = new ZCustomDlgTitleWidget(&window);
        pBar->setTitle(QStringLiteral("Tessaly"));
        pBar->setSlogan(QStringLiteral("天下没有查不到的数据"));
        pBar->setGeometry(1, 1, nWidth, 32);
        pBar->setFixedHeight(32);
    }

    // Sends one move to the bar, delta away from the grip. The event is built by hand so that a
    // test can choose which buttons count as held. The global position is mapped before sending,
    // while the window is still at its old place.
    void move(const QPoint& delta, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QMouseEvent event(
            QEvent::MouseMove, kGrip + delta, pBar->mapToGlobal(kGrip + delta), Qt::NoButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(pBar, &event);
    }

    QWidget window;
    ZCustomDlgTitleWidget* pBar = nullptr;
};

QColor pixel(QWidget* pWidget, int x, int y)
{
    // grab() paints the widget anew, so the colour reflects its present state even if the screen
    // has not been updated yet.
    return pWidget->grab().toImage().pixelColor(x, y);
}

} // namespace

Q_DECLARE_METATYPE(QList<QPoint>)

class TestTitleBar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void layout();
    void dragLimits_data();
    void dragLimits();
    void pressesThatDoNotDrag_data();
    void pressesThatDoNotDrag();
    void menuTab();
    void menuLines();
    void helpPagesGoToTheOpener_data();
    void helpPagesGoToTheOpener();
    void topMostPair();
    void skin();
    void mainWindowWiring();
};

void TestTitleBar::init()
{
    // Runs before every test function and every data row. The tests compare whole lists of
    // recorded events, so leftovers from an earlier one would make them fail.
    UsageTraceRecorder::clear();
}

void TestTitleBar::layout()
{
    Bar bar;
    bar.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar.window));
    ZCustomDlgTitleWidget* pBar = bar.pBar;
    QCOMPARE(pBar->closeButton()->size(), QSize(16, 16));
    QCOMPARE(pBar->closeButton()->toolTip(), QStringLiteral("关闭"));
    QCOMPARE(pBar->minButton()->toolTip(), QStringLiteral("最小化"));
    QCOMPARE(pBar->topMostButton()->toolTip(), QStringLiteral("置顶"));
    QCOMPARE(pBar->cancelTopMostButton()->toolTip(), QStringLiteral("取消置顶"));
    // Three columns stay free on the right: the button's last column is 786 of 0 to 789.
    QCOMPARE(pBar->closeButton()->geometry().right(), 790 - 3 - 1);
    QVERIFY(pBar->minButton()->x() < pBar->closeButton()->x());
    QVERIFY(pBar->helpArrowLabel()->x() > pBar->helpLabel()->x());
    // isVisible() needs the window to be shown as well, which is why this test shows it first. Of
    // the pair, only the button that puts the window on top is offered at the start.
    QVERIFY(pBar->topMostButton()->isVisible());
    QVERIFY(!pBar->cancelTopMostButton()->isVisible());
    QCOMPARE(pBar->helpLabel()->text(), QStringLiteral("帮助"));

    // The painted ground and the bottom line.
    const QImage image = pBar->grab().toImage();
    QCOMPARE(image.pixelColor(400, 31), QColor(QStringLiteral("#BECAD9")));
    QVERIFY(image.pixelColor(400, 2).lightness() > image.pixelColor(400, 29).lightness());
}

void TestTitleBar::dragLimits_data()
{
    // The window is 792 wide and starts at (100, 100); the offscreen screen's
    // available area is (0, 0, 800 x 600), its bottom row 599.
    QTest::addColumn<QList<QPoint>>("targets");
    QTest::addColumn<QPoint>("expected");
    // The limit applies to the window's top edge: 599 - 21 = 578 is accepted, while the next row's
    // 579 leaves the window where it started.
    QTest::newRow("down to 21 above the bottom row") << QList<QPoint>({ { 100, 578 } }) << QPoint(100, 578);
    QTest::newRow("down to 20 above: refused") << QList<QPoint>({ { 100, 579 } }) << QPoint(100, 100);
    // Half of 792 is 396, so x = -395 is the last place accepted on the left and -396 is refused.
    QTest::newRow("left, less than half past the edge") << QList<QPoint>({ { -395, 100 } }) << QPoint(-395, 100);
    QTest::newRow("left, half past the edge: refused") << QList<QPoint>({ { -396, 100 } }) << QPoint(100, 100);
    QTest::newRow("up and right without limit") << QList<QPoint>({ { 3000, -3000 } }) << QPoint(3000, -3000);
    QTest::newRow("a refused step keeps the last accepted place")
        << QList<QPoint>({ { 100, 560 }, { 100, 590 } }) << QPoint(100, 560);
    // A refused step does not end the drag; the next move with the button still held can be
    // accepted.
    QTest::newRow("refused, then accepted") << QList<QPoint>({ { -500, 100 }, { -300, 90 } }) << QPoint(-300, 90);
}

void TestTitleBar::dragLimits()
{
    QFETCH(QList<QPoint>, targets);
    QFETCH(QPoint, expected);
    // The limits in the data rows hold only for this screen area, so another screen setup fails
    // here first and not with a puzzling position.
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 600));
    Bar bar;
    bar.window.move(100, 100);
    QTest::mousePress(bar.pBar, Qt::LeftButton, Qt::NoModifier, kGrip);
    QCOMPARE(bar.pBar->cursor().shape(), Qt::ClosedHandCursor);
    // The delta is taken from the window's present place, so the targets are absolute. After a
    // step to (100, 560) the target (100, 590) becomes a delta of (0, 30), and after a refused
    // step the delta still starts from the last accepted place.
    for (const QPoint& target : targets)
        bar.move(target - bar.window.pos());
    QCOMPARE(bar.window.pos(), expected);
    QTest::mouseRelease(bar.pBar, Qt::LeftButton, Qt::NoModifier, kGrip);
    QCOMPARE(bar.pBar->cursor().shape(), Qt::OpenHandCursor);
}

void TestTitleBar::pressesThatDoNotDrag_data()
{
    QTest::addColumn<int>("pressButton");
    QTest::addColumn<int>("pressX");
    QTest::addColumn<int>("heldButtons");
    QTest::newRow("right button") << int(Qt::RightButton) << 10 << int(Qt::RightButton);
    // The strip is the last 16 columns, 774 to 789. The press is sent to the bar itself, so this
    // tests the bar's own rule and not a child button taking the click.
    QTest::newRow("on the close-button strip") << int(Qt::LeftButton) << 790 - 16 << int(Qt::LeftButton);
    QTest::newRow("last pixel of the strip") << int(Qt::LeftButton) << 789 << int(Qt::LeftButton);
    // The press alone would start a drag; it is the second button held during the move that keeps
    // the window still.
    QTest::newRow("both buttons held while moving")
        << int(Qt::LeftButton) << 10 << int(Qt::LeftButton | Qt::RightButton);
}

void TestTitleBar::pressesThatDoNotDrag()
{
    QFETCH(int, pressButton);
    QFETCH(int, pressX);
    QFETCH(int, heldButtons);
    Bar bar;
    bar.window.move(100, 100);
    QTest::mousePress(bar.pBar, Qt::MouseButton(pressButton), Qt::NoModifier, QPoint(pressX, 10));
    bar.move(QPoint(30, 30), Qt::MouseButtons(heldButtons));
    QCOMPARE(bar.window.pos(), QPoint(100, 100));

    // Just left of the strip a drag starts.
    QTest::mousePress(bar.pBar, Qt::LeftButton, Qt::NoModifier, QPoint(790 - 17, 10));
    // Column 773 is the last one outside the strip. The helper always starts from the grip, so
    // this move is built by hand: 5 to the right and from y 10 to 15, taking the window from (100,
    // 100) to (105, 105).
    QMouseEvent move(QEvent::MouseMove, QPoint(790 - 17 + 5, 15), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar.pBar, &move);
    QCOMPARE(bar.window.pos(), QPoint(105, 105));
}

void TestTitleBar::menuTab()
{
    // Narrow enough that the menu has room on the 800-pixel test screen.
    Bar bar(500);
    bar.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar.window));
    ZCustomDlgTitleWidget* pBar = bar.pBar;
    // The tab is measured from the help label: its left side is at x - 4 and its bottom line at b,
    // 8 pixels above the label's lower end.
    const int x = pBar->helpLabel()->x();
    const int b = pBar->helpLabel()->y() + pBar->helpLabel()->height() - 8;
    // Taken before the menu opens, to compare with once it has closed. It must not be gray
    // already, or the later check for the gray side would prove nothing.
    const QColor ground = pixel(pBar, x - 4, b - 1);
    QVERIFY(ground != QColor(Qt::gray));

    QTest::mouseClick(pBar->helpLabel(), Qt::LeftButton);
    QTRY_VERIFY(pBar->helpMenu()->isVisible());
    QCOMPARE(pBar->helpMenu()->size(), QSize(95, 78));
    // The menu's top-left corner lies under the tab's bottom line at its left side.
    QCOMPARE(pBar->helpMenu()->pos(), pBar->mapToGlobal(QPoint(x - 4, b + 1)));
    // One row above the bottom line the tab shows a gray side with a white inside next to it; the
    // bottom line itself is gray further right.
    QCOMPARE(pixel(pBar, x - 4, b - 1), QColor(Qt::gray));
    QCOMPARE(pixel(pBar, x - 3, b - 1), QColor(Qt::white));
    QCOMPARE(pixel(pBar, x + 60, b), QColor(Qt::gray));

    // The tab is drawn only while the menu is open, so hiding the menu has to bring the old ground
    // back.
    pBar->helpMenu()->hide();
    QCOMPARE(pixel(pBar, x - 4, b - 1), ground);

    // The arrow opens it too.
    QTest::mouseClick(pBar->helpArrowLabel(), Qt::LeftButton);
    QTRY_VERIFY(pBar->helpMenu()->isVisible());
    QCOMPARE(pixel(pBar, x - 4, b - 1), QColor(Qt::gray));
    pBar->helpMenu()->hide();
}

void TestTitleBar::menuLines()
{
    Bar bar;
    VelSMDrawLineMenu* pMenu = bar.pBar->helpMenu();
    const QList<QAction*> actions = pMenu->actions();
    // The order matters as well as the number: the help page test picks its entries by position.
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("帮助中心"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("问卷调查"));
    QCOMPARE(actions.at(2)->text(), QStringLiteral("反馈中心"));
    for (QAction* pAction : actions)
        QVERIFY(!pAction->icon().isNull());
    const QImage image = pMenu->grab().toImage();
    QCOMPARE(image.size(), QSize(95, 78));
    // The menu draws its own lines at the left, right and bottom: columns 0 and 94 and row 77 of a
    // 95 x 78 picture. The top has no gray line at the place checked, where it meets the tab.
    QCOMPARE(image.pixelColor(0, 40), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(94, 40), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(40, 77), QColor(Qt::gray));
    QVERIFY(image.pixelColor(40, 0) != QColor(Qt::gray));
}

void TestTitleBar::helpPagesGoToTheOpener_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("path");
    QTest::newRow("help centre") << 0 << QStringLiteral("/bbstopic.aspx?Tid=614");
    QTest::newRow("survey") << 1 << QStringLiteral("/bbstopic.aspx?Tid=615");
    QTest::newRow("feedback") << 2 << QStringLiteral("/bbstopic.aspx?Tid=616");
}

void TestTitleBar::helpPagesGoToTheOpener()
{
    QFETCH(int, item);
    QFETCH(QString, path);
    // Has to exist before the entry is triggered, because its list is checked for what the trigger
    // opened.
    const OpenedLinks opened;

    Bar bar;
    // Triggers the action directly, so neither the bar nor the menu has to be on screen.
    bar.pBar->helpMenu()->actions().at(item)->trigger();
    QCOMPARE(opened.urls(), QList<QUrl> { QUrl(QStringLiteral("http://127.0.0.1:9") + path) });
    // Opening a help page records no manual event, unlike the stay-on-top buttons.
    QCOMPARE(UsageTraceRecorder::manualEvents(), QStringList());
    // A name that belongs to no help page gives an empty address.
    QCOMPARE(ZCustomDlgTitleWidget::helpPageUrl(QStringLiteral("其他")), QString());
}

void TestTitleBar::topMostPair()
{
    Bar bar;
    ZCustomDlgTitleWidget* pBar = bar.pBar;
    QSignalSpy toTop(pBar, &ZCustomDlgTitleWidget::sigMainWindowToTop);
    QTest::mouseClick(pBar->topMostButton(), Qt::LeftButton);
    // The window is not shown in this test, so isVisible() would be false for both buttons.
    // isHidden() still tells which of the two has been hidden.
    QVERIFY(pBar->topMostButton()->isHidden());
    QVERIFY(!pBar->cancelTopMostButton()->isHidden());
    QTest::mouseClick(pBar->cancelTopMostButton(), Qt::LeftButton);
    QVERIFY(!pBar->topMostButton()->isHidden());
    QVERIFY(pBar->cancelTopMostButton()->isHidden());
    // One signal per click, carrying true for staying on top and then false for giving it up.
    QCOMPARE(toTop.count(), 2);
    QCOMPARE(toTop.at(0).first().toBool(), true);
    QCOMPARE(toTop.at(1).first().toBool(), false);
    QCOMPARE(UsageTraceRecorder::manualEvents(),
        QStringList({ QStringLiteral("Tessakit/置顶||"), QStringLiteral("Tessakit/取消置顶||") }));
}

namespace {

// A Qt message handler is a plain function and cannot capture a local, so the list stands outside
// the test.
QStringList g_warnings;

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& strMessage)
{
    if (type == QtWarningMsg)
        g_warnings << strMessage;
}

} // namespace

void TestTitleBar::skin()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strNarrow = dir.filePath(QStringLiteral("narrow.png"));
    // The space and the brackets are deliberate: in a style sheet's url() they break the parsing
    // unless the path is quoted.
    const QString strWide = dir.filePath(QStringLiteral("wide skin (1).png"));
    QImage(10, 32, QImage::Format_RGB32).save(strNarrow);
    QImage wide(1000, 32, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    wide.save(strWide);

    Bar bar;
    bar.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar.window));
    bar.pBar->slotChangeSkin(dir.filePath(QStringLiteral("missing.png")));
    // A picture that cannot be loaded leaves the style sheet empty.
    QCOMPARE(bar.pBar->styleSheet(), QString());

    bar.pBar->slotChangeSkin(strNarrow);
    QCOMPARE(bar.pBar->styleSheet(), QString());
    // A picture narrower than the bar goes into the palette, widened from 10 to the bar's 790
    // pixels. The wider one below goes through the style sheet instead.
    QCOMPARE(bar.pBar->palette().window().texture().width(), 790);

    g_warnings.clear();
    // Qt reports a style sheet it cannot parse as a warning. grab() makes the bar paint with the
    // new skin while the handler is in place. The old handler returns before the checks, since a
    // failing check leaves the function at once.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    bar.pBar->slotChangeSkin(strWide);
    bar.pBar->grab();
    qInstallMessageHandler(previous);
    QVERIFY2(bar.pBar->styleSheet().contains(strWide), qPrintable(bar.pBar->styleSheet()));
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

void TestTitleBar::mainWindowWiring()
{
    VelSMMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ZCustomDlgTitleWidget* pBar = window.titleWidget();
    // The same place and height that the Bar helper gives the title bar, so the tests above stand
    // for the real window.
    QCOMPARE(pBar->geometry().topLeft(), QPoint(1, 1));
    QCOMPARE(pBar->height(), 32);
    QTest::mouseClick(pBar->minButton(), Qt::LeftButton);
    // Minimising goes through the window system and may take effect later, so the state is polled.
    // The window is restored before the close button is clicked.
    QTRY_VERIFY(window.isMinimized());
    window.showNormal();
    QTest::mouseClick(pBar->closeButton(), Qt::LeftButton);
    QTRY_VERIFY(!window.isVisible());
}

TESSALY_TEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"

// Stay-on-top reaches a real window manager: under Xvfb with openbox the
// window's _NET_WM_STATE holds _NET_WM_STATE_ABOVE exactly while it is on.
#include "TessPlatform.h"
#include "TestMain.h"
#include "VelSMMainWindow.h"
#include "X11WindowProbe.h"

class TestTopMostX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void switchOnAndOff();
    void setBeforeTheWindowIsMapped();
    void offscreenDoesNothing();
};

void TestTopMostX11::initTestCase()
{
    // The probes need real X11 windows. If this fails, Qt Test does not run the other tests.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestTopMostX11::switchOnAndOff()
{
    VelSMMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Being exposed does not mean that the window manager has taken the window over, so that is
    // awaited separately.
    QTRY_VERIFY_WITH_TIMEOUT(X11WindowProbe::isManaged(window.winId()), 20000);
    // Kept for comparison, because changing the flags of a shown QWidget hides it.
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!X11WindowProbe::hasAboveState(window.winId()));

    window.setTopMost(true);
    // The window manager sets the state in its own time, so the check is repeated until it holds.
    QTRY_VERIFY(X11WindowProbe::hasAboveState(window.winId()));
    QCOMPARE(window.windowFlags(), flags); // the switch never touches the flags

    window.setTopMost(false);
    QTRY_VERIFY(!X11WindowProbe::hasAboveState(window.winId()));
    QCOMPARE(window.windowFlags(), flags);
}

void TestTopMostX11::setBeforeTheWindowIsMapped()
{
    QWidget window;
    window.resize(200, 100);
    // Forces the native window into being without mapping it, so that the request comes before
    // show().
    window.winId();
    QVERIFY(TessPlatform::setWindowTopMost(&window, true));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(X11WindowProbe::hasAboveState(window.winId()), 20000);
}

void TestTopMostX11::offscreenDoesNothing()
{
    // A null window is answered with false.
    QVERIFY(!TessPlatform::setWindowTopMost(nullptr, true));
}

TESSALY_TEST_MAIN(TestTopMostX11)
#include "tst_topmost_x11.moc"

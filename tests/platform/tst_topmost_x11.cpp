// Stay-on-top reaches a real window manager: under Xvfb with openbox the
// window's _NET_WM_STATE holds _NET_WM_STATE_ABOVE exactly while it is on.
#include "TessPlatform.h"
#include "TestMain.h"
#include "VelSMMainWindow.h"

#include <X11/Xlib.h>

namespace {

// The atoms of a window property (none when the window lacks it); present is
// set when the property exists at all.
QVector<Atom> windowProperty(WId window, const char* pName, bool* pPresent = nullptr)
{
    QVector<Atom> atoms;
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay)
        return atoms;
    const Atom property = XInternAtom(pDisplay, pName, False);
    Atom type = None;
    int nFormat = 0;
    unsigned long nItems = 0;
    unsigned long nAfter = 0;
    unsigned char* pData = nullptr;
    const bool bRead = XGetWindowProperty(pDisplay, static_cast<Window>(window), property, 0, 64, False,
                           AnyPropertyType, &type, &nFormat, &nItems, &nAfter, &pData)
        == Success;
    if (pPresent)
        *pPresent = bRead && type != None;
    if (bRead && pData && nFormat == 32) {
        const Atom* pAtoms = reinterpret_cast<const Atom*>(pData);
        atoms = QVector<Atom>(pAtoms, pAtoms + nItems);
    }
    if (pData)
        XFree(pData);
    XCloseDisplay(pDisplay);
    return atoms;
}

// The window manager sets WM_STATE on a client window once it manages it;
// a state request sent before that would go unheard.
bool isManaged(WId window)
{
    bool bPresent = false;
    windowProperty(window, "WM_STATE", &bPresent);
    return bPresent;
}

bool hasAboveState(WId window)
{
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay)
        return false;
    const Atom above = XInternAtom(pDisplay, "_NET_WM_STATE_ABOVE", False);
    XCloseDisplay(pDisplay);
    return windowProperty(window, "_NET_WM_STATE").contains(above);
}

} // namespace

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
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestTopMostX11::switchOnAndOff()
{
    VelSMMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(isManaged(window.winId()), 20000);
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!hasAboveState(window.winId()));

    window.setTopMost(true);
    QTRY_VERIFY(hasAboveState(window.winId()));
    QCOMPARE(window.windowFlags(), flags); // the switch never touches the flags

    window.setTopMost(false);
    QTRY_VERIFY(!hasAboveState(window.winId()));
    QCOMPARE(window.windowFlags(), flags);
}

void TestTopMostX11::setBeforeTheWindowIsMapped()
{
    QWidget window;
    window.resize(200, 100);
    window.winId();
    QVERIFY(TessPlatform::setWindowTopMost(&window, true));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(hasAboveState(window.winId()), 20000);
}

void TestTopMostX11::offscreenDoesNothing()
{
    QVERIFY(!TessPlatform::setWindowTopMost(nullptr, true));
}

TESSALY_TEST_MAIN(TestTopMostX11)
#include "tst_topmost_x11.moc"

// The side-window tab and the side window under a real window manager (Xvfb
// with openbox): minimised and restored with the main window, kept on top
// with it, and the side window's close button back to its normal look when
// the side window is reopened.
#include "TestMain.h"
#include "VelRightWebWindow.h"
#include "VelRightWindowTitle.h"
#include "VelSMCartoonWindow.h"
#include "VelSMMainWindow.h"
#include "X11WindowProbe.h"
#include "ZClickLabel.h"
#include "ZCustomButton.h"
#include "ZCustomDlgTitleWidget.h"

namespace {

// The window manager can be slow to take a new window on a loaded machine.
constexpr int kManagedTimeout = 20000;

enum class Minimise { TitleBarButton, Desktop };
enum class Restore { Desktop, Program };

} // namespace

Q_DECLARE_METATYPE(Minimise)
Q_DECLARE_METATYPE(Restore)

class TestSideTabX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void minimiseAndRestore_data();
    void minimiseAndRestore();
    void tabStaysOnTopWithTheWindow();
    void closeButtonLooksNormalWhenReopened();

private:
    void minimise(Minimise how);
    void restore(Restore how);
    bool tabShown() const;

    VelSMMainWindow* m_pWindow = nullptr;
    VelSMCartoonWindow* m_pTab = nullptr;
};

void TestSideTabX11::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void TestSideTabX11::init()
{
    m_pWindow = new VelSMMainWindow;
    m_pWindow->move(40, 40);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    m_pTab = m_pWindow->cartoonWindow();
    QTRY_VERIFY_WITH_TIMEOUT(X11WindowProbe::isManaged(m_pWindow->winId()), kManagedTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(X11WindowProbe::isManaged(m_pTab->winId()), kManagedTimeout);
    QTRY_VERIFY(tabShown());
}

void TestSideTabX11::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
}

bool TestSideTabX11::tabShown() const
{
    return m_pTab->isVisible() && X11WindowProbe::isViewable(m_pTab->winId());
}

void TestSideTabX11::minimise(Minimise how)
{
    if (how == Minimise::TitleBarButton)
        emit m_pWindow->titleWidget()->signalMinClicked();
    else
        QVERIFY(X11WindowProbe::iconify(m_pWindow->winId()));
    QTRY_VERIFY(m_pWindow->isMinimized());
    QTRY_VERIFY(X11WindowProbe::isIconic(m_pWindow->winId()));
    // Qt reads WM_STATE when it handles the change: let it do so before a
    // restore changes the state back.
    QGuiApplication::sync();
}

void TestSideTabX11::restore(Restore how)
{
    if (how == Restore::Desktop)
        QVERIFY(X11WindowProbe::activate(m_pWindow->winId()));
    else
        m_pWindow->showNormal();
    QTRY_VERIFY(!m_pWindow->isMinimized());
    QTRY_VERIFY(X11WindowProbe::isViewable(m_pWindow->winId()));
}

void TestSideTabX11::minimiseAndRestore_data()
{
    QTest::addColumn<bool>("bSideOpen");
    QTest::addColumn<Minimise>("minimiseBy");
    QTest::addColumn<Restore>("restoreBy");
    QTest::newRow("title bar button, taskbar restores") << false << Minimise::TitleBarButton << Restore::Desktop;
    QTest::newRow("taskbar minimises and restores") << false << Minimise::Desktop << Restore::Desktop;
    QTest::newRow("title bar button, program restores") << false << Minimise::TitleBarButton << Restore::Program;
    QTest::newRow("side window open") << true << Minimise::TitleBarButton << Restore::Desktop;
}

void TestSideTabX11::minimiseAndRestore()
{
    QFETCH(bool, bSideOpen);
    QFETCH(Minimise, minimiseBy);
    QFETCH(Restore, restoreBy);
    if (bSideOpen)
        m_pWindow->slotShowRightWindow();
    QCOMPARE(tabShown(), !bSideOpen);

    // Minimised, the window takes the tab along: nothing is left to click.
    minimise(minimiseBy);
    QTRY_VERIFY(m_pTab->isHidden());
    QTRY_VERIFY(!X11WindowProbe::isViewable(m_pTab->winId()));

    restore(restoreBy);
    if (bSideOpen) {
        QVERIFY(m_pWindow->rightWebWindow()->isVisible());
        QVERIFY(m_pTab->isHidden());
    } else {
        QTRY_VERIFY(tabShown());
        QTRY_COMPARE(m_pTab->pos(), QPoint(m_pWindow->x() + m_pWindow->width(), m_pWindow->y() + 100));
    }
}

void TestSideTabX11::tabStaysOnTopWithTheWindow()
{
    QVERIFY(!X11WindowProbe::hasAboveState(m_pTab->winId()));
    m_pWindow->setTopMost(true);
    QTRY_VERIFY(X11WindowProbe::hasAboveState(m_pWindow->winId()));
    QTRY_VERIFY(X11WindowProbe::hasAboveState(m_pTab->winId()));

    // Still on top after it was away: minimised, then behind the open side window.
    minimise(Minimise::TitleBarButton);
    restore(Restore::Desktop);
    QTRY_VERIFY(tabShown());
    QTRY_VERIFY(X11WindowProbe::hasAboveState(m_pTab->winId()));
    m_pWindow->slotShowRightWindow();
    QTRY_VERIFY(!X11WindowProbe::isViewable(m_pTab->winId()));
    m_pWindow->slotCloseRightWindow();
    QTRY_VERIFY(tabShown());
    QTRY_VERIFY(X11WindowProbe::hasAboveState(m_pTab->winId()));

    m_pWindow->setTopMost(false);
    QTRY_VERIFY(!X11WindowProbe::hasAboveState(m_pTab->winId()));
    QTRY_VERIFY(!X11WindowProbe::hasAboveState(m_pWindow->winId()));
}

void TestSideTabX11::closeButtonLooksNormalWhenReopened()
{
    m_pWindow->slotShowRightWindow();
    ZCustomButton* pClose = m_pWindow->rightWebWindow()->titleBar()->closeButton();
    QTRY_VERIFY(pClose->isVisible());
    QTest::mouseMove(pClose, QPoint(8, 8));
    QTRY_VERIFY(pClose->isHovered());

    // Closed under the pointer, which then goes to the tab and opens the side window again.
    QTest::mouseClick(pClose, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QVERIFY(m_pWindow->rightWebWindow()->isHidden());
    QTRY_VERIFY(tabShown());
    ZClickLabel* pTabLabel = m_pTab->pictureLabel();
    QTest::mouseMove(pTabLabel, QPoint(20, 60));
    QTest::mouseClick(pTabLabel, Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
    QVERIFY(m_pWindow->rightWebWindow()->isVisible());
    QVERIFY(!pClose->isHovered());
    QCOMPARE(pClose->cursor().shape(), Qt::ArrowCursor);

    // It paints its normal frame, the strip's left half.
    QImage shown(pClose->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    pClose->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage normal = QImage(QStringLiteral(":/Image/Image/关闭.png"))
                              .copy(0, 0, 16, 16)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown, normal);
}

TESSALY_TEST_MAIN(TestSideTabX11)
#include "tst_sidetab_x11.moc"

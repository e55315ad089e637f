// The main window's geometry rules, its side-window states, the height chain
// from the operate panel and its painted border.
#include "LumWebViewWrapper.h"
#include "TestMain.h"
#include "VelRightWebWindow.h"
#include "VelSMCartoonWindow.h"
#include "VelSMCentralBottomWidget.h"
#include "VelSMCentralWidget.h"
#include "VelSMDataViewWidget.h"
#include "VelSMMainWindow.h"
#include "VelSMOperateWidget.h"
#include "VelSMStatusWidget.h"
#include "ZCustomDlgTitleWidget.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

// A QColor built from a QRgb drops the alpha, so the result compares equal to an opaque colour
// made from a name.
QColor pixel(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void construction();
    void sideWindowOpenAndClose();
    void tabFollowsMoves();
    void heightOffsets_data();
    void heightOffsets();
    void borderAndSeparator();
    void centralRelays();
    void bottomPanelWithoutLibrary();

private:
    VelSMMainWindow* m_pWindow = nullptr;
};

void TestMainWindow::init()
{
    m_pWindow = new VelSMMainWindow;
    m_pWindow->move(100, 80);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
}

void TestMainWindow::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
}

void TestMainWindow::construction()
{
    QCOMPARE(m_pWindow->windowTitle(), QStringLiteral("Tessaly"));
    QVERIFY(m_pWindow->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(m_pWindow->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(m_pWindow->windowFlags() & Qt::WindowSystemMenuHint));
    // The minimum is 3 pixels narrower and 2 lower than the size the layout settles on.
    QCOMPARE(m_pWindow->minimumSize(), QSize(790, 559));
    // The layout's own size: border, 790-pixel column, separator gap, border.
    QCOMPARE(m_pWindow->size(), QSize(793, 561));
    // Title, central area and status bar stack inside the 1-pixel border.
    QCOMPARE(m_pWindow->titleWidget()->geometry(), QRect(1, 1, 790, 32));
    // The stack adds up without gaps: 1 + 32 = 33, 33 + 499 = 532, 532 + 28 = 560, and the bottom
    // border makes 561.
    QCOMPARE(m_pWindow->centralWidget()->geometry(), QRect(1, 33, 790, 499));
    QCOMPARE(m_pWindow->statusWidget()->geometry(), QRect(1, 532, 790, 28));
    QVERIFY(m_pWindow->rightWebWindow()->isHidden());
    QVERIFY(m_pWindow->cartoonWindow()->isVisible());
    QVERIFY(m_pWindow->cartoonWindow()->isWindow());
    QCOMPARE(m_pWindow->cartoonWindow()->size(), QSize(42, 120));
}

void TestMainWindow::sideWindowOpenAndClose()
{
    const int nWidth = m_pWindow->width();
    VelRightWebWindow* pSide = m_pWindow->rightWebWindow();

    m_pWindow->slotShowRightWindow();
    // The window grows by the side window's 210 pixels and one more, here from 793 to 1004.
    QCOMPARE(m_pWindow->width(), nWidth + 211);
    QVERIFY(pSide->isVisible());
    QCOMPARE(pSide->size(), QSize(210, 557));
    QVERIFY(m_pWindow->cartoonWindow()->isHidden());
    QCOMPARE(m_pWindow->statusWidget()->showWindowImage(), QStringLiteral(":/Image/Image/了解Velora-左.png"));
    m_pWindow->slotShowRightWindow(); // already open: nothing changes
    QCOMPARE(m_pWindow->width(), nWidth + 211);

    m_pWindow->slotCloseRightWindow();
    QCOMPARE(m_pWindow->width(), nWidth);
    QVERIFY(pSide->isHidden());
    QVERIFY(m_pWindow->cartoonWindow()->isVisible());
    // The tab touches the window's right edge, 100 pixels below its top. Closing has to put it
    // there before returning, as this comparison does not wait.
    QCOMPARE(m_pWindow->cartoonWindow()->pos(), QPoint(m_pWindow->x() + nWidth, m_pWindow->y() + 100));
    QCOMPARE(m_pWindow->statusWidget()->showWindowImage(), QStringLiteral(":/Image/Image/了解Velora-右.png"));
    m_pWindow->slotCloseRightWindow(); // already closed: nothing changes
    QCOMPARE(m_pWindow->width(), nWidth);

    // The status bar's entry and the tab toggle alike.
    emit m_pWindow->statusWidget()->sigShowWindowButtonClicked();
    QVERIFY(pSide->isVisible());
    emit m_pWindow->statusWidget()->sigShowWindowButtonClicked();
    QVERIFY(pSide->isHidden());
    // Emitting the signals directly covers their connections to the window, not the mouse handling
    // of the widgets that send them.
    emit m_pWindow->cartoonWindow()->clicked();
    QVERIFY(pSide->isVisible());
    emit pSide->sigClose();
    QVERIFY(pSide->isHidden());
    QCOMPARE(m_pWindow->width(), nWidth);
}

void TestMainWindow::tabFollowsMoves()
{
    VelSMCartoonWindow* pTab = m_pWindow->cartoonWindow();
    QCOMPARE(pTab->pos(), QPoint(m_pWindow->x() + m_pWindow->width(), m_pWindow->y() + 100));
    m_pWindow->move(240, 160);
    // Move events can arrive late from the window system, so the check retries until the tab has
    // followed.
    QTRY_COMPARE(pTab->pos(), QPoint(240 + m_pWindow->width(), 260));
    // Hidden while the side window is open, the tab still follows.
    m_pWindow->slotShowRightWindow();
    m_pWindow->move(300, 50);
    // The offset uses the current width: with the side window open the tab goes to x = 300 + 1004
    // = 1304, and after closing back to 300 + 793 = 1093.
    QTRY_COMPARE(pTab->pos(), QPoint(300 + m_pWindow->width(), 150));
    m_pWindow->slotCloseRightWindow();
    QCOMPARE(pTab->pos(), QPoint(300 + m_pWindow->width(), 150));
}

// The offsets are those a sub-menu reports: a full height of 32 or 52, or the 20-pixel step
// between them.
void TestMainWindow::heightOffsets_data()
{
    QTest::addColumn<int>("nOffset");
    QTest::newRow("one sub-menu row") << 32;
    QTest::newRow("two sub-menu rows") << 52;
    QTest::newRow("row count changed") << -20;
    QTest::newRow("no change") << 0;
}

void TestMainWindow::heightOffsets()
{
    QFETCH(int, nOffset);
    VelSMCentralWidget* pCentral = m_pWindow->centralWidget();
    VelRightWebWindow* pSide = m_pWindow->rightWebWindow();
    const int nWindow = m_pWindow->height();
    QSignalSpy spy(pCentral, &VelSMCentralWidget::sigChangeMainWindowHeight);

    // The operate panel reports its change; the chain moves all heights by it.
    emit pCentral->operateWidget()->sigChangeCentralHeight(nOffset);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), nOffset);
    QCOMPARE(pCentral->height(), 499 + nOffset);
    // For -20 the window goes from 561 to 541, below the 559 minimum seen in construction(). A
    // resize is held to a widget's minimum, so the chain has to lower that as well.
    QCOMPARE(m_pWindow->height(), nWindow + nOffset);
    // The side window is still hidden here and has to follow all the same, or it would open with a
    // stale height. For 52 it goes to 609 and its web view to 577.
    QCOMPARE(pSide->height(), 557 + nOffset);
    QCOMPARE(pSide->webViewWrapper()->height(), 525 + nOffset);

    // The opposite offset must restore the heights exactly, so that repeated switching does not
    // add up an error.
    emit pCentral->operateWidget()->sigChangeCentralHeight(-nOffset);
    QCOMPARE(pCentral->height(), 499);
    QCOMPARE(m_pWindow->height(), nWindow);
    QCOMPARE(pSide->height(), 557);
    QCOMPARE(pSide->webViewWrapper()->height(), 525);
}

void TestMainWindow::borderAndSeparator()
{
    const QColor border(QStringLiteral("#444447"));
    const QColor separator(QStringLiteral("#BDC9D8"));
    QImage image = m_pWindow->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    for (const QPoint& point : { QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1),
             QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2) })
        QCOMPARE(pixel(image, point.x(), point.y()), border);
    // Column 791 is the gap right of the 790-pixel column that starts at 1; the separator belongs
    // to the open state.
    QVERIFY(pixel(image, 791, h / 2) != separator);

    m_pWindow->slotShowRightWindow();
    image = m_pWindow->grab().toImage();
    const int nLine = m_pWindow->rightWebWindow()->x() - 1;
    QCOMPARE(nLine, 791);
    // The separator runs from 1 to height - 2, so the border keeps rows 0 and height - 1 for
    // itself.
    QCOMPARE(pixel(image, nLine, 1), separator);
    QCOMPARE(pixel(image, nLine, image.height() - 2), separator);
    QCOMPARE(pixel(image, nLine, 0), border);
    QCOMPARE(pixel(image, image.width() - 1, image.height() / 2), border);
}

void TestMainWindow::centralRelays()
{
    VelSMCentralWidget* pCentral = m_pWindow->centralWidget();
    // The spies sit on the bottom panel while the signals start at the operate panel, so a count
    // of 1 shows that the two are joined once and not twice.
    QSignalSpy loads(pCentral->bottomWidget(), &VelSMCentralBottomWidget::sigLoadDisplayData);
    QSignalSpy titles(pCentral->bottomWidget(), &VelSMCentralBottomWidget::sigHanJieTitleByIDToDataView);
    emit pCentral->operateWidget()->sigXingCaiSubButtonClicked(10101);
    emit pCentral->operateWidget()->sigHanJieTitleByIDToDataView(QStringLiteral("焊接H型钢"));
    QCOMPARE(loads.count(), 1);
    QCOMPARE(loads.at(0).at(0).toInt(), 10101);
    QCOMPARE(titles.count(), 1);
    QCOMPARE(titles.at(0).at(0).toString(), QStringLiteral("焊接H型钢"));
}

void TestMainWindow::bottomPanelWithoutLibrary()
{
    // No Tesscore beside this test program, so no section picture: its place stays
    // empty but keeps its size, and the table view sits where it does with a picture.
    VelSMCentralBottomWidget* pPanel = m_pWindow->centralWidget()->bottomWidget();
    pPanel->slotXingCaiButtonClicked(101);
    auto* pView = pPanel->dataView();
    QVERIFY(pView);
    // The layout may settle after the call, hence the retry. The empty label ends at 14 + 292 =
    // 306, and the view follows 10 pixels further on at 316.
    QTRY_COMPARE(pView->geometry(), QRect(316, 0, 458, 365));
    // findChild() without a name takes the first label it meets, so another label added to the
    // panel could be picked up instead.
    QCOMPARE(pPanel->findChild<QLabel*>()->geometry(), QRect(14, 0, 292, 43));
}

TESSALY_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

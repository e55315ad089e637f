// The whole program's top half under a real X server with the built catalogue:
// start-up checks the first welded item, a profile opens the sub-menu and grows
// the window. Pictures are written to the build folder for a look.
#include "StagedProgram.h"
#include "TestMain.h"
#include "UsageTraceRecorder.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMCentralWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMDrawLineMenu.h"
#include "VelSMMainWindow.h"
#include "VelSMOperateWidget.h"
#include "VelSMXingCaiSubMenuWidget.h"
#include "VelScrollWidget.h"
#include "ZClickLabel.h"
#include "ZCustomDlgTitleWidget.h"

#include <QScreen>

class TestTopScreenshot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void topHalf();
};

void TestTopScreenshot::initTestCase()
{
    const QString strError = StagedProgram::copyBuiltCatalogue(
        QStringLiteral(TESSALY_PROGRAM_DIR), QStringLiteral(TESSALY_TESSCORE_FILE_NAME));
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
}

void TestTopScreenshot::topHalf()
{
    VelSMMainWindow window;
    window.move(20, 20);
    window.startUp();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(UsageTraceRecorder::autoEvents(), QStringList({ QStringLiteral("Tessakit/启动||") }));

    VelSMOperateWidget* pPanel = window.centralWidget()->operateWidget();
    const QList<VelOperateButton*> welded = pPanel->hanJieScroller()->buttonList()->buttons();
    const QList<VelOperateButton*> profiles = pPanel->xingCaiScroller()->buttonList()->buttons();
    QVERIFY(!welded.isEmpty());
    QVERIFY(!profiles.isEmpty());
    QVERIFY(welded.first()->isChecked());
    QCOMPARE(welded.first()->icon()->frameCount(), 4);
    QCOMPARE(window.height(), 559 + 2);
    QVERIFY(window.grab(QRect(0, 0, window.width(), 200)).save(QStringLiteral(SCREENSHOT_DIR "/navigation-top.png")));

    const int nHeight = window.height();
    QTest::mouseClick(profiles.first()->icon(), Qt::LeftButton);
    QVERIFY(pPanel->subMenu()->isVisible());
    const int nGrowth = pPanel->subMenu()->height();
    QVERIFY(nGrowth == 32 || nGrowth == 52);
    QTRY_COMPARE(window.height(), nHeight + nGrowth);
    QVERIFY(!welded.first()->isChecked());
    // The sub-menu takes its ground colour in its first paint on screen.
    QTRY_COMPARE(pPanel->subMenu()->palette().window().color(), QColor(QStringLiteral("#F5F8FA")));
    QVERIFY(window.grab(QRect(0, 0, window.width(), 240))
                .save(QStringLiteral(SCREENSHOT_DIR "/navigation-top-profile.png")));

    // The help menu joins the tab drawn around the help entry.
    ZCustomDlgTitleWidget* pTitle = window.titleWidget();
    QTest::mouseClick(pTitle->helpLabel(), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(pTitle->helpMenu()));
    const QPoint corner = pTitle->mapToGlobal(QPoint(pTitle->width() - 220, 0));
    QVERIFY(window.screen()
                ->grabWindow(0, corner.x(), corner.y(), 220, 120)
                .save(QStringLiteral(SCREENSHOT_DIR "/navigation-help-menu.png")));
    pTitle->helpMenu()->hide();

    // Dragging by the title bar moves the window.
    ZCustomDlgTitleWidget* pBar = window.titleWidget();
    const QPoint start = window.pos();
    QTest::mousePress(pBar, Qt::LeftButton, Qt::NoModifier, QPoint(200, 12));
    QMouseEvent move(QEvent::MouseMove, QPoint(240, 42), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pBar, &move);
    QTest::mouseRelease(pBar, Qt::LeftButton, Qt::NoModifier, QPoint(240, 42));
    QTRY_COMPARE(window.pos(), start + QPoint(40, 30));
}

TESSALY_STAGED_TEST_MAIN(TestTopScreenshot)
#include "tst_topscreenshot.moc"

// The whole program with the built catalogue, started and walked through as a
// user would (every welded item, every profile category and sub-type, a search
// and its clearing, the side window opened and closed): Qt has nothing to warn
// about on the way.
#include "StagedProgram.h"
#include "TestMain.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMCentralBottomWidget.h"
#include "VelSMCentralWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMDataViewWidget.h"
#include "VelSMDataViewWidgetSearch.h"
#include "VelSMMainWindow.h"
#include "VelSMOperateWidget.h"
#include "VelSMXingCaiSubMenuWidget.h"
#include "VelScrollWidget.h"
#include "VelSubMenuItemButton.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {

// Rebuilds the folder structure under strTo by cutting strFrom off each path: with strFrom
// "/a/images", "/a/images/x/1.png" becomes strTo + "/x/1.png". strFrom must not end in a slash, or
// the separator is lost. Only files are visited, so empty folders are not recreated, and a source
// without files gives true.
bool copyTree(const QString& strFrom, const QString& strTo)
{
    QDirIterator it(strFrom, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString strFile = it.next();
        const QString strTarget = strTo + strFile.mid(strFrom.size());
        QDir().mkpath(QFileInfo(strTarget).absolutePath());
        // QFile::copy does not overwrite: a target that already exists ends the copy with false.
        if (!QFile::copy(strFile, strTarget))
            return false;
    }
    return true;
}

QStringList& messages()
{
    static QStringList list;
    return list;
}

QtMessageHandler g_previousHandler = nullptr;

// Keeps warnings and anything more severe for the final comparison, and passes every message on,
// debug and info included, so the test's normal output stays complete.
void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& strMessage)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages().append(strMessage);
    g_previousHandler(type, context, strMessage);
}

} // namespace

class TestQuietRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startUpAndNavigate();
};

// The catalogue files and pictures go beside the test program before a window exists. The recorder
// is installed last, so only messages from the walk are collected.
void TestQuietRun::initTestCase()
{
    const QString strFrom = QString::fromLocal8Bit(TESSALY_PROGRAM_DIR);
    const QString strTo = QCoreApplication::applicationDirPath();
    for (const QString& strName : { QStringLiteral(TESSALY_TESSCORE_FILE_NAME), QStringLiteral("Section.db") })
        QVERIFY(QFile::copy(strFrom + QLatin1Char('/') + strName, strTo + QLatin1Char('/') + strName));
    QVERIFY(copyTree(strFrom + QStringLiteral("/images"), strTo + QStringLiteral("/images")));
    g_previousHandler = qInstallMessageHandler(recordWarning);
}

void TestQuietRun::cleanupTestCase()
{
    qInstallMessageHandler(g_previousHandler);
}

// The inner block destroys the window before the messages are compared, so a warning raised while
// it is torn down fails the test too.
void TestQuietRun::startUpAndNavigate()
{
    {
        VelSMMainWindow window;
        window.startUp();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        VelSMOperateWidget* pPanel = window.centralWidget()->operateWidget();
        const QList<VelOperateButton*> welded = pPanel->hanJieScroller()->buttonList()->buttons();
        const QList<VelOperateButton*> profiles = pPanel->xingCaiScroller()->buttonList()->buttons();
        // Guards the loops below: with an empty list they would pass without having clicked
        // anything.
        QVERIFY(welded.size() > 1);
        QVERIFY(profiles.size() > 1);
        for (VelOperateButton* pButton : welded) {
            pButton->icon()->click();
            QVERIFY(pButton->isChecked());
            // Runs the event loop briefly, so that repaints and queued work caused by this click
            // happen before the next one and their warnings are caught.
            QTest::qWait(1);
        }
        auto* pSearch = window.centralWidget()->bottomWidget()->dataView()->findChild<VelSMDataViewWidgetSearch*>();
        QVERIFY(pSearch);
        auto* pSearchBox = pSearch->findChild<QLineEdit*>();
        QVERIFY(pSearchBox);
        for (VelOperateButton* pButton : profiles) {
            pButton->icon()->click();
            QVERIFY(pButton->isChecked());
            // Read anew after each category click, so the captions walked are those the sub-menu
            // holds for the category just checked.
            const QList<VelSubMenuItemButton*> captions = pPanel->subMenu()->captions();
            QVERIFY(!captions.isEmpty());
            for (VelSubMenuItemButton* pCaption : captions) {
                QTest::mouseClick(pCaption, Qt::LeftButton);
                QTest::qWait(1);
            }
        }
        pSearchBox->setFocus();
        pSearchBox->selectAll();
        QTest::keyClicks(pSearchBox, QStringLiteral("20"));
        QTest::keyClick(pSearchBox, Qt::Key_Return);
        // Selecting everything lets a single Backspace empty the box; the Enter that follows then
        // submits an empty search, with the first profile walk's "20" gone.
        pSearchBox->selectAll();
        QTest::keyClick(pSearchBox, Qt::Key_Backspace);
        QTest::keyClick(pSearchBox, Qt::Key_Return);
        welded.first()->icon()->click();

        window.slotRightClicked();
        QTest::qWait(50);
        window.slotRightClicked();
        QTest::qWait(10);
    }
    QCOMPARE(messages(), QStringList());
}

TESSALY_STAGED_TEST_MAIN(TestQuietRun)
#include "tst_quietrun.moc"

// At a scale factor of 2 (QT_SCALE_FACTOR=2, as on a 4K laptop) the program
// draws its pictures from their "@2x" twins, device pixel for device pixel,
// while the layout keeps its logical sizes.
#include "StagedProgram.h"
#include "TestMain.h"
#include "VelOperateButton.h"
#include "VelOperateButtonListWidget.h"
#include "VelSMCalcResultItemWidget.h"
#include "VelSMCalcResultWidget.h"
#include "VelSMCartoonWindow.h"
#include "VelSMCentralBottomWidget.h"
#include "VelSMCentralWidget.h"
#include "VelSMCustomButton.h"
#include "VelSMMainWindow.h"
#include "VelSMOperateWidget.h"
#include "VelScrollWidget.h"
#include "ZCustomButton.h"
#include "ZCustomDlgTitleWidget.h"

#include <QDirIterator>
#include <QLabel>

namespace {

// Has to match the QT_SCALE_FACTOR the test runs with; initTestCase() checks that first.
constexpr int kRatio = 2;

// The widget's own painting at the screen's density, without any background.
QImage rendered(QWidget* pWidget)
{
    // The buffer is sized in device pixels, so a 16 by 16 button gets 32 by 32, and the ratio set
    // next lets the widget go on painting in logical coordinates.
    QImage image(pWidget->size() * kRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    // A new QImage holds uninitialised memory, so pixels the widget leaves untouched could differ
    // from run to run.
    image.fill(Qt::transparent);
    // Empty flags switch off the defaults, which would also paint the window background and the
    // child widgets.
    pWidget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The strip's frames lie side by side. frameSize is in the file's own pixels: frame 2 of a twin
// with 64 by 64 frames starts at x = 128. Format and ratio are matched to rendered(), so that a
// comparison comes down to the pixels.
QImage frameOf(const QString& strPath, int nFrame, const QSize& frameSize)
{
    QImage image = QImage(strPath)
                       .copy(QRect(QPoint(nFrame * frameSize.width(), 0), frameSize))
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    return image;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyPictureHasItsTwin();
    void layoutKeepsLogicalSizes();
    void stripButtons_data();
    void stripButtons();
    void sectionPicture();

private:
    QWidget* stripButton(const QString& strWhich) const;
    QWidget* picture() const;

    VelSMMainWindow* m_pWindow = nullptr;
};

void TestHiDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), qreal(kRatio));
    const QString strError = StagedProgram::copyBuiltCatalogue(
        QStringLiteral(TESSALY_PROGRAM_DIR), QStringLiteral(TESSALY_TESSCORE_FILE_NAME));
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
}

void TestHiDpi::init()
{
    m_pWindow = new VelSMMainWindow;
    m_pWindow->startUp();
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
    QCOMPARE(m_pWindow->devicePixelRatioF(), qreal(kRatio));
}

void TestHiDpi::cleanup()
{
    delete m_pWindow;
    m_pWindow = nullptr;
}

// The names are those in stripButtons_data(); an unknown one gives nullptr, which stripButtons()
// catches. The lookup walks the real window, so the buttons are tested in the state the program
// starts with.
QWidget* TestHiDpi::stripButton(const QString& strWhich) const
{
    VelSMCentralWidget* pCentral = m_pWindow->centralWidget();
    if (strWhich == QLatin1String("title bar close"))
        return m_pWindow->titleWidget()->closeButton();
    if (strWhich == QLatin1String("copy"))
        return pCentral->bottomWidget()->findChild<VelSMCalcResultWidget*>()->areaRow()->copyButton();
    if (strWhich == QLatin1String("first welded item"))
        return pCentral->operateWidget()->hanJieScroller()->buttonList()->buttons().first()->icon();
    return nullptr;
}

QWidget* TestHiDpi::picture() const
{
    // Made inside Tesscore, so of its own meta-object: found by class name.
    for (QWidget* pChild : m_pWindow->centralWidget()->bottomWidget()->findChildren<QWidget*>()) {
        if (pChild->inherits("VelHanJieWidget"))
            return pChild;
    }
    return nullptr;
}

void TestHiDpi::everyPictureHasItsTwin()
{
    int nPictures = 0;
    const QStringList roots { QStringLiteral(":/Image/Image"),
        QString(QCoreApplication::applicationDirPath() + QStringLiteral("/images")) };
    for (const QString& strRoot : roots) {
        QDirIterator it(strRoot, { QStringLiteral("*.png") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString strPath = it.next();
            if (strPath.endsWith(QLatin1String("@2x.png")))
                continue;
            ++nPictures;
            const QImage twin(strPath.left(strPath.size() - 4) + QStringLiteral("@2x.png"));
            QVERIFY2(twin.size() == QImage(strPath).size() * kRatio, qPrintable(strPath));
        }
    }
    // Without this, a wrong or empty folder would pass, as the loop would have nothing to compare.
    QVERIFY(nPictures > 20);
}

void TestHiDpi::layoutKeepsLogicalSizes()
{
    QCOMPARE(m_pWindow->size(), QSize(793, 561));
    QCOMPARE(m_pWindow->cartoonWindow()->size(), QSize(42, 120));
    QCOMPARE(m_pWindow->titleWidget()->closeButton()->size(), QSize(16, 16));
}

void TestHiDpi::stripButtons_data()
{
    QTest::addColumn<QString>("strWhich");
    QTest::addColumn<QString>("strPicture"); // relative paths lie in the program folder
    QTest::addColumn<QSize>("frameSize");
    // Counted from 0, so the selected welded item is the third frame.
    QTest::addColumn<int>("nFrame");

    QTest::newRow("title bar close, 2 frames, normal")
        << QStringLiteral("title bar close") << QStringLiteral(":/Image/Image/关闭.png") << QSize(16, 16) << 0;
    QTest::newRow("copy, 3 frames, normal")
        << QStringLiteral("copy") << QStringLiteral(":/Image/Image/复制.png") << QSize(42, 28) << 0;
    QTest::newRow("welded item from the program folder, 4 frames, selected")
        << QStringLiteral("first welded item") << QStringLiteral("images/icons/weld_h.png") << QSize(32, 32) << 2;
}

void TestHiDpi::stripButtons()
{
    QFETCH(QString, strWhich);
    QFETCH(QString, strPicture);
    QFETCH(QSize, frameSize);
    QFETCH(int, nFrame);
    QWidget* pButton = stripButton(strWhich);
    QVERIFY(pButton);
    // Resource paths start with a colon and stay as they are; others are made absolute, so the
    // result does not depend on the working directory.
    if (!strPicture.startsWith(QLatin1Char(':')))
        strPicture = QCoreApplication::applicationDirPath() + QLatin1Char('/') + strPicture;
    const QString strTwin = strPicture.left(strPicture.size() - 4) + QStringLiteral("@2x.png");

    // One frame's logical size, painted from the twin's frame pixel for pixel.
    QCOMPARE(pButton->size(), frameSize);
    const QImage expected = frameOf(strTwin, nFrame, frameSize * kRatio);
    QCOMPARE(expected.size(), frameSize * kRatio);
    QCOMPARE(rendered(pButton), expected);
    // The twin is not the ordinary picture stretched, or this would prove nothing.
    const QImage stretched = frameOf(strPicture, nFrame, frameSize).scaled(frameSize * kRatio);
    QVERIFY(stretched != expected);
}

void TestHiDpi::sectionPicture()
{
    QWidget* pPicture = picture();
    QVERIFY(pPicture);
    // The cast relies on the widget being a QLabel and is not checked at run time, because the
    // search went by class name.
    const QPixmap pixmap = static_cast<QLabel*>(pPicture)->pixmap(Qt::ReturnByValue);
    QCOMPARE(pixmap.devicePixelRatio(), qreal(kRatio));
    const QString strPath = QCoreApplication::applicationDirPath() + QStringLiteral("/images/sections/weld_h");
    const QImage twin(strPath + QStringLiteral("@2x.png"));
    // QPixmap::size() counts device pixels, so the label holds twice the ordinary picture's width
    // and height, while the ratio of 2 keeps its logical size.
    QCOMPARE(pixmap.size(), QImage(strPath + QStringLiteral(".png")).size() * kRatio);
    // Images of different formats do not compare as equal, so the pixmap is brought to the twin's
    // format first.
    QCOMPARE(pixmap.toImage().convertToFormat(twin.format()), twin);
}

TESSALY_STAGED_TEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"

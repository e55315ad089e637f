// The status bar: its labels, the version from a program file's version
// resource, the two clickable parts of the side-window entry, the arrow
// picture and the painted ground.
#include "StyleSheetLook.h"
#include "TestMain.h"
#include "VelSMStatusWidget.h"
#include "ZClickLabel.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

// The bar at the main window's size, shown.
struct Bar
{
    Bar()
    {
        // The tests compare absolute places, such as the right edge at 785 and picture rows 0 to
        // 27, so the size may not follow the layout or the screen.
        bar.setFixedSize(790, 28);
        bar.show();
    }
    VelSMStatusWidget bar;
};

} // namespace

class TestStatusBar : public QObject
{
    Q_OBJECT
private slots:
    void labels_data();
    void labels();
    void versionOfProgramFiles_data();
    void versionOfProgramFiles();
    void bothPartsOfTheEntryClick_data();
    void bothPartsOfTheEntryClick();
    void arrowPicture_data();
    void arrowPicture();
    void paintedGround();
};

void TestStatusBar::labels_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("text");
    // The plain labels take their colours from the palette and paint as they
    // did with these style sheets; the entry keeps its own.
    QTest::addColumn<QString>("styleSheet");
    // False means the label has to show the bar's own font instead of the 9-point one.
    QTest::addColumn<bool>("ownFont");
    QTest::newRow("credit") << QStringLiteral("credit") << QStringLiteral("Corvane钢结构和工作台联合出品")
                            << QStringLiteral("color: #636666; background: transparent") << true;
    QTest::newRow("separator, default font") << QStringLiteral("separator") << QStringLiteral("|")
                                             << QStringLiteral("color: #A9B4B9; background: transparent") << false;
    // This test program carries product version 2.10.300.4 and file version 7.8.9.10.
    QTest::newRow("version: the product version of this program file")
        << QStringLiteral("version") << QStringLiteral("版本号:2.10.300.4")
        << QStringLiteral("color: #636666; background: transparent") << true;
    QTest::newRow("window entry") << QStringLiteral("window") << QStringLiteral("了解Velora")
                                  << QStringLiteral("ZClickLabel {color: #636666;}") << true;
}

void TestStatusBar::labels()
{
    QFETCH(QString, part);
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);
    QFETCH(bool, ownFont);
    Bar bar;
    QVERIFY(QTest::qWaitForWindowExposed(&bar.bar));
    // The keys have to match the "part" column: value() returns a null pointer for an unknown key,
    // and the next check would dereference it.
    const QMap<QString, QLabel*> labels { { QStringLiteral("credit"), bar.bar.creditLabel() },
        { QStringLiteral("separator"), bar.bar.separatorLabel() },
        { QStringLiteral("version"), bar.bar.versionLabel() }, { QStringLiteral("window"), bar.bar.windowLabel() } };
    QLabel* pLabel = labels.value(part);
    QCOMPARE(pLabel->text(), text);
    // Only the entry still carries a style sheet whose text can be compared; the other labels are
    // judged by their look.
    if (part == QLatin1String("window"))
        QCOMPARE(pLabel->styleSheet(), styleSheet);
    else
        QVERIFY(StyleSheetLook::matches(pLabel, styleSheet));
    if (ownFont) {
        QCOMPARE(pLabel->font().family(), QStringLiteral("微软雅黑"));
        QCOMPARE(pLabel->font().pointSize(), 9);
        // On Qt 5's weight scale 50 is QFont::Normal, so a bold label fails here.
        QCOMPARE(pLabel->font().weight(), 50);
    } else {
        QCOMPARE(pLabel->font(), bar.bar.font());
    }
    // Left to right after a 15-pixel space: credit, "|", version; the entry at the right end.
    QCOMPARE(bar.bar.creditLabel()->x(), 15);
    // QRect::right() is the last column inside the rectangle, so a strictly greater x means the
    // labels may touch but not overlap.
    QVERIFY(bar.bar.separatorLabel()->x() > bar.bar.creditLabel()->geometry().right());
    QVERIFY(bar.bar.versionLabel()->x() > bar.bar.separatorLabel()->geometry().right());
    // Four columns stay free at the right end: in a bar of columns 0 to 789 the arrow's last one
    // is 785.
    QCOMPARE(bar.bar.arrowLabel()->geometry().right(), 790 - 4 - 1);
    QVERIFY(bar.bar.windowLabel()->geometry().right() < bar.bar.arrowLabel()->x());
}

void TestStatusBar::versionOfProgramFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("the program") << QStringLiteral(TESSALY_MAIN_PROGRAM)
                                 << QStringLiteral("版本号:" TESSALY_PRODUCT_VERSION);
    // A file that exists but has no version resource gives zeros, which is a different case from
    // the missing file in the next row with its fixed fallback.
    QTest::newRow("a file without a version resource")
        << QStringLiteral(TESSALY_NO_RESOURCE_FILE) << QStringLiteral("版本号:0.0.0.0");
    QTest::newRow("a missing file") << QStringLiteral(TESSALY_NO_RESOURCE_FILE ".absent")
                                    << QStringLiteral("版本号:1.0.0.8");
}

void TestStatusBar::versionOfProgramFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    // The call is static, so no bar is built and the path comes straight from the data row.
    QCOMPARE(VelSMStatusWidget::versionText(file), text);
}

void TestStatusBar::bothPartsOfTheEntryClick_data()
{
    QTest::addColumn<bool>("onArrow");
    QTest::newRow("the text") << false;
    QTest::newRow("the arrow") << true;
}

void TestStatusBar::bothPartsOfTheEntryClick()
{
    QFETCH(bool, onArrow);
    Bar bar;
    QVERIFY(QTest::qWaitForWindowExposed(&bar.bar));
    // The spy is connected before the first click and counts over both, so it has to read 1 after
    // the left click.
    QSignalSpy spy(&bar.bar, &VelSMStatusWidget::sigShowWindowButtonClicked);
    ZClickLabel* pLabel = onArrow ? bar.bar.arrowLabel() : bar.bar.windowLabel();
    QTest::mouseClick(pLabel, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(pLabel, Qt::RightButton);
    // Still 1: a right click on either part must not emit the signal.
    QCOMPARE(spy.count(), 1);
}

void TestStatusBar::arrowPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("loads");
    QTest::newRow("left arrow, side window open") << QStringLiteral(":/Image/Image/了解Velora-左.png") << true;
    QTest::newRow("right arrow, side window closed") << QStringLiteral(":/Image/Image/了解Velora-右.png") << true;
    QTest::newRow("a path that does not load") << QStringLiteral(":/Image/Image/none.png") << false;
}

void TestStatusBar::arrowPicture()
{
    // The three paths are set on a fresh bar each time, so a row starts from the right arrow and
    // not from the picture of the row before.
    QFETCH(QString, path);
    QFETCH(bool, loads);
    Bar bar;
    // At start the arrow points right.
    QCOMPARE(bar.bar.arrowLabel()->pixmap(Qt::ReturnByValue).toImage(),
        QImage(QStringLiteral(":/Image/Image/了解Velora-右.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    bar.bar.setShowWindowImage(path);
    // The path is kept as given even when no picture loads from it.
    QCOMPARE(bar.bar.showWindowImage(), path);
    const QImage shown = bar.bar.arrowLabel()->pixmap(Qt::ReturnByValue).toImage();
    // With a path that does not load the label ends up without a picture; the right arrow from the
    // start must not stay behind.
    QCOMPARE(!shown.isNull(), loads);
    if (loads) {
        QCOMPARE(shown.size(), QSize(13, 14));
        // The pixmap may hold its pixels in another format than the file does, so the file's
        // picture is converted first; otherwise equal pixels could compare as different.
        QCOMPARE(shown, QImage(path).convertToFormat(shown.format()));
    }
}

void TestStatusBar::paintedGround()
{
    Bar bar;
    QVERIFY(QTest::qWaitForWindowExposed(&bar.bar));
    const QImage column(QStringLiteral(":/Image/Image/底部条-背景.png"));
    // One pixel wide and as high as the bar, so the picture has to repeat across the width, and
    // its column 0 is the reference for any x below.
    QCOMPARE(column.size(), QSize(1, 28));
    // The picture ends lighter at the top than at the bottom.
    QVERIFY(QColor(column.pixel(0, 3)).lightness() > QColor(column.pixel(0, 26)).lightness());
    const QImage image = bar.bar.grab().toImage();
    // Every column, the first and the last included, also between the
    // transparent labels.
    const int nMiddle = (bar.bar.versionLabel()->geometry().right() + bar.bar.windowLabel()->x()) / 2;
    // Column 10 lies in the 15-pixel space before the first label, nMiddle halfway between the
    // version label and the entry, and 789 is the last column of 790.
    for (int x : { 0, 10, nMiddle, 789 }) {
        for (int y : { 0, 1, 14, 27 })
            QCOMPARE(image.pixelColor(x, y), QColor(column.pixel(0, y)));
    }
}

TESSALY_TEST_MAIN(TestStatusBar)
#include "tst_statusbar.moc"

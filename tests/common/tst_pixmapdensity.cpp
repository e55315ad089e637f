// The picture loader: the "@2x" twin on a screen denser than one device pixel
// per pixel, the picture itself otherwise, and sizes in logical pixels.
#include "TessPixmap.h"
#include "TestMain.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

// Qt Test runs the slots in the order they are declared, with initTestCase before the rest, so
// noImagePlugins has to stay the first ordinary test.
class TestPixmapDensity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Before any picture is written through Qt, which loads the plug-ins.
    void noImagePlugins();
    void doubleDensityPath_data();
    void doubleDensityPath();
    void load_data();
    void load();
    void loadPart_data();
    void loadPart();
    void rewrittenFileReadAgain();
    void readAhead();

private:
    bool writePictures();

    QTemporaryDir m_dir;
};

// Reading a PNG loads none of Qt's image plug-ins (each would be loaded, with
// its libraries, only to be asked whether it reads PNG).
void TestPixmapDensity::noImagePlugins()
{
#ifdef Q_OS_LINUX
    QTemporaryDir dir;
    // A blue 3 x 2 picture, written as bytes.
    const QString strPath = dir.filePath(QStringLiteral("blue.png"));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAEElEQVR4nGNgYPj/H4GROACPigv118"
                                      "uacgAAAABJRU5ErkJggg=="));
    // Closing writes out what QFile still holds in its buffer, so the loader finds the whole
    // picture.
    file.close();
    QCOMPARE(TessPixmap::pictureSize(strPath), QSize(3, 2));
    const QPixmap pixmap = TessPixmap::load(strPath, 1.0);
    QCOMPARE(QColor(pixmap.toImage().pixel(0, 0)), QColor(Qt::blue));
    // Linux lists every file mapped into the process here, shared libraries included. A loaded
    // image plug-in would show up by its folder name, imageformats.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("/imageformats/"));
#else
    QSKIP("reads the process's mapped files from /proc");
#endif
}

void TestPixmapDensity::initTestCase()
{
    // Checks the folder and nothing more. Pictures written here through QImage would load the
    // plug-ins before noImagePlugins has looked for them.
    QVERIFY(m_dir.isValid());
}

// Returns false at the first picture that cannot be saved. It is called by the data functions of
// load and loadPart, so each of these tests also works when run by itself.
bool TestPixmapDensity::writePictures()
{
    // A strip of two 3 x 2 frames (the second a darker shade), its twin at twice
    // the size in another colour, and a picture without a twin.
    const auto write
        = [this](const QString& strName, const QSize& size, Qt::GlobalColor colour, Qt::GlobalColor secondFrame) {
              QImage image(size, QImage::Format_ARGB32);
              image.fill(colour);
              // Recolours the right half pixel by pixel: x 3 to 5 in the 6 wide strip, 6 to 11 in
              // its 12 wide twin. The single picture passes the same colour twice and stays
              // uniform.
              for (int y = 0; y < size.height(); ++y) {
                  for (int x = size.width() / 2; x < size.width(); ++x)
                      image.setPixel(x, y, QColor(secondFrame).rgba());
              }
              return image.save(m_dir.filePath(strName));
          };
    return write(QStringLiteral("strip.png"), QSize(6, 2), Qt::red, Qt::darkRed)
        && write(QStringLiteral("strip@2x.png"), QSize(12, 4), Qt::blue, Qt::darkBlue)
        && write(QStringLiteral("single.png"), QSize(5, 7), Qt::green, Qt::green);
}

void TestPixmapDensity::doubleDensityPath_data()
{
    QTest::addColumn<QString>("strPath");
    QTest::addColumn<QString>("strExpected");
    QTest::newRow("resource") << QStringLiteral(":/Image/Image/28.png") << QStringLiteral(":/Image/Image/28@2x.png");
    QTest::newRow("program folder") << QStringLiteral("/opt/t/images/sections/h_beam.png")
                                    << QStringLiteral("/opt/t/images/sections/h_beam@2x.png");
    QTest::newRow("Chinese name") << QStringLiteral(":/Image/Image/关闭.png")
                                  << QStringLiteral(":/Image/Image/关闭@2x.png");
    // The point belongs to the folder, so the file has no extension and the mark goes at the very
    // end. A search for the last point in the whole path would split the folder name.
    QTest::newRow("point in a folder, none in the name")
        << QStringLiteral("/opt/t.1/picture") << QStringLiteral("/opt/t.1/picture@2x");
}

void TestPixmapDensity::doubleDensityPath()
{
    QFETCH(QString, strPath);
    QFETCH(QString, strExpected);
    QCOMPARE(TessPixmap::doubleDensityPath(strPath), strExpected);
}

void TestPixmapDensity::load_data()
{
    QVERIFY(writePictures());
    QTest::addColumn<QString>("strName");
    QTest::addColumn<qreal>("dScreenRatio");
    QTest::addColumn<QColor>("expectedColour");
    QTest::addColumn<qreal>("dPictureRatio");
    QTest::addColumn<QSize>("logicalSize");

    QTest::newRow("ratio 1: the picture itself")
        << QStringLiteral("strip.png") << 1.0 << QColor(Qt::red) << 1.0 << QSize(6, 2);
    // The twin has 12 x 4 pixels; at a ratio of 2 that is again 6 x 2 logical pixels, so a layout
    // is the same on either screen.
    QTest::newRow("ratio 2: the twin, same logical size")
        << QStringLiteral("strip.png") << 2.0 << QColor(Qt::blue) << 2.0 << QSize(6, 2);
    // The pixmap carries the ratio of the file, 2, and not the 1.5 of the screen. With 1.5 its
    // logical size would come out as 8 wide instead of 6.
    QTest::newRow("ratio 1.5: the twin") << QStringLiteral("strip.png") << 1.5 << QColor(Qt::blue) << 2.0
                                         << QSize(6, 2);
    // When there is no twin the picture keeps ratio 1, so its logical size stays 5 x 7 on the
    // denser screen too.
    QTest::newRow("ratio 2 without a twin: the picture itself")
        << QStringLiteral("single.png") << 2.0 << QColor(Qt::green) << 1.0 << QSize(5, 7);
}

void TestPixmapDensity::load()
{
    QFETCH(QString, strName);
    QFETCH(qreal, dScreenRatio);
    QFETCH(QColor, expectedColour);
    QFETCH(qreal, dPictureRatio);
    QFETCH(QSize, logicalSize);
    const QPixmap pixmap = TessPixmap::load(m_dir.filePath(strName), dScreenRatio);
    QVERIFY(!pixmap.isNull());
    QCOMPARE(QColor(pixmap.toImage().pixel(0, 0)), expectedColour);
    QCOMPARE(pixmap.devicePixelRatio(), dPictureRatio);
    QCOMPARE(TessPixmap::logicalSize(pixmap), logicalSize);
}

void TestPixmapDensity::loadPart_data()
{
    QVERIFY(writePictures());
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QRect>("logicalPart");
    QTest::addColumn<qreal>("dScreenRatio");
    QTest::addColumn<QColor>("firstColour");
    QTest::addColumn<QColor>("lastColour");
    QTest::addColumn<qreal>("dPictureRatio");

    QTest::newRow("ratio 1, first frame")
        << QStringLiteral("strip.png") << QRect(0, 0, 3, 2) << 1.0 << QColor(Qt::red) << QColor(Qt::red) << 1.0;
    QTest::newRow("ratio 1, second frame")
        << QStringLiteral("strip.png") << QRect(3, 0, 3, 2) << 1.0 << QColor(Qt::darkRed) << QColor(Qt::darkRed) << 1.0;
    // Columns 2 and 3: the last one of the first frame and the first one of the second, so a part
    // that is off by one column shows the wrong colour at one end.
    QTest::newRow("ratio 1, across both")
        << QStringLiteral("strip.png") << QRect(2, 0, 2, 2) << 1.0 << QColor(Qt::red) << QColor(Qt::darkRed) << 1.0;
    QTest::newRow("ratio 2, second frame of the twin") << QStringLiteral("strip.png") << QRect(3, 0, 3, 2) << 2.0
                                                       << QColor(Qt::darkBlue) << QColor(Qt::darkBlue) << 2.0;
    // The part is given in logical pixels and doubled for the twin: x 2 to 3 becomes pixels 4 to
    // 7, of which 4 and 5 are blue, 6 and 7 dark blue.
    QTest::newRow("ratio 2, across both of the twin")
        << QStringLiteral("strip.png") << QRect(2, 0, 2, 2) << 2.0 << QColor(Qt::blue) << QColor(Qt::darkBlue) << 2.0;
    QTest::newRow("ratio 2 without a twin")
        << QStringLiteral("single.png") << QRect(1, 1, 2, 3) << 2.0 << QColor(Qt::green) << QColor(Qt::green) << 1.0;
}

// Only the part is read, from the same file load picks, and it covers the
// part's logical size.
void TestPixmapDensity::loadPart()
{
    QFETCH(QString, strName);
    QFETCH(QRect, logicalPart);
    QFETCH(qreal, dScreenRatio);
    QFETCH(QColor, firstColour);
    QFETCH(QColor, lastColour);
    QFETCH(qreal, dPictureRatio);
    const QPixmap part = TessPixmap::loadPart(m_dir.filePath(strName), logicalPart, dScreenRatio);
    QVERIFY(!part.isNull());
    QCOMPARE(part.devicePixelRatio(), dPictureRatio);
    // The ratio must be set on the part as well: 4 x 4 pixels cut from the twin count as 2 x 2.
    QCOMPARE(TessPixmap::logicalSize(part), logicalPart.size());
    const QImage image = part.toImage();
    QCOMPARE(QColor(image.pixel(0, 0)), firstColour);
    // The image is measured in its own pixels, so the last one is found from its width and height
    // and not from the logical part.
    QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)), lastColour);
}

// Pictures are kept once read; a file written anew is read anew.
void TestPixmapDensity::rewrittenFileReadAgain()
{
    const QString strPath = m_dir.filePath(QStringLiteral("rewritten.png"));
    QImage first(QSize(2, 2), QImage::Format_ARGB32);
    first.fill(Qt::red);
    QVERIFY(first.save(strPath));
    // This first load gives the loader a picture to keep. The new file differs in both size and
    // colour, so an old copy handed out afterwards fails the checks below.
    QCOMPARE(TessPixmap::load(strPath, 1.0).size(), QSize(2, 2));
    QImage second(QSize(3, 4), QImage::Format_ARGB32);
    second.fill(Qt::blue);
    QVERIFY(second.save(strPath));
    const QPixmap pixmap = TessPixmap::load(strPath, 1.0);
    QCOMPARE(pixmap.size(), QSize(3, 4));
    QCOMPARE(QColor(pixmap.toImage().pixel(0, 0)), QColor(Qt::blue));
    QCOMPARE(TessPixmap::pictureSize(strPath), QSize(3, 4));
    // For a file that is not there the answer is an invalid size, which callers can test with
    // isValid().
    QVERIFY(!TessPixmap::pictureSize(m_dir.filePath(QStringLiteral("missing.png"))).isValid());
}

// A picture read ahead is the one load() or loadPart() then gives; one that
// cannot be read stays null.
void TestPixmapDensity::readAhead()
{
    // A yellow picture with one magenta pixel in the bottom right corner, which shows whether a
    // part was cut from the right place. The path comes back empty when saving fails.
    const auto write = [this](const QString& strName) {
        QImage image(QSize(4, 2), QImage::Format_ARGB32);
        image.fill(Qt::yellow);
        image.setPixel(3, 1, QColor(Qt::magenta).rgba());
        return image.save(m_dir.filePath(strName)) ? m_dir.filePath(strName) : QString();
    };
    const QString strWhole = write(QStringLiteral("ahead-whole.png"));
    const QString strParts = write(QStringLiteral("ahead-parts.png"));
    QVERIFY(!strWhole.isEmpty() && !strParts.isEmpty());
    TessPixmap::readAhead(strWhole);
    // Asking twice for the same path is allowed and must not change what load gives.
    TessPixmap::readAhead(strWhole);
    TessPixmap::readAhead(strParts);
    const QImage whole = TessPixmap::load(strWhole, 1.0).toImage();
    QCOMPARE(whole.size(), QSize(4, 2));
    QCOMPARE(QColor(whole.pixel(3, 1)), QColor(Qt::magenta));
    // A second load gives the same image, so the picture read ahead is not lost once it has been
    // handed out.
    QCOMPARE(TessPixmap::load(strWhole, 1.0).toImage(), whole);
    // Picture pixel (2, 0) becomes (0, 0) of the part and (3, 1) becomes (1, 1), where the magenta
    // pixel is expected.
    const QImage part = TessPixmap::loadPart(strParts, QRect(2, 0, 2, 2), 1.0).toImage();
    QCOMPARE(part.size(), QSize(2, 2));
    QCOMPARE(QColor(part.pixel(0, 0)), QColor(Qt::yellow));
    QCOMPARE(QColor(part.pixel(1, 1)), QColor(Qt::magenta));
    // The left half of the same file, asked for after the right one: its pixel (1, 1) is yellow,
    // so the part cut first does not stand in for the whole picture.
    QCOMPARE(TessPixmap::loadPart(strParts, QRect(0, 0, 2, 2), 1.0).toImage().pixel(1, 1), QColor(Qt::yellow).rgba());

    // Reading ahead reports nothing to the caller; that the file is missing shows in the null
    // pixmap load returns.
    TessPixmap::readAhead(m_dir.filePath(QStringLiteral("missing.png")));
    QVERIFY(TessPixmap::load(m_dir.filePath(QStringLiteral("missing.png")), 1.0).isNull());
}

TESSALY_TEST_MAIN(TestPixmapDensity)
#include "tst_pixmapdensity.moc"

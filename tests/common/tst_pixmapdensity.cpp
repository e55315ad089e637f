// The picture loader: the "@2x" twin on a screen denser than one device pixel
// per pixel, the picture itself otherwise, and sizes in logical pixels.
#include "TessPixmap.h"
#include "TestMain.h"

#include <QImage>
#include <QTemporaryDir>

class TestPixmapDensity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void doubleDensityPath_data();
    void doubleDensityPath();
    void load_data();
    void load();
    void loadPart_data();
    void loadPart();

private:
    QTemporaryDir m_dir;
};

void TestPixmapDensity::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A strip of two 3 x 2 frames (the second a darker shade), its twin at twice
    // the size in another colour, and a picture without a twin.
    const auto write
        = [this](const QString& strName, const QSize& size, Qt::GlobalColor colour, Qt::GlobalColor secondFrame) {
              QImage image(size, QImage::Format_ARGB32);
              image.fill(colour);
              for (int y = 0; y < size.height(); ++y) {
                  for (int x = size.width() / 2; x < size.width(); ++x)
                      image.setPixel(x, y, QColor(secondFrame).rgba());
              }
              return image.save(m_dir.filePath(strName));
          };
    QVERIFY(write(QStringLiteral("strip.png"), QSize(6, 2), Qt::red, Qt::darkRed));
    QVERIFY(write(QStringLiteral("strip@2x.png"), QSize(12, 4), Qt::blue, Qt::darkBlue));
    QVERIFY(write(QStringLiteral("single.png"), QSize(5, 7), Qt::green, Qt::green));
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
    QTest::addColumn<QString>("strName");
    QTest::addColumn<qreal>("dScreenRatio");
    QTest::addColumn<QColor>("expectedColour");
    QTest::addColumn<qreal>("dPictureRatio");
    QTest::addColumn<QSize>("logicalSize");

    QTest::newRow("ratio 1: the picture itself")
        << QStringLiteral("strip.png") << 1.0 << QColor(Qt::red) << 1.0 << QSize(6, 2);
    QTest::newRow("ratio 2: the twin, same logical size")
        << QStringLiteral("strip.png") << 2.0 << QColor(Qt::blue) << 2.0 << QSize(6, 2);
    QTest::newRow("ratio 1.5: the twin") << QStringLiteral("strip.png") << 1.5 << QColor(Qt::blue) << 2.0
                                         << QSize(6, 2);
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
    QTest::newRow("ratio 1, across both")
        << QStringLiteral("strip.png") << QRect(2, 0, 2, 2) << 1.0 << QColor(Qt::red) << QColor(Qt::darkRed) << 1.0;
    QTest::newRow("ratio 2, second frame of the twin") << QStringLiteral("strip.png") << QRect(3, 0, 3, 2) << 2.0
                                                       << QColor(Qt::darkBlue) << QColor(Qt::darkBlue) << 2.0;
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
    QCOMPARE(TessPixmap::logicalSize(part), logicalPart.size());
    const QImage image = part.toImage();
    QCOMPARE(QColor(image.pixel(0, 0)), firstColour);
    QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)), lastColour);
}

TESSALY_TEST_MAIN(TestPixmapDensity)
#include "tst_pixmapdensity.moc"

// The picture loader: the "@2x" twin on a screen denser than one device pixel
// per pixel, the picture itself otherwise, and sizes in logical pixels.
#include "TessPixmap.h"
#include "TestMain.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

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
    file.close();
    QCOMPARE(TessPixmap::pictureSize(strPath), QSize(3, 2));
    const QPixmap pixmap = TessPixmap::load(strPath, 1.0);
    QCOMPARE(QColor(pixmap.toImage().pixel(0, 0)), QColor(Qt::blue));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("/imageformats/"));
#else
    QSKIP("reads the process's mapped files from /proc");
#endif
}

void TestPixmapDensity::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

bool TestPixmapDensity::writePictures()
{
    // A strip of two 3 x 2 frames, its twin at twice the size in another colour,
    // and a picture without a twin.
    const auto write = [this](const QString& strName, const QSize& size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        return image.save(m_dir.filePath(strName));
    };
    return write(QStringLiteral("strip.png"), QSize(6, 2), Qt::red)
        && write(QStringLiteral("strip@2x.png"), QSize(12, 4), Qt::blue)
        && write(QStringLiteral("single.png"), QSize(5, 7), Qt::green);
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
    QVERIFY(writePictures());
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

// Pictures are kept once read; a file written anew is read anew.
void TestPixmapDensity::rewrittenFileReadAgain()
{
    const QString strPath = m_dir.filePath(QStringLiteral("rewritten.png"));
    QImage first(QSize(2, 2), QImage::Format_ARGB32);
    first.fill(Qt::red);
    QVERIFY(first.save(strPath));
    QCOMPARE(TessPixmap::load(strPath, 1.0).size(), QSize(2, 2));
    QImage second(QSize(3, 4), QImage::Format_ARGB32);
    second.fill(Qt::blue);
    QVERIFY(second.save(strPath));
    const QPixmap pixmap = TessPixmap::load(strPath, 1.0);
    QCOMPARE(pixmap.size(), QSize(3, 4));
    QCOMPARE(QColor(pixmap.toImage().pixel(0, 0)), QColor(Qt::blue));
    QCOMPARE(TessPixmap::pictureSize(strPath), QSize(3, 4));
    QVERIFY(!TessPixmap::pictureSize(m_dir.filePath(QStringLiteral("missing.png"))).isValid());
}

// A picture read ahead is the one load() reads, taken once; a file read ahead
// and written anew before it is loaded is not read ahead again.
void TestPixmapDensity::readAhead()
{
    QVERIFY(writePictures());
    const QString strStrip = m_dir.filePath(QStringLiteral("strip.png"));
    TessPixmap::readAhead(strStrip);
    TessPixmap::readAhead(strStrip);
    const QPixmap strip = TessPixmap::load(strStrip, 1.0);
    QCOMPARE(strip.size(), QSize(6, 2));
    QCOMPARE(QColor(strip.toImage().pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(TessPixmap::load(strStrip, 1.0).toImage(), strip.toImage());

    TessPixmap::readAhead(m_dir.filePath(QStringLiteral("missing.png")));
    QVERIFY(TessPixmap::load(m_dir.filePath(QStringLiteral("missing.png")), 1.0).isNull());
}

TESSALY_TEST_MAIN(TestPixmapDensity)
#include "tst_pixmapdensity.moc"

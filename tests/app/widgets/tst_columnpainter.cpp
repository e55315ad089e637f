// The bars' backgrounds: a 1-pixel-wide picture in every column, drawn exactly
// as drawing it column by column does, at any density, stretched or not.
#include "TestMain.h"
#include "ZColumnPainter.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// A column with a gradient of colour and of transparency, nRows logical pixels
// high at the given density.
QPixmap gradientColumn(int nRows, qreal dRatio)
{
    // 28 rows at density 2.0 give an image 2 pixels wide and 56 high, which is still one logical
    // pixel wide.
    const int nPixels = qRound(nRows * dRatio);
    QImage image(QSize(qRound(dRatio), nPixels), QImage::Format_ARGB32);
    for (int y = 0; y < nPixels; ++y) {
        // The blue part differs by 50 between neighbouring pixels, 90 and 140 at double density,
        // so swapped or merged pixels would show. The remainders keep all four channels within 0
        // to 255 at any height.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 + y * 3 % 200, 200 - y % 150, 90 + x * 50, 120 + y % 130));
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // Without this the pixmap would count as 56 logical rows instead of 28.
    pixmap.setDevicePixelRatio(dRatio);
    return pixmap;
}

QImage canvas(const QSize& size, qreal dRatio)
{
    // The size is given in logical pixels and multiplied here, because a QImage is created in
    // device pixels.
    QImage image(size * dRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dRatio);
    // An opaque colour, so that the column's transparency blends with something and a wrong blend
    // changes the result.
    image.fill(QColor(0x30, 0x60, 0x90));
    return image;
}

} // namespace

class TestColumnPainter : public QObject
{
    Q_OBJECT
private slots:
    void asColumnByColumn_data();
    void asColumnByColumn();
};

void TestColumnPainter::asColumnByColumn_data()
{
    QTest::addColumn<int>("nPictureRows");
    QTest::addColumn<int>("nTop");
    // -1 stands for the picture's own height; any other value here is the height to stretch or
    // shrink to.
    QTest::addColumn<int>("nHeight");
    QTest::addColumn<qreal>("dRatio");
    QTest::addColumn<qreal>("dCanvasRatio");
    QTest::addColumn<bool>("bAntialiased");
    QTest::newRow("own height") << 31 << 0 << -1 << 1.0 << 1.0 << false;
    QTest::newRow("own height, antialiased") << 133 << 0 << -1 << 1.0 << 1.0 << true;
    // Names the picture's real height, so the result has to be the same as with -1.
    QTest::newRow("own height given, below the top") << 12 << 5 << 12 << 1.0 << 1.0 << false;
    QTest::newRow("stretched") << 12 << 4 << 3 << 1.0 << 1.0 << false;
    QTest::newRow("double density") << 28 << 0 << -1 << 2.0 << 2.0 << false;
    QTest::newRow("double density, stretched") << 10 << 2 << 25 << 2.0 << 2.0 << true;
    QTest::newRow("plain picture on a dense screen") << 28 << 1 << -1 << 1.0 << 2.0 << false;
}

void TestColumnPainter::asColumnByColumn()
{
    QFETCH(int, nPictureRows);
    QFETCH(int, nTop);
    QFETCH(int, nHeight);
    QFETCH(qreal, dRatio);
    QFETCH(qreal, dCanvasRatio);
    QFETCH(bool, bAntialiased);
    const QPixmap column = gradientColumn(nPictureRows, dRatio);
    const int nWidth = 97;
    // Leaves 3 columns free on the right and at least 2 rows below, so drawing too far is caught
    // as well. In the "stretched" row this gives 100 by 18: 4 + 12 + 2 rows.
    const QSize size(nWidth + 3, nTop + qMax(nHeight, nPictureRows) + 2);

    QImage expected = canvas(size, dCanvasRatio);
    {
        // The inner block ends the painter before the image is used again for the comparison.
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, bAntialiased);
        const int nRows = nHeight < 0 ? nPictureRows : nHeight;
        // The reference result: one call for each logical column, with the same render hint as the
        // painter under test.
        for (int x = 0; x < nWidth; ++x)
            painter.drawPixmap(QRect(x, nTop, 1, nRows), column);
    }
    QImage drawn = canvas(size, dCanvasRatio);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing, bAntialiased);
        ZColumnPainter::drawColumns(painter, column, nWidth, nTop, nHeight);
    }
    // Compares every pixel without tolerance, so even a rounding difference in blending or scaling
    // fails.
    QCOMPARE(drawn, expected);
}

TESSALY_TEST_MAIN(TestColumnPainter)
#include "tst_columnpainter.moc"

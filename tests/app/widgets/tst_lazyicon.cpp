// The icon over picture files that are read when first drawn: it answers
// as a QIcon made from the same files, and reads them only then.
#include "TestMain.h"
#include "ZLazyIconEngine.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

QString writePicture(const QTemporaryDir& dir, int nSize, const QColor& colour)
{
    QImage picture(nSize, nSize, QImage::Format_ARGB32);
    picture.fill(colour);
    const QString strPath = dir.filePath(QStringLiteral("icon-%1.png").arg(nSize));
    return picture.save(strPath) ? strPath : QString();
}

} // namespace

class TestLazyIcon : public QObject
{
    Q_OBJECT
private slots:
    void drawsAsAnIconOfTheFiles_data();
    void drawsAsAnIconOfTheFiles();
    void readsTheFilesWhenFirstDrawn();
    void emptyIsNull();
};

void TestLazyIcon::drawsAsAnIconOfTheFiles_data()
{
    QTest::addColumn<bool>("sized"); // the files given with their sizes
    QTest::newRow("files with their sizes") << true;
    QTest::newRow("files without sizes") << false;
}

void TestLazyIcon::drawsAsAnIconOfTheFiles()
{
    QFETCH(bool, sized);
    QTemporaryDir dir;
    QVector<QPair<QString, QSize>> files;
    QIcon eager;
    for (int nSize : { 16, 32 }) {
        const QString strPath = writePicture(dir, nSize, nSize == 16 ? Qt::red : Qt::blue);
        QVERIFY(!strPath.isEmpty());
        const QSize size = sized ? QSize(nSize, nSize) : QSize();
        files.append({ strPath, size });
        eager.addFile(strPath, size);
    }
    const QIcon lazy = ZLazyIconEngine::icon(files);
    QVERIFY(!lazy.isNull());
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());
    for (const QSize& size : { QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(64, 64) }) {
        QCOMPARE(lazy.actualSize(size), eager.actualSize(size));
        QCOMPARE(lazy.pixmap(size).toImage(), eager.pixmap(size).toImage());
        QCOMPARE(lazy.pixmap(size, QIcon::Disabled).toImage(), eager.pixmap(size, QIcon::Disabled).toImage());
    }
}

void TestLazyIcon::readsTheFilesWhenFirstDrawn()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("icon-16.png"));
    const QIcon icon = ZLazyIconEngine::icon({ { strPath, QSize(16, 16) } });
    // Its sizes come from what it was given: the file need not exist yet.
    QCOMPARE(icon.availableSizes(), QList<QSize>({ QSize(16, 16) }));
    QCOMPARE(writePicture(dir, 16, Qt::green), strPath);
    QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::green));
}

void TestLazyIcon::emptyIsNull()
{
    QVERIFY(ZLazyIconEngine::icon({}).isNull());
}

TESSALY_TEST_MAIN(TestLazyIcon)
#include "tst_lazyicon.moc"

#include "LoopbackHttpServer.h"
#include "LumWebView.h"
#include "LumWebViewWrapper.h"
#include "TestMain.h"

#include <QImageReader>
#include <QMovie>
#include <QSignalSpy>
#include <QWebElement>
#include <QWebFrame>

// The web panel's own files in the program directory: the loading animation
// decodes as a loop of frames, and the error page shows the status code it is
// handed and offers the retry link. Pictures land in this build folder.
class TestWebPages : public QObject
{
    Q_OBJECT
private slots:
    void loadingAnimationDecodes();
    void errorPageShowsTheCodeAndRetryLink();
};

void TestWebPages::loadingAnimationDecodes()
{
    QMovie movie(QStringLiteral(TESSALY_PROGRAM_DIR "/loading.gif"));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 8);
    QImageReader reader(QStringLiteral(TESSALY_PROGRAM_DIR "/loading.gif"));
    QList<QImage> frames;
    for (QImage image = reader.read(); !image.isNull(); image = reader.read())
        frames.append(image.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(frames.size(), 8);
    const QImage first = frames.first();
    QCOMPARE(first.size(), QSize(32, 32));
    QVERIFY(first.save(QStringLiteral(SCREENSHOT_DIR "/loading-frame0.png")));
    QCOMPARE(first.pixel(16, 16), qRgb(255, 255, 255));
    // The brightest dot of the first frame sits at the top of the ring.
    QCOMPARE(first.pixel(16, 5), qRgb(0x2C, 0x7E, 0xD6));
    QCOMPARE(frames.at(2).pixel(27, 16), qRgb(0x2C, 0x7E, 0xD6));
}

void TestWebPages::errorPageShowsTheCodeAndRetryLink()
{
    LumWebViewWrapper wrapper;
    QVERIFY(wrapper.setErrorPage(QStringLiteral(TESSALY_PROGRAM_DIR "/404.html")));
    wrapper.resize(340, 300);
    wrapper.show();
    LoopbackHttpServer server;
    QVERIFY(server.listen());
    wrapper.loadUrl(server.url(QStringLiteral("/missing")), {});
    QWebFrame* pFrame = wrapper.webView()->page()->mainFrame();
    QTRY_COMPARE_WITH_TIMEOUT(
        pFrame->findFirstElement(QStringLiteral("#code")).toPlainText(), QStringLiteral("错误代码：404"), 20000);
    QCOMPARE(pFrame->findFirstElement(QStringLiteral("#retry")).attribute(QStringLiteral("href")),
        LumWebViewWrapper::retryAddress());
    QVERIFY(wrapper.grab().save(QStringLiteral(SCREENSHOT_DIR "/errorpage.png")));
}

TESSALY_TEST_MAIN(TestWebPages)
#include "tst_webpages.moc"

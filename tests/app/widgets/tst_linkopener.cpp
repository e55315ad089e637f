// The program's one opener of links on the desktop: xdg-open (a recording
// fake first on PATH) gets the address as its one argument, never through a
// shell; when it cannot be started or cannot open the address, a box shows
// the address and copies it.
#include "LumBrowser.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// The box the opener shows, once it is there.
QMessageBox* shownBox()
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pBox = qobject_cast<QMessageBox*>(pWidget);
        if (pBox && pBox->isVisible())
            return pBox;
    }
    return nullptr;
}

} // namespace

class TestLinkOpener : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void desktopOpener_data();
    void desktopOpener();

private:
    // Puts a fake xdg-open that records its arguments and exits with
    // nExitCode first on PATH; nExitCode < 0: no xdg-open on PATH at all.
    void installFakeOpener(int nExitCode);
    QStringList recordedArguments() const;

    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

void TestLinkOpener::init()
{
    QVERIFY(m_dir.isValid());
    m_oldPath = qgetenv("PATH");
    QFile::remove(m_dir.filePath(QStringLiteral("record.txt")));
}

void TestLinkOpener::cleanup()
{
    qputenv("PATH", m_oldPath);
    while (QMessageBox* pBox = shownBox())
        pBox->close();
}

void TestLinkOpener::installFakeOpener(int nExitCode)
{
    const QString strBin = m_dir.filePath(QStringLiteral("bin%1").arg(nExitCode));
    QVERIFY(QDir().mkpath(strBin));
    if (nExitCode >= 0) {
        QFile script(strBin + QStringLiteral("/xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        const QString strRecord = m_dir.filePath(QStringLiteral("record.txt"));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1.tmp' && mv '%1.tmp' '%1'\nexit %2\n")
                         .arg(strRecord)
                         .arg(nExitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(strBin) + ':' + m_oldPath);
    } else {
        qputenv("PATH", QFile::encodeName(strBin));
    }
}

QStringList TestLinkOpener::recordedArguments() const
{
    QFile record(m_dir.filePath(QStringLiteral("record.txt")));
    if (!record.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList lines = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

void TestLinkOpener::desktopOpener_data()
{
    QTest::addColumn<int>("exitCode"); // of xdg-open; -1: not installed
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");

    // Shell syntax in the address: it must arrive as one plain argument.
    const QString strShelly = QStringLiteral("http://127.0.0.1:9/x;touch $(id) `id`?q=\"a b\"&r='c'|d");
    QTest::newRow("opened") << 0 << strShelly << true;
    QTest::newRow("mail address") << 0 << QStringLiteral("mailto:帮助@h.example?subject=型钢") << true;
    QTest::newRow("no program for the address (exit 3)") << 3 << strShelly << false;
    QTest::newRow("the program failed (exit 4)") << 4 << QStringLiteral("https://h.example/a") << false;
    QTest::newRow("no xdg-open") << -1 << QStringLiteral("https://h.example/a") << false;
    QTest::newRow("a long address: shown cut, copied whole")
        << 3 << QStringLiteral("https://h.example/") + QString(2000, QLatin1Char('z')) << false;
}

void TestLinkOpener::desktopOpener()
{
    QFETCH(int, exitCode);
    QFETCH(QString, address);
    QFETCH(bool, opened);
    installFakeOpener(exitCode);
    QGuiApplication::clipboard()->clear();

    LumBrowser::open(address);
    const QUrl url(address, QUrl::TolerantMode);
    if (exitCode >= 0) {
        QTRY_VERIFY_WITH_TIMEOUT(!recordedArguments().isEmpty(), 10000);
        QCOMPARE(recordedArguments(), QStringList({ QStringLiteral("1"), QString::fromLatin1(url.toEncoded()) }));
    }
    if (opened) {
        // The opener's status has arrived once its process is gone: no box.
        QTRY_VERIFY_WITH_TIMEOUT(qApp->findChildren<QProcess*>().isEmpty(), 10000);
        QCoreApplication::processEvents();
        QVERIFY(!shownBox());
        return;
    }

    QMessageBox* pBox = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pBox = shownBox()) != nullptr, 10000);
    QCOMPARE(pBox->windowTitle(), QStringLiteral("无法打开链接"));
    const QString strShown = url.toString();
    const QString strExpected = strShown.size() <= 300 ? strShown : strShown.left(300) + QStringLiteral("…");
    QCOMPARE(pBox->text(),
        QStringLiteral("没有能打开这个链接的浏览器。请复制下面的地址，在浏览器中打开：\n\n") + strExpected);
    QCOMPARE(pBox->textFormat(), Qt::PlainText);
    QStringList buttons;
    for (QAbstractButton* pButton : pBox->buttons())
        buttons << pButton->text();
    buttons.sort();
    QCOMPARE(buttons, QStringList({ QStringLiteral("关闭"), QStringLiteral("复制地址") }));
    QCOMPARE(pBox->defaultButton()->text(), QStringLiteral("复制地址"));
    pBox->defaultButton()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), strShown);
    QTRY_VERIFY(!shownBox());
}

TESSALY_TEST_MAIN(TestLinkOpener)
#include "tst_linkopener.moc"

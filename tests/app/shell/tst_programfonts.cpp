// The stand-ins for "微软雅黑" chosen once at start draw every character of
// the catalogue at the program's sizes exactly as the system's font fallback
// draws them when it is asked anew each time (a probe program draws both ways).
#include "TestMain.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

class TestProgramFonts : public QObject
{
    Q_OBJECT
private slots:
    void chosenStandInsDrawAsTheFallback();
};

void TestProgramFonts::chosenStandInsDrawAsTheFallback()
{
    QTemporaryDir dir;
    const QString strPlain = dir.filePath(QStringLiteral("fallback.png"));
    const QString strChosen = dir.filePath(QStringLiteral("chosen.png"));
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(TESSALY_FONT_PROBE), { QStringLiteral(TESSALY_CATALOGUE_DIR), strPlain });
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    probe.start(QStringLiteral(TESSALY_FONT_PROBE),
        { QStringLiteral(TESSALY_CATALOGUE_DIR), strChosen, QStringLiteral("choose") });
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    // Without the family installed (as on this test machine) a Latin and a Chinese stand-in are named.
    const QStringList standIns = QString::fromUtf8(probe.readAllStandardOutput()).trimmed().split(QLatin1Char(','));
    QCOMPARE(standIns.size(), 2);

    const QImage plain(strPlain);
    QVERIFY(!plain.isNull());
    QVERIFY(plain == QImage(strChosen));
}

TESSALY_TEST_MAIN(TestProgramFonts)
#include "tst_programfonts.moc"

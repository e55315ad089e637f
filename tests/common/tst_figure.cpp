// The calculator's figure format for products of shown figures: rounded from
// the exact decimal product, not from its binary neighbour.
#include "TessFigure.h"
#include "TestMain.h"

class TestFigure : public QObject
{
    Q_OBJECT
private slots:
    void productText_data();
    void productText();
};

void TestFigure::productText_data()
{
    QTest::addColumn<double>("dProduct");
    QTest::addColumn<QString>("strShown");
    QTest::newRow("61.293 × 12 × 10") << 61.293 * 12 * 10 << "7355.16";
    // 1195.2135 is 1195.21349999… in binary: half to even gives .214.
    QTest::newRow("61.293 × 6.5 × 3, a tie up") << 61.293 * 6.5 * 3 << "1195.214";
    QTest::newRow("0.125 × 0.5 × 1 (0.0625), a tie down") << 0.125 * 0.5 << "0.062";
    QTest::newRow("1.584 × 0.001 × 1") << 1.584 * 0.001 << "0.002";
    QTest::newRow("0.001 × 0.001 × 1 rounds to 0") << 0.001 * 0.001 << "0";
    QTest::newRow("whole number") << 21.397 * 1000 << "21397";
    QTest::newRow("99999.999 m of 9999.999 kg/m × 3") << 99999.999 * 9999.999 * 3 << "2999999670";
    QTest::newRow("0 is empty") << 0.0 << "";
    QTest::newRow("negative is empty") << -1.5 << "";
}

void TestFigure::productText()
{
    QFETCH(double, dProduct);
    QFETCH(QString, strShown);
    QCOMPARE(TessFigure::productText(dProduct), strShown);
}

TESSALY_TEST_MAIN(TestFigure)
#include "tst_figure.moc"

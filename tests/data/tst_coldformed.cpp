// The cold-formed tables of the built catalogue (GB/T 6728 hollow sections as printed, GB/T 6723 lipped
// C and Z computed) and the GB/T 702 flat bars: every row against its outline, integrated here as a fine
// polygon, and against the standards' own formulas.
#include "CatalogueCheck.h"
#include "SectionOutline.h"
#include "TestMain.h"
#include "ThinWalledLine.h"

#include <QSet>
#include <QSqlDatabase>
#include <QtMath>

using CatalogueCheck::mismatch;
using CatalogueCheck::number;
using CatalogueCheck::roundsTo;
using Row = QMap<QString, QString>;

namespace {

const QString kTimes = QStringLiteral("×");
const QString kBox = QStringLiteral("□");

// The rows of the hollow-section table printed to 3 decimals with t = 8 whose every value fits an outer
// corner radius of 2t; all other rows follow 2t (t <= 6), 2.5t (6 < t <= 10), 3t (t > 10).
const QSet<QString> kTwoTRows { QStringLiteral("□120×8"), QStringLiteral("□140×8"), QStringLiteral("□160×8"),
    QStringLiteral("□150×100×8"), QStringLiteral("□160×80×8"), QStringLiteral("□180×100×8"),
    QStringLiteral("□200×100×8") };

double outerRadius(double t)
{
    return t <= 6 ? 2 * t : t <= 10 ? 2.5 * t : 3 * t;
}

// The unit of the last printed digit; the trailing zeros of a long integer are not significant.
double lastUnit(const QString& strPrinted)
{
    if (strPrinted.contains(QLatin1Char('.')))
        return qPow(10.0, -CatalogueCheck::decimals(strPrinted));
    int nZeros = 0;
    while (nZeros < strPrinted.size() - 1 && strPrinted.at(strPrinted.size() - 1 - nZeros) == QLatin1Char('0'))
        ++nZeros;
    return strPrinted.size() > 3 ? qPow(10.0, nZeros) : 1.0;
}

// A printed value of the hollow-section table: within one unit of its last digit of the geometry (some
// rows were computed with pi = 3.14), and for the moments, radii and moduli the table's own spread of
// 0.15 % beyond that.
bool near(const QString& strPrinted, double dExact, double dSpread)
{
    bool bOk = false;
    const double dPrinted = strPrinted.toDouble(&bOk);
    return bOk && qAbs(dPrinted - dExact) <= lastUnit(strPrinted) * (1 + 1e-9) + dSpread * qAbs(dExact);
}

struct Hollow
{
    double a, ix, iy, it1, it2, ct1, ct2;
};

// A, Ix, Iy (mm) of the outline; It without and with its t³h/3 term and Ct = It/(t + K/t) of GB/T 6728
// (h, Ah and K of the wall's centre line at the mid radius of the corners).
Hollow hollowSection(double h, double b, double t, double ro)
{
    const SectionOutline outline = SectionOutline::hollow(h, b, t, ro);
    const double rc = ro - t / 2;
    const double hm = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - M_PI);
    const double ah = (b - t) * (h - t) - rc * rc * (4 - M_PI);
    const double k = 2 * ah * t / hm;
    const double it1 = 4 * ah * ah * t / hm, it2 = it1 + t * t * t * hm / 3;
    return { outline.area(), outline.ixx(), outline.iyy(), it1, it2, it1 / (t + k / t), it2 / (t + k / t) };
}

} // namespace

class TestColdFormed : public QObject
{
    Q_OBJECT

private:
    QSqlDatabase m_db;

    QVector<Row> table(const QString& strTable, int nSubType) const
    {
        return CatalogueCheck::subtypeRows(m_db, strTable, nSubType);
    }

    Row row(const QString& strTable, const QString& strDesig) const
    {
        return CatalogueCheck::designationRow(m_db, strTable, strDesig);
    }

private slots:
    void initTestCase()
    {
        m_db = CatalogueCheck::open(QStringLiteral("coldformed"));
        QVERIFY2(m_db.isOpen(), TESSALY_SECTION_DB);
    }

    void hollowSections_data()
    {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<int>("rows");
        QTest::newRow("square, GB/T 6728 Table 2") << 13101 << 121;
        QTest::newRow("rectangular, GB/T 6728 Table 3") << 13102 << 170;
    }

    // Every printed area against the corner-radius rule; mass, moments, radii, moduli and the torsion
    // constants against the geometry and the standard's formulas.
    void hollowSections()
    {
        QFETCH(int, subtype);
        QFETCH(int, rows);
        const QVector<Row> sections = table(QStringLiteral("GB6728_HOLLOW"), subtype);
        QCOMPARE(sections.size(), rows);
        QStringList failures;
        for (const Row& section : sections) {
            const QString strDesig = section.value(QStringLiteral("DESIG"));
            const double h = number(section, "HH"), b = number(section, "BB"), t = number(section, "TWALL");
            const QString strH = section.value(QStringLiteral("HH")), strB = section.value(QStringLiteral("BB"));
            const QString strT = section.value(QStringLiteral("TWALL"));
            const QString strExpected = subtype == 13101 ? QString(kBox + strB + kTimes + strT)
                                                         : QString(kBox + strH + kTimes + strB + kTimes + strT);
            QCOMPARE(strDesig, strExpected);
            QVERIFY2(subtype != 13101 || strH == strB, qPrintable(strDesig));
            const Hollow geo = hollowSection(h, b, t, kTwoTRows.contains(strDesig) ? 2 * t : outerRadius(t));
            const double a = geo.a / 100;
            const struct
            {
                const char* pszColumn;
                double dExact;
                double dSpread;
            } values[] = {
                { "A", a, 0 },
                { "G", 0.785 * a, 0 },
                { "Ix", geo.ix / 1e4, 0.0015 },
                { "Iy", geo.iy / 1e4, 0.0015 },
                { "gx", qSqrt(geo.ix / geo.a) / 10, 0.0015 },
                { "gy", qSqrt(geo.iy / geo.a) / 10, 0.0015 },
                { "Wx", geo.ix / (h / 2) / 1e3, 0.0015 },
                { "Wy", geo.iy / (b / 2) / 1e3, 0.0015 },
            };
            for (const auto& value : values) {
                const QString strPrinted = section.value(QString::fromLatin1(value.pszColumn));
                if (!near(strPrinted, value.dExact, value.dSpread))
                    failures << mismatch(
                        strDesig + QLatin1Char(' ') + QString::fromLatin1(value.pszColumn), strPrinted, value.dExact);
            }
            // The printed It is the formula with or without its t³h/3 term, row by row.
            const QString strIt = section.value(QStringLiteral("It")), strCt = section.value(QStringLiteral("Ct"));
            if (!near(strIt, geo.it1 / 1e4, 0.0015) && !near(strIt, geo.it2 / 1e4, 0.0015))
                failures << mismatch(strDesig + QStringLiteral(" It"), strIt, geo.it2 / 1e4);
            if (!near(strCt, geo.ct1 / 1e3, 0.0015) && !near(strCt, geo.ct2 / 1e3, 0.0015))
                failures << mismatch(strDesig + QStringLiteral(" Ct"), strCt, geo.ct2 / 1e3);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void cornerRadius_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<double>("radiusOverT");
        QTest::addColumn<double>("otherOverT");
        QTest::newRow("square t = 8 of the earlier rows") << QStringLiteral("□120×8") << 2.0 << 2.5;
        QTest::newRow("square t = 8") << QStringLiteral("□130×8") << 2.5 << 2.0;
        QTest::newRow("square t = 12") << QStringLiteral("□220×12") << 3.0 << 2.5;
        QTest::newRow("square t = 10") << QStringLiteral("□200×10") << 2.5 << 3.0;
        QTest::newRow("rectangular t = 8 of the earlier rows") << QStringLiteral("□160×80×8") << 2.0 << 2.5;
        QTest::newRow("rectangular t = 8") << QStringLiteral("□200×120×8") << 2.5 << 2.0;
        QTest::newRow("rectangular t = 6") << QStringLiteral("□120×60×6") << 2.0 << 2.5;
    }

    // The corner radius decides the printed area: it fits its own radius and not the other one.
    void cornerRadius()
    {
        QFETCH(QString, designation);
        QFETCH(double, radiusOverT);
        QFETCH(double, otherOverT);
        const Row section = row(QStringLiteral("GB6728_HOLLOW"), designation);
        QVERIFY2(!section.isEmpty(), qPrintable(designation));
        const double h = number(section, "HH"), b = number(section, "BB"), t = number(section, "TWALL");
        const QString strA = section.value(QStringLiteral("A"));
        QVERIFY(near(strA, hollowSection(h, b, t, radiusOverT * t).a / 100, 0));
        QVERIFY(!near(strA, hollowSection(h, b, t, otherOverT * t).a / 100, 0));
    }

    void mendedHollowRows_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("A transposed (2.525)")
            << QStringLiteral("□40×1.5") << QStringLiteral("A") << QStringLiteral("2.252");
        QTest::newRow("A of the mass (11.947)")
            << QStringLiteral("□100×4") << QStringLiteral("A") << QStringLiteral("14.948");
        QTest::newRow("Wx misprinted (53.085)")
            << QStringLiteral("□140×4") << QStringLiteral("Wx") << QStringLiteral("93.088");
        QTest::newRow("Ix misprinted (106)")
            << QStringLiteral("□120×80×6") << QStringLiteral("Ix") << QStringLiteral("406.06");
        QTest::newRow("area of ro = 2t (33.644)")
            << QStringLiteral("□160×80×8") << QStringLiteral("A") << QStringLiteral("34.192");
        QTest::newRow("Ct lost in a shifted row")
            << QStringLiteral("□90×40×5") << QStringLiteral("Ct") << QStringLiteral("24.819");
        QTest::newRow("the shifted row read in order")
            << QStringLiteral("□90×40×5") << QStringLiteral("Wy") << QStringLiteral("13.825");
        QTest::newRow("550×350, printed 500×350")
            << QStringLiteral("□550×350×8") << QStringLiteral("Ix") << QStringLiteral("59783");
        QTest::newRow("no 500×350 row") << QStringLiteral("□500×350×8") << QStringLiteral("Ix") << QString();
    }

    // The misprints of the transcribed table stay mended.
    void mendedHollowRows()
    {
        QFETCH(QString, designation);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QCOMPARE(row(QStringLiteral("GB6728_HOLLOW"), designation).value(column), value);
    }

    void thinWalledLine_data()
    {
        QTest::addColumn<bool>("zed");
        QTest::addColumn<double>("shearCentreX");
        QTest::addColumn<double>("warping");
        // Sharp plain channel and Z, centre-line h = 198, b = 78, t = 2 (mm): e = 3b²/(h + 6b) from the
        // web, Iw = t b³h² (3b + 2h) / (12 (6b + h)); for the Z, Iw = t b³h² (b + 2h) / (12 (2b + h)).
        const double h = 198, b = 78, t = 2;
        QTest::newRow("channel") << false << 1 - 3 * b * b / (h + 6 * b)
                                 << t * b * b * b * h * h * (3 * b + 2 * h) / (12 * (6 * b + h));
        QTest::newRow("zed") << true << 0.0 << t * b * b * b * h * h * (b + 2 * h) / (12 * (2 * b + h));
    }

    // The thin-walled integration of this test against the closed forms (lips of nil length, sharp bends).
    void thinWalledLine()
    {
        QFETCH(bool, zed);
        QFETCH(double, shearCentreX);
        QFETCH(double, warping);
        // bends of no radius on the centre line, lips of 1e-6 mm
        const double t = 2, r = -t / 2 + 1e-9, c = t / 2 + 1e-6;
        const QVector<QPointF> nodes = zed ? SectionOutline::lippedZCentreLine(200, 80, c, t, r)
                                           : SectionOutline::lippedCCentreLine(200, 80, c, t, r);
        const ThinWalledLine line(nodes, t);
        QVERIFY2(
            qAbs(line.shearCentre().x() - shearCentreX) < 1e-6, qPrintable(QString::number(line.shearCentre().x())));
        QVERIFY2(
            qAbs(line.warpingConstant() / warping - 1) < 1e-6, qPrintable(QString::number(line.warpingConstant())));
    }

    void openSections_data()
    {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<int>("rows");
        QTest::newRow("lipped C") << 13201 << 17;
        QTest::newRow("lipped Z") << 13202 << 13;
    }

    // Every value from the outline with bends of inner radius 2t (a polygon of fine arcs, so a slack of
    // 1e-5 of the value stands for the exact area) and from the thin-walled theory on its centre line.
    void openSections()
    {
        QFETCH(int, subtype);
        QFETCH(int, rows);
        const bool bZed = subtype == 13202;
        const QVector<Row> sections = table(QStringLiteral("GB6723_OPEN"), subtype);
        QCOMPARE(sections.size(), rows);
        QStringList failures;
        for (const Row& section : sections) {
            const QString strDesig = section.value(QStringLiteral("DESIG"));
            const QStringList dims { section.value(QStringLiteral("HH")), section.value(QStringLiteral("BB")),
                section.value(QStringLiteral("CLIP")), section.value(QStringLiteral("TWALL")) };
            QCOMPARE(strDesig, (bZed ? QStringLiteral("Z") : QStringLiteral("C")) + dims.join(kTimes));
            const double h = dims[0].toDouble(), b = dims[1].toDouble(), c = dims[2].toDouble(), t = dims[3].toDouble();
            const double r = 2 * t;
            const SectionOutline outline(
                bZed ? RolledOutline::lippedZ(h, b, c, t, r) : RolledOutline::lippedC(h, b, c, t, r));
            const ThinWalledLine line(bZed ? SectionOutline::lippedZCentreLine(h, b, c, t, r)
                                           : SectionOutline::lippedCCentreLine(h, b, c, t, r),
                t);
            const double a = outline.area(), ix = outline.ixx(), iy = outline.iyy(), ixy = outline.ixy();
            QVector<QPair<const char*, double>> values {
                { "A", a / 100 },
                { "G", 0.785 * a / 100 },
                { "SURF", outline.perimeter() / 1000 },
                { "Ix", ix / 1e4 },
                { "Iy", iy / 1e4 },
                { "gx", qSqrt(ix / a) / 10 },
                { "gy", qSqrt(iy / a) / 10 },
                { "Wx", ix / (h / 2) / 1e3 },
                { "Wy", iy / outline.farthest(0, 1) / 1e3 },
                { "It", line.torsionConstant() / 1e4 },
                { "Iw", line.warpingConstant() / 1e6 },
            };
            if (bZed) {
                const double half = std::hypot((ix - iy) / 2, ixy);
                const double iMax = (ix + iy) / 2 + half, iMin = (ix + iy) / 2 - half;
                const double theta = 0.5 * std::atan2(-2 * ixy, ix - iy); // the major axis
                values += { { "Ixy", ixy / 1e4 }, { "Ix0", iMax / 1e4 }, { "Iy0", iMin / 1e4 },
                    { "gx0", qSqrt(iMax / a) / 10 }, { "gy0", qSqrt(iMin / a) / 10 },
                    { "Wx0", iMax / outline.farthest(qCos(theta), qSin(theta)) / 1e3 },
                    { "Wy0", iMin / outline.farthest(-qSin(theta), qCos(theta)) / 1e3 },
                    { "TANA", qAbs(qTan(theta)) } };
            } else {
                values += { { "X0", outline.centroidX() / 10 }, { "Wymax", iy / outline.centroidX() / 1e3 },
                    { "e0", (t / 2 - line.shearCentre().x()) / 10 } };
            }
            for (const auto& value : values) {
                const QString strPrinted = section.value(QString::fromLatin1(value.first));
                if (!roundsTo(strPrinted, value.second, 1e-5 * qAbs(value.second)))
                    failures << mismatch(
                        strDesig + QLatin1Char(' ') + QString::fromLatin1(value.first), strPrinted, value.second);
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    void publishedOpenRows_data()
    {
        QTest::addColumn<QString>("designation");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("printed");
        const struct
        {
            const char* pszDesig;
            const char* pszColumn;
            const char* pszPrinted;
        } printed[] = {
            { "C100×50×15×2.5", "A", "5.23" },
            { "C100×50×15×2.5", "X0", "1.706" },
            { "C100×50×15×2.5", "Ix", "81.34" },
            { "C100×50×15×2.5", "Iy", "17.19" },
            { "C100×50×15×2.5", "Wymax", "10.08" },
            { "C100×50×15×2.5", "G", "4.11" },
            { "C160×70×20×3.0", "X0", "2.224" },
            { "C160×70×20×3.0", "Iy", "60.42" },
            { "C160×70×20×3.0", "Wymax", "27.17" },
            { "C220×75×20×2.5", "Iy", "68.66" },
            { "C220×75×20×2.5", "Wymax", "33.11" },
            { "Z120×50×20×2.0", "Ix", "106.97" },
            { "Z120×50×20×2.0", "Wy", "6.17" },
            { "Z120×50×20×2.0", "gy", "2.49" },
            { "Z160×60×20×3.0", "Ix", "336.66" },
            { "Z160×60×20×3.0", "Iy", "66.66" },
            { "Z160×60×20×3.0", "Wy", "11.39" },
            { "Z160×70×20×2.5", "Iy", "87.74" },
            { "Z160×70×20×2.5", "Wy", "12.76" },
        };
        for (const auto& value : printed) {
            QTest::newRow(
                qPrintable(QString::fromUtf8(value.pszDesig) + QLatin1Char(' ') + QLatin1String(value.pszColumn)))
                << QString::fromUtf8(value.pszDesig) << QString::fromLatin1(value.pszColumn)
                << QString::fromLatin1(value.pszPrinted);
        }
    }

    // Published rows of GB/T 6723 printed to 2 decimals, which the inner radius 2t reproduces.
    void publishedOpenRows()
    {
        QFETCH(QString, designation);
        QFETCH(QString, column);
        QFETCH(QString, printed);
        QCOMPARE(row(QStringLiteral("GB6723_OPEN"), designation).value(column), printed);
    }

    // Flat bars: every pair of the width and thickness series with t < b; A = bt, G = 0.00785 bt (3 figures).
    void flats()
    {
        const QList<int> widths { 10, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80,
            85, 90, 95, 100, 105, 110, 120, 125, 130, 140, 150, 160, 180, 200 };
        const QList<int> thicknesses { 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 25, 28, 30, 32, 36, 40, 45,
            50, 56, 60 };
        QSet<QString> expected;
        for (int b : widths) {
            for (int t : thicknesses) {
                if (t < b)
                    expected.insert(QStringLiteral("%1×%2").arg(b).arg(t));
            }
        }
        const QVector<Row> flats = table(QStringLiteral("GB702_BAR"), 12403);
        QCOMPARE(flats.size(), expected.size());
        QStringList failures;
        for (const Row& flat : flats) {
            const QString strDesig = flat.value(QStringLiteral("DESIG"));
            const double b = number(flat, "b"), t = number(flat, "t");
            if (strDesig != flat.value(QStringLiteral("b")) + kTimes + flat.value(QStringLiteral("t"))
                || !expected.remove(strDesig))
                failures << strDesig;
            const QString strA = flat.value(QStringLiteral("A")), strG = flat.value(QStringLiteral("G"));
            if (strA.toDouble() != b * t / 100)
                failures << mismatch(strDesig + QStringLiteral(" A"), strA, b * t / 100);
            const double dMass = 0.00785 * b * t;
            if (CatalogueCheck::significantFigures(strG) != 3 || !roundsTo(strG, dMass))
                failures << mismatch(strDesig + QStringLiteral(" G"), strG, dMass);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A size the hollow table lacks is offered as the welded box.
    void relatedWeld()
    {
        const auto links = CatalogueCheck::rows(m_db, QStringLiteral("SELECT WELDID FROM BARTOWELD WHERE BARID = 131"));
        QCOMPARE(links.size(), 1);
        QCOMPARE(links.first().value(QStringLiteral("WELDID")), QStringLiteral("4"));
    }
};

TESSALY_TEST_MAIN(TestColdFormed)
#include "tst_coldformed.moc"

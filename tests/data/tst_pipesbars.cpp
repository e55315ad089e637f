// The pipe, bar and rebar tables of the built catalogue: every row recomputed
// from its dimensions by the standard's own formula and rounding.
#include "CatalogueCheck.h"
#include "TestMain.h"

#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QSet>
#include <QSqlDatabase>
#include <QtMath>

using CatalogueCheck::mismatch;
using CatalogueCheck::roundsTo;
using Row = QMap<QString, QString>;

namespace {

// Second moment of area about the horizontal axis through the centre of a
// ring drawn as two polygons (outer minus inner), in mm⁴.
double ringInertia(double dOuter, double dWall)
{
    // Sums a closed polygon's second moment edge by edge (Green's theorem): each edge adds its
    // cross product times y₁² + y₁y₂ + y₂², and the total is divided by 12. The angles run
    // counter-clockwise, which makes every cross product positive; running them backwards would
    // flip the sign of the result.
    auto polygonIx = [](double r) {
        // Fine enough that the polygon falls short of the circle by 1e-7.
        const int nSegments = 16384;
        double dIx = 0;
        for (int i = 0; i < nSegments; ++i) {
            // At the last segment a1 reaches 2π, so the polygon closes on its starting point
            // without a separate closing edge.
            const double a0 = 2 * M_PI * i / nSegments, a1 = 2 * M_PI * (i + 1) / nSegments;
            const QPointF p(r * qCos(a0), r * qSin(a0)), q(r * qCos(a1), r * qSin(a1));
            const double cross = p.x() * q.y() - q.x() * p.y();
            dIx += cross * (p.y() * p.y() + p.y() * q.y() + q.y() * q.y());
        }
        return dIx / 12;
    };
    // Both polygons have the same number of segments and so fall short of their circles by the
    // same factor. The relative error of the difference therefore stays that of one circle, even
    // for a thin wall.
    return polygonIx(dOuter / 2) - polygonIx(dOuter / 2 - dWall);
}

// Printed with the given figures, or with all integer digits where the value
// has more of them.
bool hasFigures(const QString& strPrinted, int nFigures)
{
    // The second branch lets a long integer through: with nFigures = 4, "12345" passes because it
    // has no decimals and five characters, while "123.45" has to pass on its figure count and
    // fails.
    return CatalogueCheck::significantFigures(strPrinted) == nFigures
        || (CatalogueCheck::decimals(strPrinted) == 0 && strPrinted.size() > nFigures);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds each test from the slot
// of the same name ending in _data. Rows stay text until a check needs a number, because the
// printed digits are tested as well as the value.
class TestPipesBars : public QObject
{
    Q_OBJECT

private:
    // Opened once in initTestCase() and read by all later tests; if that slot fails, Qt Test runs
    // none of them.
    QSqlDatabase m_db;

    // The order of the returned rows matters: pipes() and bars() require rising sizes, and
    // weldedPipeSizes() pairs two tables by index.
    QVector<Row> table(const QString& strTable, int nSubType) const
    {
        return CatalogueCheck::subtypeRows(m_db, strTable, nSubType);
    }

private slots:
    void initTestCase()
    {
        m_db = CatalogueCheck::open(QStringLiteral("pipesbars"));
        QVERIFY2(m_db.isOpen(), TESSALY_SECTION_DB);
    }

    void pipes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("subtype");
        // The seamless and welded tables name their wall column differently, so the name travels
        // with the test data.
        QTest::addColumn<QString>("wallColumn");
        QTest::addColumn<int>("rows");
        QTest::newRow("seamless GB/T 17395")
            << QStringLiteral("GB17395_PIPE") << 12101 << QStringLiteral("WALL") << 399;
        QTest::newRow("welded ordinary GB/T 3091")
            << QStringLiteral("GB3091_PIPE") << 12201 << QStringLiteral("TWALL") << 14;
        QTest::newRow("welded thickened GB/T 3091")
            << QStringLiteral("GB3091_PIPE") << 12202 << QStringLiteral("TWALL") << 14;
    }

    // W = 0.0246615 (D - S) S, 3 decimals below 1 kg/m, else 2; area and
    // section properties of the ring to 4 figures; surface 3 decimals.
    void pipes()
    {
        QFETCH(QString, table);
        QFETCH(int, subtype);
        QFETCH(QString, wallColumn);
        QFETCH(int, rows);
        // The fetched variable named table hides the method, hence the explicit this.
        const QVector<Row> pipes = this->table(table, subtype);
        // An exact count also keeps an empty result from passing, since the loop below would then
        // check nothing.
        QCOMPARE(pipes.size(), rows);
        QSet<QString> designations;
        double dLastD = 0, dLastS = 0;
        for (const Row& row : pipes) {
            const QString strDesig = row.value(QStringLiteral("DESIG"));
            const double D = row.value(QStringLiteral("DOUT")).toDouble();
            const double S = row.value(wallColumn).toDouble();
            // Built from the stored text and not from the parsed numbers, so the designation must
            // repeat the digits exactly as the dimension columns hold them.
            QCOMPARE(strDesig, QStringLiteral("Φ%1×%2").arg(row.value(QStringLiteral("DOUT")), row.value(wallColumn)));
            QVERIFY2(!designations.contains(strDesig), qPrintable(strDesig));
            designations.insert(strDesig);
            // Rows rise by diameter, then by wall within one diameter. After 60×4, both 60×4.5 and
            // 63×3 are accepted, but a second 60×4 or a 57×5 fails.
            QVERIFY2(D > dLastD || (D == dLastD && S > dLastS), qPrintable(strDesig));
            dLastD = D;
            dLastS = S;

            // The ring π/4 (D² - (D - 2S)²) reduces to this product. For D = 60, S = 4 it is π ×
            // 56 × 4 = 703.7 mm², to be printed as 7.037 cm²; the mass is 0.0246615 × 224 = 5.524,
            // printed 5.52.
            const double dArea = M_PI * (D - S) * S; // mm²
            const double dMass = 0.0246615 * (D - S) * S;
            const double dInertia = ringInertia(D, S);
            const double dSurface = M_PI * D / 1000;
            const QString strG = row.value(QStringLiteral("G"));
            // The number of decimals follows the unrounded mass: 0.9996 still counts as below 1
            // and needs three decimals.
            QVERIFY2(roundsTo(strG, dMass) && CatalogueCheck::decimals(strG) == (dMass < 1 ? 3 : 2),
                qPrintable(mismatch(strDesig + QStringLiteral(" G"), strG, dMass)));
            // The inputs are in mm and the table in cm, so the area is divided by 100, the moment
            // by 1e4, the radius by 10 and the modulus by 1e3. SURFT is surface per tonne: for
            // 60×4, 0.1885 m² over 5.524 kg, times 1000, gives 34.1.
            const struct
            {
                const char* pszColumn;
                double dExact;
                int nFigures;
            } computed[] = {
                { "A", dArea / 100, 4 },
                { "Ix", dInertia / 1e4, 4 },
                { "gx", qSqrt(dInertia / dArea) / 10, 4 },
                { "Wx", 2 * dInertia / D / 1e3, 4 },
                { "SURFT", dSurface / dMass * 1000, 3 },
            };
            for (const auto& value : computed) {
                const QString strPrinted = row.value(QString::fromLatin1(value.pszColumn));
                const QString strWhat = strDesig + QLatin1Char(' ') + QString::fromLatin1(value.pszColumn);
                // Digit count and value are separate conditions: 7.04 is a correct rounding of
                // 7.037 but has only three figures and fails here.
                QVERIFY2(hasFigures(strPrinted, value.nFigures), qPrintable(strWhat + QLatin1Char(' ') + strPrinted));
                // The polygon integration agrees with the ring to about 1e-7.
                QVERIFY2(roundsTo(strPrinted, value.dExact, 1e-7 * value.dExact),
                    qPrintable(mismatch(strWhat, strPrinted, value.dExact)));
            }
            const QString strSurf = row.value(QStringLiteral("SURF"));
            QVERIFY2(roundsTo(strSurf, dSurface) && CatalogueCheck::decimals(strSurf) == 3,
                qPrintable(mismatch(strDesig + QStringLiteral(" SURF"), strSurf, dSurface)));
        }
    }

    void weldedPipeSizes()
    {
        // Ordinary and thickened pipes share the nominal sizes and diameters;
        // the thickened wall is the thicker one.
        const QVector<Row> ordinary = table(QStringLiteral("GB3091_PIPE"), 12201);
        const QVector<Row> thickened = table(QStringLiteral("GB3091_PIPE"), 12202);
        // Has to come before the loop, which uses one index for both tables.
        QCOMPARE(ordinary.size(), thickened.size());
        for (int i = 0; i < ordinary.size(); ++i) {
            QCOMPARE(ordinary[i].value(QStringLiteral("DN")), thickened[i].value(QStringLiteral("DN")));
            QCOMPARE(ordinary[i].value(QStringLiteral("DOUT")), thickened[i].value(QStringLiteral("DOUT")));
            QVERIFY(thickened[i].value(QStringLiteral("TWALL")).toDouble()
                > ordinary[i].value(QStringLiteral("TWALL")).toDouble());
        }
    }

    void bars_data()
    {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<QString>("sizeColumn");
        QTest::addColumn<int>("rows");
        QTest::newRow("round bars") << 12401 << QStringLiteral("DIA") << 82;
        QTest::newRow("square bars") << 12402 << QStringLiteral("ASIDE") << 71;
    }

    // Mass 0.00785 x area to 3 figures; area to 4 figures.
    void bars()
    {
        QFETCH(int, subtype);
        QFETCH(QString, sizeColumn);
        QFETCH(int, rows);
        const QVector<Row> bars = table(QStringLiteral("GB702_BAR"), subtype);
        QCOMPARE(bars.size(), rows);
        double dLast = 0;
        for (const Row& row : bars) {
            const QString strSize = row.value(sizeColumn);
            const double x = strSize.toDouble();
            // The size column also selects the shape, and with it the designation, the area and
            // the mass formula.
            const bool bRound = sizeColumn == QLatin1String("DIA");
            QCOMPARE(row.value(QStringLiteral("DESIG")),
                bRound ? QString(QStringLiteral("Φ") + strSize) : QString(strSize + QStringLiteral("×") + strSize));
            QVERIFY2(x > dLast, qPrintable(strSize));
            dLast = x;
            const double dArea = bRound ? M_PI * x * x / 4 : x * x;
            const QString strA = row.value(QStringLiteral("A"));
            const QString strG = row.value(QStringLiteral("G"));
            QVERIFY2(
                hasFigures(strA, 4) && roundsTo(strA, dArea / 100), qPrintable(mismatch(strSize, strA, dArea / 100)));
            // Round bars are weighed as 0.006165 d² (Φ5.5 0.186, Φ29 5.18), square bars as 0.00785 a².
            const double dMass = bRound ? 0.006165 * x * x : 0.00785 * dArea;
            QVERIFY2(hasFigures(strG, 3) && roundsTo(strG, dMass), qPrintable(mismatch(strSize, strG, dMass)));
        }
    }

    void rebar_data()
    {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<int>("rows");
        QTest::newRow("plain GB/T 1499.1") << 12501 << 9;
        QTest::newRow("ribbed GB/T 1499.2") << 12502 << 15;
    }

    // Nominal area 0.7854 d² (4 figures, 1963.5 printed 1964); mass 0.00785 x
    // the printed area to 3 figures, 4 for the 50 mm bar as printed.
    void rebar()
    {
        QFETCH(int, subtype);
        QFETCH(int, rows);
        const QVector<Row> bars = table(QStringLiteral("GB1499_REBAR"), subtype);
        QCOMPARE(bars.size(), rows);
        for (const Row& row : bars) {
            const QString strD = row.value(QStringLiteral("DNOM"));
            const double d = strD.toDouble();
            QCOMPARE(row.value(QStringLiteral("DESIG")), QStringLiteral("Φ") + strD);
            const QString strA = row.value(QStringLiteral("ANOM"));
            const QString strG = row.value(QStringLiteral("G"));
            // ANOM is in mm², so nothing is divided by 100 as it is for the bars. For d = 12,
            // 0.7854 × 144 = 113.098, printed 113.1.
            QVERIFY2(hasFigures(strA, 4) && roundsTo(strA, 0.7854 * d * d),
                qPrintable(mismatch(strD, strA, 0.7854 * d * d)));
            // Using the printed area changes the last digit: for d = 50, 0.00785 × 1964 = 15.417
            // gives 15.42, whereas the unrounded 1963.5 would give 15.41.
            const double dMass = 0.00785 * strA.toDouble();
            QVERIFY2(
                hasFigures(strG, d == 50 ? 4 : 3) && roundsTo(strG, dMass), qPrintable(mismatch(strD, strG, dMass)));
        }
    }

    // What the program does with the sub-types: their columns exist and have
    // labels, the designation comes first, the remark fits its line.
    void subtypes()
    {
        // ID and NAME occur in both tables, so they are qualified and given plain aliases, which
        // are the keys read from each row below.
        const auto subtypes = CatalogueCheck::rows(m_db,
            QStringLiteral("SELECT SUBTYPES.ID AS ID, SUBTYPES.NAME AS NAME, SHOWCOLS, REMARK, NORMTABLE "
                           "FROM SUBTYPES, SECTIONTABLE WHERE SECTIONTABLE.ID = SUBTYPES.SECTIONID "
                           "AND SECTIONTABLE.ID BETWEEN 121 AND 199"));
        // A lower bound and not an exact count, so further sub-types in this ID range do not fail
        // the test.
        QVERIFY(subtypes.size() >= 7);
        QSet<QString> labelled;
        for (const Row& label : CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM HEADERNAMES")))
            labelled.insert(label.value(QStringLiteral("INDEX")));
        // Font metrics need a running GUI application object, and the widths in pixels depend on
        // the font Qt finds for this family name.
        const QFontMetrics remarkMetrics(QFont(QStringLiteral("微软雅黑"), 9));
        const QFontMetrics captionMetrics(QFont(QStringLiteral("微软雅黑"), 8));
        for (const Row& section :
            CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM SECTIONTABLE WHERE ID BETWEEN 121 AND 199"))) {
            const QString strName = section.value(QStringLiteral("NAME"));
            QVERIFY2(captionMetrics.horizontalAdvance(strName) <= 52, qPrintable(strName));
            QCOMPARE(section.value(QStringLiteral("TYPE")), QStringLiteral("1"));
            QCOMPARE(section.value(QStringLiteral("ICONCOUNT")), QStringLiteral("4"));
            // The ICON and IMAGE values are appended directly, so the separator must come from the
            // directory macro or from the stored path.
            const QString strDir = QStringLiteral(TESSALY_PROGRAM_DIR);
            // An image that cannot be loaded is null and has size 0×0, so this comparison catches
            // a missing file as well as a wrong size.
            QCOMPARE(QImage(strDir + section.value(QStringLiteral("ICON"))).size(), QSize(128, 32));
            QCOMPARE(QImage(strDir + section.value(QStringLiteral("IMAGE"))).size(), QSize(292, 312));
        }
        for (const Row& subtype : subtypes) {
            const QString strName = subtype.value(QStringLiteral("NAME"));
            // Entries are not trimmed, so a blank after a comma would make an unknown column name.
            // An empty SHOWCOLS still yields one empty entry, which fails the DESIG comparison.
            const QStringList columns = subtype.value(QStringLiteral("SHOWCOLS")).split(QLatin1Char(','));
            QCOMPARE(columns.first(), QStringLiteral("DESIG"));
            for (const QString& strColumn : columns)
                QVERIFY2(labelled.contains(strColumn), qPrintable(strName + QLatin1Char(' ') + strColumn));
            // The two surface columns are shown together or not at all.
            QCOMPARE(columns.contains(QStringLiteral("SURF")), columns.contains(QStringLiteral("SURFT")));
            // SHOWCOLS serves directly as the select list, so its entries must be real columns of
            // NORMTABLE as well as labelled ones.
            const auto rows = CatalogueCheck::rows(m_db,
                QStringLiteral("SELECT %1 FROM %2 WHERE SUBTYPEID = %3")
                    .arg(subtype.value(QStringLiteral("SHOWCOLS")), subtype.value(QStringLiteral("NORMTABLE")),
                        subtype.value(QStringLiteral("ID"))));
            QVERIFY2(!rows.isEmpty(), qPrintable(strName));
            for (const Row& row : rows) {
                // value() returns an empty string for an absent key, so a column missing from the
                // result fails just like a blank cell.
                for (const QString& strColumn : columns)
                    QVERIFY2(!row.value(strColumn).isEmpty(), qPrintable(strName + QLatin1Char(' ') + strColumn));
            }
            const QString strRemark = subtype.value(QStringLiteral("REMARK"));
            QVERIFY2(remarkMetrics.horizontalAdvance(strRemark) <= 458, qPrintable(strRemark));
            QVERIFY2(strRemark.contains(QStringLiteral("7.85")), qPrintable(strRemark));
            // Searches the whole SUBTYPES table, not only the sections from 121 to 199, so the one
            // permitted match is the sub-type itself.
            const auto sameName
                = CatalogueCheck::rows(m_db, QStringLiteral("SELECT ID FROM SUBTYPES WHERE NAME = '%1'").arg(strName));
            QCOMPARE(sameName.size(), 1);
        }
    }
};

// The moc include has to follow the class, because the generated code needs its full definition.
TESSALY_TEST_MAIN(TestPipesBars)
#include "tst_pipesbars.moc"

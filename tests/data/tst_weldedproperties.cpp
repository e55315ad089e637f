// The section-property formulas of the welded items in the built catalogue,
// evaluated as the section picture evaluates them, against the section's own
// outline: area, moments, extreme fibres and centroid by polygon integration,
// plastic moduli about the equal-area axis found by bisection, It by the
// plates' thin-walled sum, Bredt's integral round the centre line or the polar
// moment or the rectangle's series, and against the Prandtl solver; Iw and αb
// by a thin-walled integration of the flanges.
#include "CatalogueCheck.h"
#include "ClosedForms.h"
#include "SectionOutline.h"
#include "TestMain.h"
#include "ThinWalledLine.h"
#include "TorsionSolver.h"

#include <QFontMetrics>
#include <QRectF>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QSet>
#include <QtMath>

#include <algorithm>

namespace {

using Values = QMap<QString, QString>;
using Figures = QMap<QString, double>;

// "name=value" pairs, blank-separated, as typed into the boxes.
Values valuesOf(const char* pszValues)
{
    Values values;
    for (const QString& strPair : QString::fromLatin1(pszValues).split(QLatin1Char(' ')))
        values.insert(strPair.section(QLatin1Char('='), 0, 0), strPair.section(QLatin1Char('='), 1));
    return values;
}

// A dimension as the box stores it (6 significant figures of a float).
double stored(const Values& values, const char* pszName)
{
    return QString::number(double(values.value(QString::fromLatin1(pszName)).toFloat()), 'g', 6).toDouble();
}

// A shape as plates: the outline is their union, the open thin-walled sum
// runs over them, and the flanges are those of an H.
struct Plates
{
    QVector<QRectF> rects;
    QVector<QPointF> outline; // counter-clockwise
};

QVector<QPointF> rectangle(double x0, double y0, double x1, double y1)
{
    return { { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 } };
}

// An I with the bottom flange b2 × t2 on y = 0 and the top flange b1 × t1, web centred.
Plates iSection(double h, double b1, double t1, double b2, double t2, double tw)
{
    const double w = tw / 2;
    return { { QRectF(-b2 / 2, 0, b2, t2), QRectF(-w, t2, tw, h - t1 - t2), QRectF(-b1 / 2, h - t1, b1, t1) },
        { { -b2 / 2, 0 }, { b2 / 2, 0 }, { b2 / 2, t2 }, { w, t2 }, { w, h - t1 }, { b1 / 2, h - t1 }, { b1 / 2, h },
            { -b1 / 2, h }, { -b1 / 2, h - t1 }, { -w, h - t1 }, { -w, t2 }, { -b2 / 2, t2 } } };
}

// A T with its flange's outer face on y = 0 and the web downwards.
Plates tSection(double h, double b, double tw, double tf)
{
    const double w = tw / 2;
    return { { QRectF(-b / 2, -tf, b, tf), QRectF(-w, -h, tw, h - tf) },
        { { -w, -h }, { w, -h }, { w, -tf }, { b / 2, -tf }, { b / 2, 0 }, { -b / 2, 0 }, { -b / 2, -tf },
            { -w, -tf } } };
}

// Two H sections crossed at their webs, centred on the origin; the webs' common
// square belongs to the vertical web.
Plates cross(double h, double b, double tw, double tf)
{
    const double e = h / 2, f = b / 2, w = tw / 2, g = e - tf;
    Plates plates { { QRectF(-f, g, b, tf), QRectF(-f, -e, b, tf), QRectF(g, -f, tf, b), QRectF(-e, -f, tf, b),
                        QRectF(-w, -g, tw, 2 * g), QRectF(w, -w, g - w, tw), QRectF(-g, -w, g - w, tw) },
        {} };
    const QVector<QPointF> arm = { { -w, -g }, { -f, -g }, { -f, -e }, { f, -e }, { f, -g }, { w, -g }, { w, -w } };
    for (int turn = 0; turn < 4; ++turn) {
        for (QPointF point : arm) {
            for (int k = 0; k < turn; ++k)
                point = QPointF(-point.y(), point.x());
            plates.outline << point;
        }
    }
    return plates;
}

// Outer polygon counter-clockwise, then a cut to the hole, the hole clockwise
// and back: the two crossings cancel in every integral.
QVector<QPointF> withHole(const QVector<QPointF>& outer, QVector<QPointF> inner)
{
    std::reverse(inner.begin(), inner.end());
    QVector<QPointF> points = outer;
    points << outer.first() << inner.last();
    points << inner;
    return points;
}

const int kCircleSegments = 20000;

QVector<QPointF> circle(double r)
{
    QVector<QPointF> points;
    for (int i = 0; i < kCircleSegments; ++i) {
        const double a = -M_PI / 2 + 2 * M_PI * i / kCircleSegments;
        points << QPointF(r * qCos(a), r * qSin(a));
    }
    return points;
}

// Σ long side · short side³ / 3.
double thinWalledSum(const QVector<QRectF>& plates)
{
    double sum = 0;
    for (const QRectF& plate : plates) {
        const double a = qMax(plate.width(), plate.height()), b = qMin(plate.width(), plate.height());
        sum += a * b * b * b / 3;
    }
    return sum;
}

// Bredt: 4 A0² / ∮ ds/t round a closed centre line of one thickness per side.
double bredt(const QVector<QPointF>& centreLine, const QVector<double>& thicknesses)
{
    double area = 0, integral = 0;
    for (int i = 0; i < centreLine.size(); ++i) {
        const QPointF& a = centreLine[i];
        const QPointF& b = centreLine[(i + 1) % centreLine.size()];
        area += (a.x() * b.y() - b.x() * a.y()) / 2;
        integral += std::hypot(b.x() - a.x(), b.y() - a.y()) / thicknesses[i];
    }
    return 4 * area * area / integral;
}

// The warping constant of an I by the thin-walled theory: its centre line
// walked as one line, each flange half that is walked back being of no
// thickness, so the sectorial coordinate branches as on the real section.
double iWarping(double h, double b1, double t1, double b2, double t2, double tw)
{
    const double h0 = h - t1 / 2 - t2 / 2;
    const ThinWalledLine line(
        { { -b1 / 2, h0 }, { b1 / 2, h0 }, { 0, h0 }, { 0, 0 }, { -b2 / 2, 0 }, { 0, 0 }, { b2 / 2, 0 } },
        QVector<double> { t1, 0, tw, t2, 0, t2 });
    return line.warpingConstant();
}

// The figures every shape gets from its outline, in the catalogue's units.
Figures outlineFigures(const SectionOutline& outline)
{
    double top = -1e300, bottom = 1e300, side = 0;
    for (const QPointF& p : outline.points()) {
        top = qMax(top, p.y());
        bottom = qMin(bottom, p.y());
        side = qMax(side, qAbs(p.x() - outline.centroidX()));
    }
    const double ixx = outline.ixx(), iyy = outline.iyy(), area = outline.area();
    return { { QStringLiteral("Ix"), ixx / 1e4 }, { QStringLiteral("Iy"), iyy / 1e4 },
        { QStringLiteral("Wx"), ixx / outline.farthest(1, 0) / 1e3 },
        { QStringLiteral("Wx1"), ixx / (top - outline.centroidY()) / 1e3 },
        { QStringLiteral("Wx2"), ixx / (outline.centroidY() - bottom) / 1e3 },
        { QStringLiteral("Wy"), iyy / side / 1e3 }, { QStringLiteral("ix"), qSqrt(ixx / area) / 10 },
        { QStringLiteral("iy"), qSqrt(iyy / area) / 10 }, { QStringLiteral("Wpx"), outline.plasticModulus(true) / 1e3 },
        { QStringLiteral("Wpy"), outline.plasticModulus(false) / 1e3 },
        { QStringLiteral("y0"), (outline.centroidY() - bottom) / 10 } };
}

double flangeMoment(double b, double t)
{
    return SectionOutline::polygon(rectangle(-b / 2, 0, b / 2, t)).iyy();
}

// What an item's formulas must give for these box values; the keys the item has.
Figures expectedFigures(int nSection, const Values& values, SectionOutline* pOutline)
{
    const double H = stored(values, "H"), B = stored(values, "B"), tw = stored(values, "tw"), tf = stored(values, "tf");
    const double D = stored(values, "D"), t = stored(values, "t");
    const double B1 = stored(values, "B1"), t1 = stored(values, "t1"), B2 = stored(values, "B2"),
                 t2 = stored(values, "t2");
    const QStringList symmetric { QStringLiteral("Ix"), QStringLiteral("Iy"), QStringLiteral("Wx"),
        QStringLiteral("Wy"), QStringLiteral("ix"), QStringLiteral("iy"), QStringLiteral("Wpx"),
        QStringLiteral("Wpy") };
    const QStringList unsymmetric { QStringLiteral("y0"), QStringLiteral("Ix"), QStringLiteral("Iy"),
        QStringLiteral("Wx1"), QStringLiteral("Wx2"), QStringLiteral("Wy"), QStringLiteral("ix"), QStringLiteral("iy"),
        QStringLiteral("Wpx"), QStringLiteral("Wpy") };
    auto pick = [](const Figures& all, const QStringList& keys) {
        Figures figures;
        for (const QString& strKey : keys)
            figures.insert(strKey, all.value(strKey));
        return figures;
    };
    Figures figures;
    switch (nSection) {
    case 1: {
        const Plates plates = iSection(H, B, tf, B, tf, tw);
        *pOutline = SectionOutline::polygon(plates.outline);
        figures = pick(outlineFigures(*pOutline), symmetric);
        figures.insert(QStringLiteral("It"), thinWalledSum(plates.rects) / 1e4);
        figures.insert(QStringLiteral("Iw"), iWarping(H, B, tf, B, tf, tw) / 1e6);
        break;
    }
    case 2: {
        const Plates plates = iSection(H, B1, t1, B2, t2, tw);
        *pOutline = SectionOutline::polygon(plates.outline);
        figures = pick(outlineFigures(*pOutline), unsymmetric);
        figures.insert(QStringLiteral("It"), thinWalledSum(plates.rects) / 1e4);
        figures.insert(QStringLiteral("Iw"), iWarping(H, B1, t1, B2, t2, tw) / 1e6);
        const double i1 = flangeMoment(B1, t1), i2 = flangeMoment(B2, t2);
        figures.insert(QStringLiteral("alphaB"), i1 / (i1 + i2));
        break;
    }
    case 3: {
        const Plates plates = tSection(H, B, tw, tf);
        *pOutline = SectionOutline::polygon(plates.outline);
        figures = pick(outlineFigures(*pOutline), unsymmetric);
        // From the flange's outer face, which lies on y = 0.
        figures.insert(QStringLiteral("y0"), -pOutline->centroidY() / 10);
        figures.insert(QStringLiteral("It"), thinWalledSum(plates.rects) / 1e4);
        break;
    }
    case 4: {
        *pOutline = SectionOutline::polygon(withHole(
            rectangle(-B / 2, -H / 2, B / 2, H / 2), rectangle(-B / 2 + tw, -H / 2 + tf, B / 2 - tw, H / 2 - tf)));
        figures = pick(outlineFigures(*pOutline), symmetric);
        const double b0 = (B - tw) / 2, h0 = (H - tf) / 2;
        figures.insert(QStringLiteral("It"), bredt(rectangle(-b0, -h0, b0, h0), { tf, tw, tf, tw }) / 1e4);
        break;
    }
    case 5: {
        const Plates plates = cross(H, B, tw, tf);
        *pOutline = SectionOutline::polygon(plates.outline);
        figures = pick(outlineFigures(*pOutline), symmetric);
        figures.insert(QStringLiteral("It"), thinWalledSum(plates.rects) / 1e4);
        break;
    }
    case 6: {
        *pOutline = SectionOutline::polygon(withHole(circle(D / 2), circle(D / 2 - t)));
        figures = pick(outlineFigures(*pOutline), symmetric);
        // The polar moment: St Venant's solution of the circular tube.
        figures.insert(QStringLiteral("It"), (pOutline->ixx() + pOutline->iyy()) / 1e4);
        break;
    }
    case 9:
        *pOutline = SectionOutline::polygon(rectangle(-B / 2, -t / 2, B / 2, t / 2));
        figures = pick(outlineFigures(*pOutline), symmetric);
        figures.insert(QStringLiteral("It"), ClosedForms::rectangleTorsion(B, t) / 1e4);
        break;
    default:
        break;
    }
    return figures;
}

} // namespace

class TestWeldedProperties : public QObject
{
    Q_OBJECT

private:
    QSqlDatabase m_db;

    // The item's property formulas by result key.
    QMap<QString, QString> formulas(int nSection) const
    {
        QMap<QString, QString> result;
        const auto rows = CatalogueCheck::rows(m_db,
            QStringLiteral("SELECT RESULT, FORMULA FROM WELDRESULTS WHERE SECTIONID = %1 AND FORMULA IS NOT NULL")
                .arg(nSection));
        for (const auto& row : rows)
            result.insert(row.value(QStringLiteral("RESULT")), row.value(QStringLiteral("FORMULA")));
        return result;
    }

    QStringList boxNames(int nSection) const { return CatalogueCheck::weldBoxNames(m_db, nSection); }

    // Every formula of the item, evaluated as the picture's calculate does: the
    // prefix of the stored values in name order, p, pi and l in a context of
    // its own, then each formula made a number in the script.
    Figures evaluate(int nSection, const Values& values) const
    {
        QString strPrefix;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            strPrefix += QStringLiteral("var %1 = %2;\n")
                             .arg(it.key(), QString::number(double(it.value().toFloat()), 'g', 6));
        }
        strPrefix += QStringLiteral("var p = 7.85;\nvar pi = 3.14159;\nvar l = 1000;\n");
        QScriptEngine engine;
        engine.pushContext();
        engine.evaluate(strPrefix, QString(), 1);
        Figures figures;
        const QMap<QString, QString> all = formulas(nSection);
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const QScriptValue value = engine.evaluate(QStringLiteral("+(\n") + it.value() + QStringLiteral("\n)"));
            figures.insert(it.key(), engine.hasUncaughtException() || !value.isNumber() ? qQNaN() : value.toNumber());
            engine.clearExceptions();
        }
        engine.popContext();
        return figures;
    }

private slots:
    void initTestCase()
    {
        m_db = CatalogueCheck::open(QStringLiteral("weldedproperties"));
        QVERIFY2(m_db.isOpen(), TESSALY_SECTION_DB);
    }

    void againstOutline_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<Values>("values");
        auto add = [](const char* pszRow, int nSection, const char* pszValues) {
            QTest::newRow(pszRow) << nSection << valuesOf(pszValues);
        };
        add("H 400x200x8x12", 1, "H=400 B=200 tw=8 tf=12");
        add("H 1500x450x16x30", 1, "H=1500 B=450 tw=16 tf=30");
        add("H thick plates 300x300x60x80", 1, "H=300 B=300 tw=60 tf=80");
        add("H odd sizes 150.5x75.5x5.5x7.5", 1, "H=150.5 B=75.5 tw=5.5 tf=7.5");
        add("unequal H, axis in the web", 2, "H=600 B1=200 t1=14 B2=300 t2=20 tw=10");
        add("unequal H, wider top flange", 2, "H=350 B1=250 t1=16 B2=150 t2=10 tw=8");
        add("unequal H, axis in the bottom flange", 2, "H=300 B1=100 t1=10 B2=500 t2=40 tw=6");
        add("unequal H, axis in the top flange", 2, "H=300 B1=500 t1=40 B2=100 t2=10 tw=6");
        add("unequal H, thick plates", 2, "H=200 B1=150 t1=50 B2=200 t2=70 tw=40");
        add("T 300x200x10x16, axis in the web", 3, "H=300 B=200 tw=10 tf=16");
        add("T 100x300x10x20, axis in the flange", 3, "H=100 B=300 tw=10 tf=20");
        add("T thick plates 120x100x40x50", 3, "H=120 B=100 tw=40 tf=50");
        add("T 88.5x125x6.5x9", 3, "H=88.5 B=125 tw=6.5 tf=9");
        add("box 500x400x16x20", 4, "H=500 B=400 tw=16 tf=20");
        add("box thick plates 200x300x60x40", 4, "H=200 B=300 tw=60 tf=40");
        add("box square 200x200x8x8", 4, "H=200 B=200 tw=8 tf=8");
        add("cross 600x300x12x20", 5, "H=600 B=300 tw=12 tf=20");
        add("cross flanges meeting 400x360x16x20", 5, "H=400 B=360 tw=16 tf=20");
        add("cross thick plates 300x150x50x60", 5, "H=300 B=150 tw=50 tf=60");
        add("pipe 1020x12", 6, "D=1020 t=12");
        add("pipe 89x4", 6, "D=89 t=4");
        add("pipe thick 100x45", 6, "D=100 t=45");
        add("plate 1000x20", 9, "B=1000 t=20");
        add("plate square 100x100", 9, "B=100 t=100");
        add("plate on edge 20x300", 9, "B=20 t=300");
    }

    void againstOutline()
    {
        QFETCH(int, section);
        QFETCH(Values, values);
        const QStringList names = boxNames(section);
        QCOMPARE(QSet<QString>(values.keyBegin(), values.keyEnd()), QSet<QString>(names.begin(), names.end()));
        SectionOutline outline = SectionOutline::polygon(rectangle(0, 0, 1, 1));
        const Figures expected = expectedFigures(section, values, &outline);
        const Figures actual = evaluate(section, values);
        QCOMPARE(actual.keys(), expected.keys());
        // Polygons of straight edges are exact; the circles of 20000 sides are
        // 1.6e-8 short of their area; the plate's It takes tanh as 1 from the
        // series' second term on.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const double dActual = actual.value(it.key());
            const double tolerance = section == 6                 ? 1e-7
                : section == 9 && it.key() == QLatin1String("It") ? 2e-6
                                                                  : 1e-10;
            QVERIFY2(qAbs(dActual - it.value()) <= tolerance * qAbs(it.value()),
                qPrintable(QStringLiteral("%1: formula %2, outline %3")
                               .arg(it.key())
                               .arg(dActual, 0, 'g', 12)
                               .arg(it.value(), 0, 'g', 12)));
        }
    }

    void torsionAgainstSolver_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<Values>("values");
        // The thin-walled sum leaves out the plates' free ends and adds nothing
        // for the junctions; for slender plates the two nearly cancel.
        QTest::newRow("H 400x200x8x12") << 1 << valuesOf("H=400 B=200 tw=8 tf=12");
        QTest::newRow("unequal H 350 250x16 150x10 w8") << 2 << valuesOf("H=350 B1=250 t1=16 B2=150 t2=10 tw=8");
        QTest::newRow("T 300x200x10x16") << 3 << valuesOf("H=300 B=200 tw=10 tf=16");
        QTest::newRow("cross 400x200x10x14") << 5 << valuesOf("H=400 B=200 tw=10 tf=14");
    }

    // It of the open shapes against the Prandtl stress function solved on
    // the outline.
    void torsionAgainstSolver()
    {
        QFETCH(int, section);
        QFETCH(Values, values);
        SectionOutline outline = SectionOutline::polygon(rectangle(0, 0, 1, 1));
        expectedFigures(section, values, &outline);
        std::vector<TorsionSolver::Point> points;
        for (const QPointF& p : outline.points())
            points.push_back({ p.x(), p.y() });
        double thinnest = 1e300;
        for (const QString& strName : values.keys()) {
            if (strName.startsWith(QLatin1Char('t')))
                thinnest = qMin(thinnest, values.value(strName).toDouble());
        }
        const double solved = TorsionSolver(points).estimate(thinnest / 8).torsionConstant / 1e4;
        const double formula = evaluate(section, values).value(QStringLiteral("It"));
        QVERIFY2(qAbs(formula / solved - 1) <= 0.03,
            qPrintable(QStringLiteral("It: formula %1, solved %2").arg(formula).arg(solved)));
    }

    // A formula names the item's boxes and Math's functions, nothing else: no
    // other item's names, none of the prefix's other variables.
    void formulasUseTheirBoxes()
    {
        const QRegularExpression token(QStringLiteral("(?<![\\w.$])[A-Za-z_$][\\w$]*(\\.[A-Za-z_$][\\w$]*)?"));
        const QSet<QString> math { QStringLiteral("Math.sqrt"), QStringLiteral("Math.max"), QStringLiteral("Math.min"),
            QStringLiteral("Math.PI"), QStringLiteral("Math.pow"), QStringLiteral("Math.exp") };
        const auto rows
            = CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM WELDRESULTS WHERE FORMULA IS NOT NULL"));
        QVERIFY(rows.size() >= 60);
        for (const auto& row : rows) {
            const QString strFormula = row.value(QStringLiteral("FORMULA"));
            const QStringList names = boxNames(row.value(QStringLiteral("SECTIONID")).toInt());
            auto it = token.globalMatch(strFormula);
            while (it.hasNext()) {
                const QString strToken = it.next().captured();
                QVERIFY2(names.contains(strToken) || math.contains(strToken), qPrintable(strToken));
            }
        }
    }

    // Each property comes after the item's three figures, with a unit of its
    // kind, and its symbol fits the property panel's 58-pixel label.
    void propertyTexts()
    {
        const QFontMetrics metrics(QFont(QStringLiteral("微软雅黑"), 9));
        const QMap<QString, QString> units { { QStringLiteral("I"), QStringLiteral("cm⁴") },
            { QStringLiteral("W"), QStringLiteral("cm³") }, { QStringLiteral("i"), QStringLiteral("cm") },
            { QStringLiteral("y"), QStringLiteral("cm") }, { QStringLiteral("a"), QString() } };
        const auto rows
            = CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM WELDRESULTS WHERE FORMULA IS NOT NULL"));
        for (const auto& row : rows) {
            const QString strKey = row.value(QStringLiteral("RESULT"));
            QVERIFY2(row.value(QStringLiteral("ORDER")).toInt() > 3, qPrintable(strKey));
            const QString strUnit = strKey == QLatin1String("Iw") ? QStringLiteral("cm⁶") : units.value(strKey.left(1));
            QCOMPARE(row.value(QStringLiteral("UNIT")), strUnit);
            const QString strShown = row.value(QStringLiteral("LABEL")) + QStringLiteral(" :");
            QVERIFY2(metrics.horizontalAdvance(strShown) <= 58, qPrintable(strShown));
        }
    }

    // The balls are no sections: they have only the three figures of one ball.
    void ballsHaveNoProperties()
    {
        QVERIFY(formulas(7).isEmpty());
        QVERIFY(formulas(8).isEmpty());
        for (int nSection : { 1, 2, 3, 4, 5, 6, 9 })
            QVERIFY2(formulas(nSection).contains(QStringLiteral("Ix")), qPrintable(QString::number(nSection)));
    }
};

TESSALY_TEST_MAIN(TestWeldedProperties)
#include "tst_weldedproperties.moc"

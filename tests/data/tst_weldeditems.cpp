// The welded items of the built catalogue: their formulas evaluated as the
// section picture evaluates them, against the area and perimeter of the
// section's own outline; their rules on both sides of every limit; the labels
// and units of their figures; their input boxes against their pictures.
#include "CatalogueCheck.h"
#include "TestMain.h"

#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QSet>
#include <QSqlDatabase>
#include <QtMath>

#include <functional>

namespace {

using Outline = QVector<QPointF>;

// Size of one closed polygon. Both figures come from the same walk round the vertices in
// measure(), and fromOutline() converts them to the units of the catalogue.
struct Measure
{
    double dArea = 0; // mm²
    double dPerimeter = 0; // mm
};

// Shoelace formula: the cross products of neighbouring corners add up to twice the enclosed area,
// while the edge lengths add up to the perimeter. The 1000 x 20 plate gives a sum of 40000, so
// 20000 mm², and a perimeter of 2040 mm. The corners must follow one another round an edge that
// does not cross itself, or parts of the area cancel.
Measure measure(const Outline& outline)
{
    Measure m;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF& a = outline[i];
        // The remainder leads from the last corner back to the first, so an outline must not
        // repeat its first point to be closed.
        const QPointF& b = outline[(i + 1) % outline.size()];
        m.dArea += a.x() * b.y() - b.x() * a.y();
        m.dPerimeter += qSqrt(qPow(b.x() - a.x(), 2) + qPow(b.y() - a.y(), 2));
    }
    // The sum is negative for a clockwise outline. Taking its absolute value lets the outline
    // functions go round in either direction.
    m.dArea = qAbs(m.dArea) / 2;
    return m;
}

Outline rectangle(double x, double y, double w, double h)
{
    return { { x, y }, { x + w, y }, { x + w, y + h }, { x, y + h } };
}

// A polygon of n corners inscribed in a circle falls short of its area by about 6.6/n² of it. With
// 20000 corners that is 1.6e-8, far below the 5e-6 that formulas() allows, so the polygon may
// stand for the circle.
const int kSegments = 20000;

// Corners lie on the circle itself, which makes the polygon slightly smaller than the circle. The
// starting point is not added again at the end because measure() closes the outline.
Outline circle(double r)
{
    Outline points;
    for (int i = 0; i < kSegments; ++i) {
        const double a = 2 * M_PI * i / kSegments;
        points << QPointF(r * qCos(a), r * qSin(a));
    }
    return points;
}

// An I-section with flanges of their own widths and thicknesses, centred web.
Outline iSection(double h, double b1, double t1, double b2, double t2, double tw)
{
    // The web is centred on x = 0 and the depth runs from y = 0 to h. The corners go round
    // counterclockwise from the left end of the first flange, whose b1 and t1 are at y = 0; b2 and
    // t2 belong to the flange that ends at h.
    const double w = tw / 2;
    return { { -b1 / 2, 0 }, { b1 / 2, 0 }, { b1 / 2, t1 }, { w, t1 }, { w, h - t2 }, { b2 / 2, h - t2 }, { b2 / 2, h },
        { -b2 / 2, h }, { -b2 / 2, h - t2 }, { -w, h - t2 }, { -w, t1 }, { -b1 / 2, t1 } };
}

// The flange lies at y = 0 to tf and the web goes on to the full depth h, so h includes the flange
// thickness.
Outline tSection(double h, double b, double tw, double tf)
{
    const double w = tw / 2;
    return { { -b / 2, 0 }, { b / 2, 0 }, { b / 2, tf }, { w, tf }, { w, h }, { -w, h }, { -w, tf }, { -b / 2, tf } };
}

// Two crossed I-sections of the same size, drawn as one outline so that the square of tw x tw
// where the webs cross counts once. For 600x300x12x20 the area is 4·300·20 + 2·560·12 − 12² =
// 37296 mm².
Outline cross(double h, double b, double tw, double tf)
{
    const double e = h / 2, f = b / 2, w = tw / 2;
    // A quarter of the outline: one flange, then the web's side back to the inner corner at (w,
    // -w). The other side of this web is drawn by the edge from the last turn's inner corner to
    // the first point here.
    const Outline arm = { { -w, -(e - tf) }, { -f, -(e - tf) }, { -f, -e }, { f, -e }, { f, -(e - tf) },
        { w, -(e - tf) }, { w, -w } };
    Outline points;
    // Four quarter turns complete the section. The inner corner (w, -w) is followed by the next
    // arm's first point, (e - tf, -w), so the connecting edge runs along the side of the next web.
    for (int turn = 0; turn < 4; ++turn) {
        for (QPointF point : arm) {
            // One pass turns the point by 90° counterclockwise, (x, y) to (-y, x); repeating it
            // avoids the rounding that sines and cosines would bring in.
            for (int k = 0; k < turn; ++k)
                point = QPointF(-point.y(), point.x());
            points << point;
        }
    }
    return points;
}

// A solid of revolution about the y axis from a half-section polygon in
// x >= 0 (Pappus): volume 2π·A·x̄, and the surface swept by the open polyline
// of its outer arc, 2π·Σ length·x̄.
struct Revolved
{
    double dVolume = 0; // mm³
    double dSurface = 0; // mm²
};

// Turns a half disc, from the lower pole to the upper one, about the y axis. For r = 50 the result
// is close to 523599 mm³ and 31416 mm². A hollow ball is the difference of two calls.
Revolved ball(double r)
{
    Outline arc;
    // The count includes kSegments itself, so that the arc has both poles and the closing edge
    // lies on the axis.
    for (int i = 0; i <= kSegments; ++i) {
        const double a = -M_PI / 2 + M_PI * i / kSegments;
        arc << QPointF(r * qCos(a), r * qSin(a));
    }
    double dArea = 0, dMomentX = 0, dSurface = 0;
    for (int i = 0; i < arc.size(); ++i) {
        const QPointF& a = arc[i];
        const QPointF& b = arc[(i + 1) % arc.size()]; // closes along the axis (x = 0)
        // The same cross product serves twice: alone for the area, and weighted with the sum of
        // the two x for the first moment about the axis.
        const double cross = a.x() * b.y() - b.x() * a.y();
        dArea += cross;
        dMomentX += (a.x() + b.x()) * cross;
        // The closing edge along the axis belongs to the polygon but not to the surface of the
        // ball, so it is left out here. For the others, mean radius times length times 2π is the
        // exact side area of the cone frustum they sweep.
        if (i + 1 < arc.size())
            dSurface += 2 * M_PI * (a.x() + b.x()) / 2 * qSqrt(qPow(b.x() - a.x(), 2) + qPow(b.y() - a.y(), 2));
    }
    dArea /= 2;
    // The polygon's centroid is the moment sum divided by six times the area. The area has to be
    // halved before this line, or the centroid would come out at half its distance.
    const double dCentroidX = dMomentX / (6 * dArea);
    return { qAbs(2 * M_PI * dArea * dCentroidX), dSurface };
}

// Names a box may not have. scriptPrefix() writes each name behind "var", where a word of the
// language would be a syntax error or clash with a built-in value. The last ones, p, pi and l, are
// defined after the boxes and would overwrite a box of that name.
const QStringList kReserved = { QStringLiteral("break"), QStringLiteral("case"), QStringLiteral("catch"),
    QStringLiteral("class"), QStringLiteral("const"), QStringLiteral("continue"), QStringLiteral("debugger"),
    QStringLiteral("default"), QStringLiteral("delete"), QStringLiteral("do"), QStringLiteral("else"),
    QStringLiteral("enum"), QStringLiteral("export"), QStringLiteral("extends"), QStringLiteral("false"),
    QStringLiteral("finally"), QStringLiteral("for"), QStringLiteral("function"), QStringLiteral("if"),
    QStringLiteral("implements"), QStringLiteral("import"), QStringLiteral("in"), QStringLiteral("instanceof"),
    QStringLiteral("interface"), QStringLiteral("let"), QStringLiteral("new"), QStringLiteral("null"),
    QStringLiteral("package"), QStringLiteral("private"), QStringLiteral("protected"), QStringLiteral("public"),
    QStringLiteral("return"), QStringLiteral("static"), QStringLiteral("super"), QStringLiteral("switch"),
    QStringLiteral("this"), QStringLiteral("throw"), QStringLiteral("true"), QStringLiteral("try"),
    QStringLiteral("typeof"), QStringLiteral("var"), QStringLiteral("void"), QStringLiteral("while"),
    QStringLiteral("with"), QStringLiteral("yield"), QStringLiteral("undefined"), QStringLiteral("NaN"),
    QStringLiteral("Infinity"), QStringLiteral("p"), QStringLiteral("pi"), QStringLiteral("l") };

using Values = QMap<QString, QString>;

// The figures in the order of the columns AREA, WEIGHTPERM and AREAPERM, which formulas() compares
// with them one by one.
struct Expected
{
    double dArea = 0; // cm²
    double dWeight = 0; // kg/m, or kg for one ball
    double dSurface = 0; // m²/m, or m² for one ball
};

// A name that is not in the map reads as 0, because the missing text is empty and does not
// convert. fromOutline() relies on this when it reads sizes that an item does not have.
double v(const Values& values, const char* pszName)
{
    return values.value(QString::fromLatin1(pszName)).toDouble();
}

// The section's figures from its outline, for density rho (g/cm³).
Expected fromOutline(int nSection, const Values& values, double rho)
{
    // For a bar of constant section. mm² times 1e-6 is m², g/cm³ times 1000 is kg/m³, and a
    // perimeter in mm over a length of one metre is m² when divided by 1000. H 400x200x8x12 in
    // steel has 7808 mm² and 1584 mm, hence 78.08 cm², 61.29 kg/m and 1.584 m²/m.
    auto prism = [rho](double dAreaMm2, double dSurfaceMm) {
        return Expected { dAreaMm2 / 100, dAreaMm2 * 1e-6 * rho * 1000, dSurfaceMm / 1000 };
    };
    // Read for all items alike; those an item lacks are 0 here and are not used by its case.
    const double H = v(values, "H"), B = v(values, "B"), tw = v(values, "tw"), tf = v(values, "tf");
    const double D = v(values, "D"), t = v(values, "t");
    switch (nSection) {
    case 1: {
        const Measure m = measure(iSection(H, B, tf, B, tf, tw));
        return prism(m.dArea, m.dPerimeter);
    }
    case 2: {
        const Measure m = measure(iSection(H, v(values, "B1"), v(values, "t1"), v(values, "B2"), v(values, "t2"), tw));
        return prism(m.dArea, m.dPerimeter);
    }
    case 3: {
        const Measure m = measure(tSection(H, B, tw, tf));
        return prism(m.dArea, m.dPerimeter);
    }
    case 4: {
        // Flanges over the full width, webs between them; painted outside only.
        const Measure outer = measure(rectangle(0, 0, B, H));
        // Only the areas are subtracted. Box 500x400x16x20 leaves 200000 − 368·460 = 30720 mm²,
        // the same as two flanges of 400·20 and two webs of 460·16.
        const Measure inner = measure(rectangle(tw, tf, B - 2 * tw, H - 2 * tf));
        return prism(outer.dArea - inner.dArea, outer.dPerimeter);
    }
    case 5: {
        const Measure m = measure(cross(H, B, tw, tf));
        return prism(m.dArea, m.dPerimeter);
    }
    // The ring is the difference of two discs, and its surface is the outer one alone, as for the
    // box.
    case 6: {
        const Measure outer = measure(circle(D / 2));
        const Measure inner = measure(circle(D / 2 - t));
        return prism(outer.dArea - inner.dArea, outer.dPerimeter);
    }
    // The area is the ring cut through the centre, but weight and surface are those of the whole
    // ball. mm³ times 1e-6 times g/cm³ gives kg: a 300x10 ball has about 2643127 mm³ of steel and
    // weighs 20.75 kg.
    case 7: {
        const Revolved outer = ball(D / 2);
        const Revolved inner = ball(D / 2 - t);
        const double dSection = measure(circle(D / 2)).dArea - measure(circle(D / 2 - t)).dArea;
        return { dSection / 100, (outer.dVolume - inner.dVolume) * 1e-6 * rho, outer.dSurface * 1e-6 };
    }
    // A solid ball: the area is that of the section through its centre, with nothing taken off for
    // a hollow.
    case 8: {
        const Revolved solid = ball(D / 2);
        return { measure(circle(D / 2)).dArea / 100, solid.dVolume * 1e-6 * rho, solid.dSurface * 1e-6 };
    }
    // The perimeter counts the two narrow edges as well as the faces, so a 1000x20 plate has 2.04
    // m²/m and not 2.
    case 9: {
        const Measure m = measure(rectangle(0, 0, B, t));
        return prism(m.dArea, m.dPerimeter);
    }
    default:
        return {};
    }
}

// The script prefix of the picture's calculate: values as the boxes store them,
// names in ascending order, then p, pi, l.
QString scriptPrefix(const Values& values, const QString& strDensity)
{
    // QMap hands out its keys in ascending order, capitals before small letters, which gives the
    // order of names asked for. A value passes through float and is written to 6 figures, so 219.1
    // stays "219.1" in the script.
    QString strPrefix;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        strPrefix += QStringLiteral("var %1 = %2;\n").arg(it.key(), QString::number(it.value().toFloat(), 'g', 6));
    // The density is typed in kg/m³ and divided to g/cm³: 7850 becomes p = 7.85. pi is also cut to
    // 6 figures, 3.14159, and l is the length of one metre in mm.
    const float fDensity = strDensity.toFloat() / 1000;
    strPrefix += QStringLiteral("var %1 = %2;\n").arg(QStringLiteral("p"), QString::number(double(fDensity), 'g', 6));
    strPrefix += QStringLiteral("var %1 = %2;\n").arg(QStringLiteral("pi"), QString::number(3.1415926, 'g', 6));
    strPrefix += QStringLiteral("var %1 = %2;\n").arg(QStringLiteral("l")).arg(1000);
    return strPrefix;
}

// "name=value" pairs, blank-separated.
Values valuesOf(const char* pszValues)
{
    // Text before the first "=" is the name and the rest the value, so "H=400 B=200" gives H as
    // "400" and B as "200". The values stay text, as they would come from a box.
    Values values;
    const QStringList pairs = QString::fromLatin1(pszValues).split(QLatin1Char(' '));
    for (const QString& strPair : pairs)
        values.insert(strPair.section(QLatin1Char('='), 0, 0), strPair.section(QLatin1Char('='), 1));
    return values;
}

// Whether a formula assigns to a variable. The picture evaluates every request
// in a context of its own, so a declared variable goes with it; one assigned
// without "var" would stay for the next item's formulas.
bool assigns(const QString& strFormula)
{
    // The first branch finds a lone "=", which also covers "+=", and passes over ==, !=, <= and
    // >=. Because it refuses a "=" behind < or >, the shift assignments <<=, >>= and >>>= need the
    // second branch. The last two find ++ and --, so a double minus sign in a formula has to be
    // written with a blank.
    static const QRegularExpression assignment(QStringLiteral("(?<![=!<>])=(?!=)|(<<|>>>?)=|\\+\\+|--"));
    return assignment.match(strFormula).hasMatch();
}

} // namespace

// Qt Test runs the private slots as tests, initTestCase before the others, and calls a test once
// for each row that the function of the same name with _data has set up. The tests only read the
// shared database. Those that evaluate formulas make a new script engine per row, so no variable
// passes from one row to the next.
class TestWeldedItems : public QObject
{
    Q_OBJECT

private:
    // Opened once in initTestCase and shared by the tests after it.
    QSqlDatabase m_db;

    // Stands outside the slots section, so Qt Test does not take it for a test.
    QStringList boxNames(int nSection) const { return CatalogueCheck::weldBoxNames(m_db, nSection); }

private slots:
    // If this check fails, Qt Test runs none of the other tests, so they may take an open database
    // for granted.
    void initTestCase()
    {
        m_db = CatalogueCheck::open(QStringLiteral("welded"));
        QVERIFY2(m_db.isOpen(), TESSALY_SECTION_DB);
    }

    void items()
    {
        // ORDER is a word of SQL, so the column is quoted and given another name for the result.
        const auto sections = CatalogueCheck::rows(
            m_db, QStringLiteral("SELECT ID, NAME, \"ORDER\" AS SEQ FROM SECTIONTABLE WHERE TYPE = 0"));
        QMap<int, QString> names;
        for (const auto& section : sections) {
            const int nID = section.value(QStringLiteral("ID")).toInt();
            names.insert(nID, section.value(QStringLiteral("NAME")));
            QCOMPARE(section.value(QStringLiteral("SEQ")).toInt(), nID);
            // Captions are 52 pixels wide at 8 points.
            const QFontMetrics metrics(QFont(QStringLiteral("微软雅黑"), 8));
            QVERIFY2(metrics.horizontalAdvance(names.value(nID)) <= 52, qPrintable(names.value(nID)));
        }
        // keys() is sorted, so the order in which the rows arrive does not matter. The numbers are
        // the ones fromOutline() switches on; a new item needs a case there and rows in the data
        // functions as well.
        QCOMPARE(names.keys(), QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
        QCOMPARE(names.value(1), QStringLiteral("H型钢"));
        QCOMPARE(names.value(7), QStringLiteral("焊接球"));
        QCOMPARE(names.value(8), QStringLiteral("螺栓球"));
    }

    void formulas_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("density");

        // "name=value" pairs as typed into the boxes.
        auto add = [](const char* pszRow, int nSection, const char* pszValues, const char* pszDensity) {
            QTest::newRow(pszRow) << nSection << valuesOf(pszValues) << QString::fromLatin1(pszDensity);
        };
        // Densities other than 7850 among these rows would show up a formula with the steel figure
        // written into it instead of p.
        add("H 400x200x8x12 steel", 1, "H=400 B=200 tw=8 tf=12", "7850");
        add("H 1500x450x16x30 steel", 1, "H=1500 B=450 tw=16 tf=30", "7850");
        add("H 150.5x75x5x7 aluminium", 1, "H=150.5 B=75 tw=5 tf=7", "2700");
        // Both widths and both thicknesses differ, so a formula that pairs them wrongly is found:
        // 200·14 + 300·20 is 8800, but 200·20 + 300·14 is 8200.
        add("unequal H 600 200x14 300x20 w10", 2, "H=600 B1=200 t1=14 B2=300 t2=20 tw=10", "7850");
        add("unequal H 350 150x10 250x16 w8 copper", 2, "H=350 B1=150 t1=10 B2=250 t2=16 tw=8", "8900");
        add("T 300x200x10x16", 3, "H=300 B=200 tw=10 tf=16", "7850");
        add("T 88.5x125x6.5x9 zinc", 3, "H=88.5 B=125 tw=6.5 tf=9", "7140");
        add("box 500x400x16x20", 4, "H=500 B=400 tw=16 tf=20", "7850");
        add("box 200x200x8x8 own density", 4, "H=200 B=200 tw=8 tf=8", "7800");
        add("cross 600x300x12x20", 5, "H=600 B=300 tw=12 tf=20", "7850");
        add("cross 400x200x10x14 aluminium", 5, "H=400 B=200 tw=10 tf=14", "2700");
        add("pipe 1020x12", 6, "D=1020 t=12", "7850");
        add("pipe 89x4", 6, "D=89 t=4", "7850");
        add("pipe 219.1x6.3 copper", 6, "D=219.1 t=6.3", "8900");
        add("welded ball 300x10", 7, "D=300 t=10", "7850");
        add("welded ball 800x25", 7, "D=800 t=25", "7850");
        add("bolt ball 100", 8, "D=100", "7850");
        add("bolt ball 225.5", 8, "D=225.5", "7850");
        add("plate 1000x20", 9, "B=1000 t=20", "7850");
        add("plate 150x8 density 1234567", 9, "B=150 t=8", "1234567");
    }

    // The prefix and the evaluation are those of the picture's calculate:
    // values as the boxes store them, names in ascending order, then p, pi, l.
    void formulas()
    {
        QFETCH(int, section);
        QFETCH(Values, values);
        QFETCH(QString, density);

        // A row must name exactly the boxes of its item. A missing one would leave a variable of
        // the formula undefined, and a box added to the catalogue would otherwise go untested.
        const QStringList names = boxNames(section);
        QCOMPARE(QSet<QString>(values.keyBegin(), values.keyEnd()), QSet<QString>(names.begin(), names.end()));
        // The outline gets the sizes after the same trip through float and 6 figures that the
        // script's values make. Otherwise a difference in rounding could be taken for a wrong
        // formula.
        Values stored;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            stored.insert(it.key(), QString::number(it.value().toFloat(), 'g', 6));
        const float fDensity = density.toFloat() / 1000;
        QScriptEngine engine;
        engine.evaluate(scriptPrefix(values, density));
        QVERIFY(!engine.hasUncaughtException());

        const auto formulas = CatalogueCheck::rows(
            m_db, QStringLiteral("SELECT * FROM WELDCALCINFO WHERE SECTIONID = %1").arg(section));
        QCOMPARE(formulas.size(), 1);
        // A formula that throws gives NaN. No comparison with NaN holds, so check() reports it as
        // a failure and does not need to know of the exception.
        auto evaluate = [&](const char* pszColumn) {
            const QScriptValue value = engine.evaluate(formulas[0].value(QString::fromLatin1(pszColumn)));
            return engine.hasUncaughtException() ? qQNaN() : value.toNumber();
        };
        // The program's p is the density written to 6 figures (1234567 gives 1234.57).
        const double rho = QString::number(double(fDensity), 'g', 6).toDouble();
        Values dimensions;
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            dimensions.insert(it.key(), it.value());
        const Expected expected = fromOutline(section, dimensions, rho);
        // pi = 3.14159 is 8.4e-7 below π; the polygons are closer than that.
        const double dTolerance = 5e-6;
        // The tolerance is relative to the expected figure. QVERIFY2 returns from this lambda
        // only, so after a failure the remaining columns are still checked and reported.
        auto check = [&](const char* pszColumn, double dExpected) {
            const double dActual = evaluate(pszColumn);
            QVERIFY2(qAbs(dActual - dExpected) <= dTolerance * dExpected,
                qPrintable(QStringLiteral("%1: formula %2, outline %3")
                               .arg(QString::fromLatin1(pszColumn))
                               .arg(dActual, 0, 'g', 10)
                               .arg(dExpected, 0, 'g', 10)));
        };
        check("AREA", expected.dArea);
        check("WEIGHTPERM", expected.dWeight);
        check("AREAPERM", expected.dSurface);
    }

    // The pattern is first tried on samples of both kinds, so that a mistake in assigns() cannot
    // let the formulas pass unnoticed. Then it goes over the formulas and conditions of the
    // catalogue.
    void formulasAssignNothing()
    {
        for (const char* pszAssigning : { "x = 1", "B*t+(x=2)", "a += 2", "b <<= 1", "c >>>= 1", "i++", "--j" })
            QVERIFY2(assigns(QString::fromLatin1(pszAssigning)), pszAssigning);
        for (const char* pszComparing : { "a == b ? 1 : 2", "a <= b", "a >= b", "a != b", "a !== b", "a - -b" })
            QVERIFY2(!assigns(QString::fromLatin1(pszComparing)), pszComparing);
        const auto formulas = CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM WELDCALCINFO"));
        // Without this, an empty table would pass because the loop has nothing to look at.
        QVERIFY(!formulas.isEmpty());
        for (const auto& row : formulas) {
            for (const char* pszColumn : { "AREA", "WEIGHTPERM", "AREAPERM" }) {
                const QString strFormula = row.value(QString::fromLatin1(pszColumn));
                QVERIFY2(!assigns(strFormula), qPrintable(strFormula));
            }
        }
        const auto rules = CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM WELDRULES"));
        QVERIFY(!rules.isEmpty());
        for (const auto& row : rules)
            QVERIFY2(
                !assigns(row.value(QStringLiteral("CONDITION"))), qPrintable(row.value(QStringLiteral("CONDITION"))));
        // Rows without a formula pass too: the three basic figures leave theirs to WELDCALCINFO,
        // as resultTexts() demands.
        for (const auto& row : CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM WELDRESULTS")))
            QVERIFY2(!assigns(row.value(QStringLiteral("FORMULA"))), qPrintable(row.value(QStringLiteral("FORMULA"))));
    }

    void rules_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QString>("message");

        // An empty message means that the sizes are allowed. The messages are read as UTF-8
        // because they are Chinese; the size texts are plain ASCII.
        auto add = [](int nSection, const char* pszValues, const char* pszMessage) {
            QTest::addRow("item %d: %s", nSection, pszValues)
                << nSection << valuesOf(pszValues) << QString::fromUtf8(pszMessage);
        };
        add(1, "H=400 B=200 tw=8 tf=12", "");
        // Limits are tested in pairs. With H = 400 the flange may be 199.9 thick, but 200 is
        // already H/2 and refused, since the rule asks for less than the limit.
        add(1, "H=400 B=200 tw=8 tf=199.9", "");
        add(1, "H=400 B=200 tw=8 tf=200", "翼缘厚度tf应小于H/2");
        add(1, "H=400 B=200 tw=199.9 tf=12", "");
        add(1, "H=400 B=200 tw=200 tf=12", "腹板厚度tw应小于B");
        // Both rules are broken here, and the flange's message is expected. This row fixes the
        // order in which the rules are asked.
        add(1, "H=400 B=200 tw=200 tf=200", "翼缘厚度tf应小于H/2");
        add(2, "H=600 B1=200 t1=14 B2=300 t2=20 tw=10", "");
        // The two thicknesses count together: 579.9 + 20 stays below 600, while 580 + 20 reaches
        // it.
        add(2, "H=600 B1=200 t1=579.9 B2=300 t2=20 tw=10", "");
        add(2, "H=600 B1=200 t1=580 B2=300 t2=20 tw=10", "翼缘厚度t1+t2应小于H");
        add(2, "H=600 B1=200 t1=14 B2=300 t2=20 tw=199.9", "");
        add(2, "H=600 B1=200 t1=14 B2=300 t2=20 tw=200", "腹板厚度tw应小于B1");
        // B1 is now the wider flange, so the web's limit comes from B2. The rows before this one
        // had B1 as the narrower flange, so both rules are reached.
        add(2, "H=600 B1=400 t1=14 B2=300 t2=20 tw=299.9", "");
        add(2, "H=600 B1=400 t1=14 B2=300 t2=20 tw=300", "腹板厚度tw应小于B2");
        add(3, "H=300 B=200 tw=10 tf=16", "");
        add(3, "H=300 B=200 tw=10 tf=299.9", "");
        add(3, "H=300 B=200 tw=10 tf=300", "翼缘厚度tf应小于H");
        add(3, "H=300 B=200 tw=199.9 tf=16", "");
        add(3, "H=300 B=200 tw=200 tf=16", "腹板厚度tw应小于B");
        add(4, "H=500 B=400 tw=16 tf=20", "");
        add(4, "H=500 B=400 tw=16 tf=249.9", "");
        add(4, "H=500 B=400 tw=16 tf=250", "翼缘厚度tf应小于H/2");
        add(4, "H=500 B=400 tw=199.9 tf=20", "");
        add(4, "H=500 B=400 tw=200 tf=20", "腹板厚度tw应小于B/2");
        add(5, "H=600 B=300 tw=12 tf=20", "");
        add(5, "H=600 B=300 tw=299.9 tf=20", "");
        add(5, "H=600 B=300 tw=300 tf=20", "腹板厚度tw应小于B");
        // This limit may be reached, unlike the others: 600 − 2·20 = 560 is allowed and 560.1 is
        // not.
        add(5, "H=600 B=560 tw=12 tf=20", "");
        add(5, "H=600 B=560.1 tw=12 tf=20", "翼缘宽度B应不大于H-2tf");
        add(6, "D=100 t=49.9", "");
        add(6, "D=100 t=50", "壁厚t应小于D/2");
        add(6, "D=100 t=60", "壁厚t应小于D/2");
        add(7, "D=100 t=49.9", "");
        add(7, "D=100 t=50", "壁厚t应小于D/2");
        add(7, "D=100 t=60", "壁厚t应小于D/2");
        // No message is expected for items 8 and 9, even for the smallest and largest sizes. Such
        // rows still run through the checks for positive figures in rules().
        add(8, "D=0.1", "");
        add(8, "D=99999", "");
        add(9, "B=0.1 t=9999", "");
        add(9, "B=99999 t=0.1", "");
    }

    // The rules as the picture's calculate checks them, in ORDER after the
    // prefix: the first that does not hold is the answer. Sizes they let
    // through give positive figures, the section properties too.
    void rules()
    {
        QFETCH(int, section);
        QFETCH(Values, values);
        QFETCH(QString, message);
        const QStringList names = boxNames(section);
        QCOMPARE(QSet<QString>(values.keyBegin(), values.keyEnd()), QSet<QString>(names.begin(), names.end()));
        QScriptEngine engine;
        engine.evaluate(scriptPrefix(values, QStringLiteral("7850")));
        QVERIFY(!engine.hasUncaughtException());
        // Rules with the same ORDER follow in the order of their rowid, so which message comes
        // first does not depend on how the database happens to return them.
        const auto rules = CatalogueCheck::rows(m_db,
            QStringLiteral("SELECT * FROM WELDRULES WHERE SECTIONID = %1 ORDER BY \"ORDER\", rowid").arg(section));
        // Stays empty when all the rules hold, which is how an allowed row is written in
        // rules_data().
        QString strAnswer;
        for (const auto& rule : rules) {
            // The brackets make the condition one operand. Without them, the two "!" would apply
            // only to its first name: "!!tf < H/2" would compare true with H/2.
            const QScriptValue holds = engine.evaluate(
                QStringLiteral("!!(") + rule.value(QStringLiteral("CONDITION")) + QStringLiteral(")"));
            QVERIFY2(!engine.hasUncaughtException(), qPrintable(rule.value(QStringLiteral("CONDITION"))));
            if (!holds.toBool()) {
                strAnswer = rule.value(QStringLiteral("MESSAGE"));
                break;
            }
        }
        QCOMPARE(strAnswer, message);
        // Sizes that a rule refuses may give zero or negative figures, so nothing more is asked of
        // them.
        if (!message.isEmpty())
            return;
        const auto formulas = CatalogueCheck::rows(
            m_db, QStringLiteral("SELECT * FROM WELDCALCINFO WHERE SECTIONID = %1").arg(section));
        for (const char* pszColumn : { "AREA", "WEIGHTPERM", "AREAPERM" }) {
            const double dFigure = engine.evaluate(formulas.value(0).value(QString::fromLatin1(pszColumn))).toNumber();
            QVERIFY2(dFigure > 0, pszColumn);
        }
        // So do the section properties, up to the limits: a figure the calculator can show.
        const auto properties = CatalogueCheck::rows(m_db,
            QStringLiteral("SELECT RESULT, FORMULA FROM WELDRESULTS WHERE SECTIONID = %1 AND FORMULA IS NOT NULL")
                .arg(section));
        // These formulas run in the engine that already holds the sizes and p, pi and l, so they
        // may use the same names as the basic figures.
        for (const auto& property : properties) {
            const double dFigure = engine.evaluate(property.value(QStringLiteral("FORMULA"))).toNumber();
            // NaN fails the first comparison and infinity the second, so a division by zero or a
            // root of a negative number is caught as well.
            QVERIFY2(dFigure > 0 && dFigure < 1e15, qPrintable(property.value(QStringLiteral("RESULT"))));
        }
    }

    // Every rule of an item speaks of its own boxes only, and says what is wrong.
    void rulesUseTheirBoxes()
    {
        // Finds the names in a condition and passes over numbers and operators: "tf < H/2" gives
        // tf and H. The name of a function, or p, pi or l, would count as foreign and fail.
        const QRegularExpression token(QStringLiteral("[A-Za-z_$][A-Za-z0-9_$]*"));
        const auto rules = CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM WELDRULES"));
        for (const auto& rule : rules) {
            const QString strCondition = rule.value(QStringLiteral("CONDITION"));
            // Looked up for each rule's own item, so a name that only another item has is refused.
            const QStringList names = boxNames(rule.value(QStringLiteral("SECTIONID")).toInt());
            auto it = token.globalMatch(strCondition);
            while (it.hasNext())
                QVERIFY2(names.contains(it.next().captured()), qPrintable(strCondition));
            QVERIFY(!rule.value(QStringLiteral("MESSAGE")).isEmpty());
        }
    }

    void resultTexts_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("units");
        const QStringList perMetre { QStringLiteral("截面面积"), QStringLiteral("单位重量"),
            QStringLiteral("每米表面积") };
        const QStringList perMetreUnits { QStringLiteral("cm²"), QStringLiteral("Kg/m"), QStringLiteral("m²/m") };
        // Bars and plates share these texts; items 7 and 8 follow with their own.
        for (int nSection : { 1, 2, 3, 4, 5, 6, 9 })
            QTest::addRow("item %d: per metre", nSection) << nSection << perMetre << perMetreUnits;
        // A ball's figures are those of one ball.
        for (int nSection : { 7, 8 }) {
            QTest::addRow("item %d: per ball", nSection)
                << nSection
                << QStringList { QStringLiteral("截面面积"), QStringLiteral("单球重量"), QStringLiteral("单球表面积") }
                << QStringList { QStringLiteral("cm²"), QStringLiteral("Kg"), QStringLiteral("m²") };
        }
    }

    // Each item names its three figures once, in order, and leaves their formulas
    // to WELDCALCINFO; every label fits the calculator's 100-pixel name label.
    // (The section properties beyond them have tests of their own.)
    void resultTexts()
    {
        QFETCH(int, section);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, units);
        // The filter by name keeps the section properties of the same table out, so that the lists
        // below can be compared whole.
        const auto rows = CatalogueCheck::rows(m_db,
            QStringLiteral("SELECT * FROM WELDRESULTS WHERE SECTIONID = %1 AND RESULT IN ('area', 'weightPerM', "
                           "'areaPerM') ORDER BY \"ORDER\"")
                .arg(section));
        QStringList keys, actualLabels, actualUnits;
        const QFontMetrics metrics(QFont(QStringLiteral("微软雅黑"), 11));
        for (const auto& row : rows) {
            keys << row.value(QStringLiteral("RESULT"));
            actualLabels << row.value(QStringLiteral("LABEL"));
            actualUnits << row.value(QStringLiteral("UNIT"));
            QCOMPARE(row.value(QStringLiteral("FORMULA")), QString());
            // The width is measured with the " :" behind the label, which takes up some of the 100
            // pixels.
            const QString strShown = row.value(QStringLiteral("LABEL")) + QStringLiteral(" :");
            QVERIFY2(metrics.horizontalAdvance(strShown) <= 100, qPrintable(strShown));
        }
        // Comparing the whole list finds a missing figure, a repeated one and a wrong order at
        // once.
        QCOMPARE(
            keys, (QStringList { QStringLiteral("area"), QStringLiteral("weightPerM"), QStringLiteral("areaPerM") }));
        QCOMPARE(actualLabels, labels);
        QCOMPARE(actualUnits, units);
    }

    void boxes_data()
    {
        QTest::addColumn<int>("section");
        for (int nSection = 1; nSection <= 9; ++nSection)
            QTest::addRow("item %d", nSection) << nSection;
    }

    // Boxes inside the picture, clear of each other, each at the end of a line
    // of the picture; names that the script prefix can define and that the
    // formulas use, each box once.
    void boxes()
    {
        QFETCH(int, section);
        const auto marks = CatalogueCheck::rows(
            m_db, QStringLiteral("SELECT * FROM WELDMARKINFO WHERE SECTIONID = %1").arg(section));
        const auto sectionRows
            = CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM SECTIONTABLE WHERE ID = %1").arg(section));
        QCOMPARE(sectionRows.size(), 1);
        // The folder and the name are joined with nothing between them, so the separator has to
        // come from one of the two.
        QImage picture(QStringLiteral(TESSALY_PROGRAM_DIR) + sectionRows[0].value(QStringLiteral("IMAGE")));
        // An image that cannot be loaded has the size 0 x 0, so this also finds a missing file.
        QCOMPARE(picture.size(), QSize(292, 312));
        QImage icon(QStringLiteral(TESSALY_PROGRAM_DIR) + sectionRows[0].value(QStringLiteral("ICON")));
        QCOMPARE(icon.size(), QSize(128, 32));
        QCOMPARE(sectionRows[0].value(QStringLiteral("ICONCOUNT")).toInt(), 4);

        // Anchored at both ends, because the whole text has to be a name that can follow "var" in
        // the script.
        const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
        // Boxes seen so far. A new one is compared with those before it and then added, so each
        // pair is compared once.
        QVector<QRect> rects;
        QSet<QString> names;
        QVERIFY(!marks.isEmpty());
        for (const auto& mark : marks) {
            const QString strName = mark.value(QStringLiteral("TEXT"));
            QVERIFY2(identifier.match(strName).hasMatch(), qPrintable(strName));
            QVERIFY2(!kReserved.contains(strName), qPrintable(strName));
            QVERIFY2(!names.contains(strName), qPrintable(strName));
            names.insert(strName);
            const QStringList pos = mark.value(QStringLiteral("POS")).split(QLatin1Char(','));
            QCOMPARE(pos.size(), 2);
            // POS holds "x,y" of the top left corner. With CENTER set to "Y" the box starts 30
            // pixels further left, so an x of 100 covers 70 to 149.
            const int x = pos[0].toInt() - (mark.value(QStringLiteral("CENTER")) == QLatin1String("Y") ? 30 : 0);
            const QRect rect(x, pos[1].toInt(), 80, 25);
            // Boxes may touch the picture's edge: an 80 x 25 box fits up to x = 212 and y = 287.
            QVERIFY2(QRect(0, 0, 292, 312).contains(rect), qPrintable(strName));
            for (const QRect& other : rects)
                QVERIFY2(!rect.intersects(other), qPrintable(strName));
            rects << rect;
            // A dimension line or arrow ends at the box: drawn pixels in the
            // ring of 3 pixels around it.
            int nDrawn = 0;
            // Cut to the picture, because a box at the edge has part of its ring outside, where
            // there is no pixel to read.
            const QRect ring = rect.adjusted(-3, -3, 3, 3) & picture.rect();
            for (int py = ring.top(); py <= ring.bottom(); ++py) {
                for (int px = ring.left(); px <= ring.right(); ++px) {
                    // Pixels under the box itself do not count, nor do nearly transparent ones of
                    // 40 or less out of 255. The picture needs a transparent ground for this, as a
                    // filled one would count everywhere.
                    if (!rect.contains(px, py) && qAlpha(picture.pixel(px, py)) > 40)
                        ++nDrawn;
                }
            }
            QVERIFY2(nDrawn > 0, qPrintable(strName));
        }

        const auto formulas = CatalogueCheck::rows(
            m_db, QStringLiteral("SELECT * FROM WELDCALCINFO WHERE SECTIONID = %1").arg(section));
        QCOMPARE(formulas.size(), 1);
        // Names from all the columns go into one set, so a box needs to appear in only one of the
        // formulas.
        QSet<QString> used;
        const QRegularExpression token(QStringLiteral("[A-Za-z_$][A-Za-z0-9_$]*"));
        for (const char* pszColumn : { "AREA", "WEIGHTPERM", "AREAPERM" }) {
            const QString strFormula = formulas[0].value(QString::fromLatin1(pszColumn));
            QVERIFY(!strFormula.isEmpty());
            auto it = token.globalMatch(strFormula);
            while (it.hasNext())
                used.insert(it.next().captured());
        }
        // These come from the script prefix and have no box.
        used.subtract({ QStringLiteral("p"), QStringLiteral("pi"), QStringLiteral("l") });
        // Equality works both ways: a box that no formula uses fails, and so does a name in a
        // formula that has no box, including an object such as Math.
        QCOMPARE(used, names);
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so its generated
// meta-object code has to be included after it.
TESSALY_TEST_MAIN(TestWeldedItems)
#include "tst_weldeditems.moc"

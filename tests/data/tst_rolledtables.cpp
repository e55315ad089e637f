// The rolled tables of the built Section.db against the standards' own rules:
// areas from the dimensions by the standards' formulas, masses by their rule,
// and the section properties by an integration of the outline with its
// fillets and tapers, so a mistyped digit in any cell is caught.
#include "SectionOutline.h"
#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtMath>

#include <functional>

namespace {

using Row = QHash<QString, QString>;

const double kMassPerCm2 = 0.785; // kg/m per cm² at 7.85 g/cm³

QVector<Row> readRows(const QString& strTable, int nSubTypeId = 0)
{
    QVector<Row> rows;
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("rolled")));
    QString strSql = QStringLiteral("SELECT * FROM %1").arg(strTable);
    if (nSubTypeId)
        strSql += QStringLiteral(" WHERE SUBTYPEID = %1").arg(nSubTypeId);
    if (!query.exec(strSql))
        return rows;
    while (query.next()) {
        Row row;
        const QSqlRecord record = query.record();
        for (int i = 0; i < record.count(); ++i)
            row.insert(record.fieldName(i), record.value(i).toString());
        rows.append(row);
    }
    return rows;
}

// One unit of the last printed digit of a value printed as strText.
double lastUnit(const QString& strText)
{
    const int dot = strText.indexOf(QLatin1Char('.'));
    return dot < 0 ? 1.0 : std::pow(10.0, -(strText.size() - dot - 1));
}

// Collects the cells of a table that disagree with their recomputed values.
constexpr double kKnownDeviation = 0.08;

class Checker
{
public:
    explicit Checker(const Row& row)
        : m_row(row)
    {
    }
    double operator[](const char* pColumn) const { return m_row.value(QLatin1String(pColumn)).toDouble(); }
    QString designation() const { return m_row.value(QStringLiteral("DESIG")); }

    // The printed value is the exact one rounded to its printed digits, give or take units.
    void rounded(const char* pColumn, double exact, double units = 0.5)
    {
        const QString strText = m_row.value(QLatin1String(pColumn));
        if (strText.isEmpty() || std::abs(strText.toDouble() - exact) > units * lastUnit(strText) + 1e-9)
            fail(pColumn, exact);
    }
    // The value is the exact one to a number of significant figures (a printed "1210" carries three).
    void significant(const char* pColumn, double exact, int digits)
    {
        const QString strText = m_row.value(QLatin1String(pColumn));
        const double unit = std::pow(10.0, std::floor(std::log10(std::abs(exact))) - digits + 1);
        if (strText.isEmpty() || std::abs(strText.toDouble() - exact) > 0.6 * unit)
            fail(pColumn, exact);
    }
    void roundedAny(const char* pColumn, std::initializer_list<double> candidates)
    {
        const QString strText = m_row.value(QLatin1String(pColumn));
        for (double exact : candidates) {
            if (!strText.isEmpty() && std::abs(strText.toDouble() - exact) <= 0.5 * lastUnit(strText) + 1e-9)
                return;
        }
        fail(pColumn, *candidates.begin());
    }
    // Columns whose printed values are known to lie further from the outline (looser bound).
    void setKnownDeviations(const QStringList& columns) { m_knownDeviations = columns; }

    // The printed value lies within a relative tolerance of the exact one, or within its rounding.
    void near(const char* pColumn, double exact, double relative)
    {
        const QString strText = m_row.value(QLatin1String(pColumn));
        if (m_knownDeviations.contains(QLatin1String(pColumn)))
            relative = std::max(relative, kKnownDeviation);
        const double slack = std::max(relative * std::abs(exact), 0.5 * lastUnit(strText));
        if (strText.isEmpty() || std::abs(strText.toDouble() - exact) > slack + 1e-9)
            fail(pColumn, exact);
    }
    void require(bool bHolds, const QString& strWhat)
    {
        if (!bHolds)
            m_failures << m_row.value(QStringLiteral("DESIG")) + QStringLiteral(": ") + strWhat;
    }
    QStringList failures() const { return m_failures; }

private:
    void fail(const char* pColumn, double exact)
    {
        m_failures << QStringLiteral("%1: %2 = '%3', expected %4")
                          .arg(m_row.value(QStringLiteral("DESIG")), QLatin1String(pColumn),
                              m_row.value(QLatin1String(pColumn)))
                          .arg(exact, 0, 'g', 7);
    }

    Row m_row;
    QStringList m_failures;
    QStringList m_knownDeviations;
};

// GB/T 706 prints a few property groups of its b and c variants further from
// their outline than the rest of the table (up to about 7 %). They are stored
// as printed and checked loosely, which still catches a mistyped digit.
QStringList knownDeviations(const QString& strTable, const QString& strDesignation)
{
    const QStringList ix { QStringLiteral("Ix"), QStringLiteral("gx"), QStringLiteral("Wx") };
    const QStringList iy { QStringLiteral("Iy"), QStringLiteral("gy"), QStringLiteral("Wy"), QStringLiteral("Iy1") };
    static const QHash<QString, QStringList> s_deviations {
        { QStringLiteral("GB706_I 25b"), iy },
        { QStringLiteral("GB706_I 28b"), iy },
        { QStringLiteral("GB706_I 32b"), iy },
        { QStringLiteral("GB706_I 32c"), iy },
        { QStringLiteral("GB706_I 50c"), ix },
        { QStringLiteral("GB706_I 56b"), iy },
        { QStringLiteral("GB706_I 56c"), iy },
        { QStringLiteral("GB706_I 63b"), iy },
        { QStringLiteral("GB706_I 63c"), iy },
        { QStringLiteral("GB706_U 25b"), ix },
        { QStringLiteral("GB706_U 25c"), ix + iy },
        { QStringLiteral("GB706_U 32c"), iy },
    };
    return s_deviations.value(strTable + QLatin1Char(' ') + strDesignation);
}

// Section properties shared by the symmetric tables (cm units from the mm outline).
void checkAxes(Checker& c, const SectionOutline& outline, double halfDepth, double xToEdge, double relative)
{
    const double area = outline.area() / 100;
    const double ix = outline.ixx() / 1e4;
    const double iy = outline.iyy() / 1e4;
    c.near("Ix", ix, relative);
    c.near("Iy", iy, relative);
    c.near("gx", std::sqrt(ix / area), relative);
    c.near("gy", std::sqrt(iy / area), relative);
    c.near("Wx", ix / (halfDepth / 10), relative);
    c.near("Wy", iy / (xToEdge / 10), relative);
}

void checkPlastic(Checker& c, const SectionOutline& outline)
{
    c.significant("Wpx", outline.plasticModulus(true) / 1e3, 3);
    c.significant("Wpy", outline.plasticModulus(false) / 1e3, 3);
}

void checkSurfacePerTonne(Checker& c)
{
    c.significant("SURFT", c["SURF"] / c["G"] * 1000, 3);
}

QStringList checkRows(const QVector<Row>& rows, const std::function<void(Checker&)>& check)
{
    QStringList failures;
    for (const Row& row : rows) {
        Checker checker(row);
        check(checker);
        failures << checker.failures();
    }
    return failures;
}

// The a/b/c variants of one size differ only in web thickness d and, with it, in b.
QStringList checkVariants(const QVector<Row>& rows, const QStringList& sameColumns)
{
    QStringList failures;
    QHash<QString, Row> first;
    for (const Row& row : rows) {
        QString strSize = row.value(QStringLiteral("DESIG"));
        if (!strSize.isEmpty() && strSize.back().isLetter())
            strSize.chop(1);
        if (!first.contains(strSize)) {
            first.insert(strSize, row);
            continue;
        }
        const Row& base = first.value(strSize);
        for (const QString& strColumn : sameColumns) {
            if (row.value(strColumn) != base.value(strColumn))
                failures << row.value(QStringLiteral("DESIG")) + QStringLiteral(": ") + strColumn
                        + QStringLiteral(" differs from its size's first row");
        }
        const auto outstand = [](const Row& r) {
            return r.value(QStringLiteral("b")).toDouble() - r.value(QStringLiteral("d")).toDouble();
        };
        if (std::abs(outstand(row) - outstand(base)) > 1e-9)
            failures << row.value(QStringLiteral("DESIG"))
                    + QStringLiteral(": b - d differs from its size's first row");
    }
    return failures;
}

// "20a" names h = 200 mm, "12.6" names 126 mm.
bool designationNamesDepth(const Row& row)
{
    QString strSize = row.value(QStringLiteral("DESIG"));
    if (!strSize.isEmpty() && strSize.back().isLetter())
        strSize.chop(1);
    return std::abs(strSize.toDouble() * 10 - row.value(QStringLiteral("h")).toDouble()) < 1e-9;
}

QString joined(const QStringList& parts)
{
    return parts.join(QStringLiteral("\u00d7"));
}

} // namespace

class TestRolledTables : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void iBeams();
    void channels();
    void angles_data();
    void angles();
    void hBeams();
    void tees();

private:
    static void verifyNone(const QStringList& failures);
};

void TestRolledTables::initTestCase()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rolled"));
    db.setDatabaseName(QStringLiteral(TESSALY_SECTION_DB));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

void TestRolledTables::verifyNone(const QStringList& failures)
{
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("\n") + failures.join(QLatin1Char('\n'))));
}

void TestRolledTables::iBeams()
{
    const QVector<Row> rows = readRows(QStringLiteral("GB706_I"));
    QCOMPARE(rows.size(), 45);
    verifyNone(
        checkVariants(rows, { QStringLiteral("h"), QStringLiteral("t"), QStringLiteral("r"), QStringLiteral("r1") }));
    verifyNone(checkRows(rows, [](Checker& c) {
        const double h = c["h"], b = c["b"], d = c["d"], t = c["t"], r = c["r"], r1 = c["r1"];
        c.setKnownDeviations(knownDeviations(QStringLiteral("GB706_I"), c.designation()));
        c.require(std::abs(r1 - r / 2) <= 0.05 + 1e-9, QStringLiteral("r1 is not r/2"));
        // 2016 areas: exact, taper 1:6. Unlike the channels' masses, the I-beams' are those of the exact area
        // (27b 47.0, 50b 101, where the 2008 formula gives 47.1 and 102).
        const double area = (h * d + 2 * t * (b - d) + 0.577213 * (r * r - r1 * r1)) / 100;
        c.rounded("A", area);
        c.rounded("G", kMassPerCm2 * area);
        const SectionOutline outline(RolledOutline::iBeam(h, b, d, t, r, r1));
        c.rounded("SURF", outline.perimeter() / 1000, 1.5);
        checkAxes(c, outline, h / 2, b / 2, 0.021);
        checkPlastic(c, outline);
        checkSurfacePerTonne(c);
    }));
    for (const Row& row : rows)
        QVERIFY2(designationNamesDepth(row), qPrintable(row.value(QStringLiteral("DESIG"))));
}

void TestRolledTables::channels()
{
    const QVector<Row> rows = readRows(QStringLiteral("GB706_U"));
    QCOMPARE(rows.size(), 41);
    verifyNone(
        checkVariants(rows, { QStringLiteral("h"), QStringLiteral("t"), QStringLiteral("r"), QStringLiteral("r1") }));
    verifyNone(checkRows(rows, [](Checker& c) {
        const double h = c["h"], b = c["b"], d = c["d"], t = c["t"], r = c["r"], r1 = c["r1"];
        c.require(std::abs(r1 - r / 2) <= 0.05 + 1e-9, QStringLiteral("r1 is not r/2"));
        c.require(r == t, QStringLiteral("r is not t"));
        c.setKnownDeviations(knownDeviations(QStringLiteral("GB706_U"), c.designation()));
        // 2016 areas: exact, taper 1:10; masses: the 2008 area formula (16b 19.8, 22b 28.5).
        c.rounded("A", (h * d + 2 * t * (b - d) + 0.338847 * (r * r - r1 * r1)) / 100);
        c.rounded("G", 0.00785 * (h * d + 2 * t * (b - d) + 0.349 * (r * r - r1 * r1)));
        const SectionOutline outline(RolledOutline::channel(h, b, d, t, r, r1));
        const double area = outline.area() / 100;
        const double z0 = outline.centroidX() / 10;
        c.rounded("SURF", outline.perimeter() / 1000, 1.5);
        // The printed Z0 of 6.3 is 1.36 against 1.39 of the outline.
        c.near("Z0", z0, 0.025);
        c.near("Iy1", outline.iyy() / 1e4 + area * z0 * z0, 0.021);
        checkAxes(c, outline, h / 2, b - outline.centroidX(), 0.021);
        checkPlastic(c, outline);
        checkSurfacePerTonne(c);
    }));
    for (const Row& row : rows)
        QVERIFY2(designationNamesDepth(row), qPrintable(row.value(QStringLiteral("DESIG"))));
}

void TestRolledTables::angles_data()
{
    QTest::addColumn<int>("subType");
    QTest::addColumn<int>("rows");
    QTest::newRow("equal angles") << 10301 << 115;
    QTest::newRow("unequal angles") << 10302 << 71;
}

void TestRolledTables::angles()
{
    QFETCH(int, subType);
    QFETCH(int, rows);
    const QVector<Row> table = readRows(QStringLiteral("GB706_L"), subType);
    QCOMPARE(table.size(), rows);
    const bool bEqual = subType == 10301;
    verifyNone(checkRows(table, [bEqual](Checker& c) {
        const double big = bEqual ? c["b"] : c["BB"], small = c["b"], d = c["d"], r = c["r"], r1 = d / 3;
        // The printed rows fit both the exact fillet term (1 - pi/4) and the 2008 0.215.
        const double straight = d * (big + small - d);
        const double exact = (straight + (1 - M_PI / 4) * (r * r - 2 * r1 * r1)) / 100;
        const double old = (straight + 0.215 * (r * r - 2 * r1 * r1)) / 100;
        c.roundedAny("A", { exact, old });
        c.rounded("G", 0.785 * old);
        const SectionOutline outline(RolledOutline::angle(big, small, d, r, r1));
        c.rounded("SURF", outline.perimeter() / 1000, 0.6);
        checkSurfacePerTonne(c);
        const double area = outline.area() / 100;
        const double ix = outline.ixx() / 1e4, iy = outline.iyy() / 1e4, ixy = outline.ixy() / 1e4;
        const double x0 = outline.centroidX() / 10, y0 = outline.centroidY() / 10;
        c.near("Ix", ix, 0.005);
        c.near("Ix1", ix + area * y0 * y0, 0.005);
        c.near("gx", std::sqrt(ix / area), 0.005);
        c.near("Wx", ix / (big / 10 - y0), 0.005);
        if (bEqual) {
            const double ix0 = (ix + iy) / 2 - ixy;
            const double iy0 = (ix + iy) / 2 + ixy;
            c.near("Ix0", ix0, 0.005);
            c.near("Iy0", iy0, 0.005);
            c.near("gx0", std::sqrt(ix0 / area), 0.005);
            c.near("gy0", std::sqrt(iy0 / area), 0.005);
            c.near("Wx0", ix0 / (big / 10 / M_SQRT2), 0.005);
            c.near("Wy0", iy0 / (x0 * M_SQRT2), 0.005);
            c.near("Z0", x0, 0.005);
        } else {
            const double iu = (ix + iy) / 2 - std::hypot((ix - iy) / 2, ixy);
            // The minor axis u makes the printed angle alpha with x or y; Wu to the farthest point.
            const double alpha = std::atan(c["TANA"]);
            QPointF axis;
            double minor = -1;
            for (const QPointF& candidate :
                { QPointF(std::cos(alpha), std::sin(alpha)), QPointF(std::cos(alpha), -std::sin(alpha)),
                    QPointF(std::sin(alpha), std::cos(alpha)), QPointF(-std::sin(alpha), std::cos(alpha)) }) {
                const double moment = ix * candidate.x() * candidate.x() + iy * candidate.y() * candidate.y()
                    - 2 * ixy * candidate.x() * candidate.y();
                if (minor < 0 || std::abs(moment - iu) < std::abs(minor - iu)) {
                    minor = moment;
                    axis = candidate;
                }
            }
            c.near("Iu", iu, 0.005);
            c.require(std::abs(minor - iu) <= 0.005 * iu + 0.01, QStringLiteral("tanα does not give the minor axis"));
            c.near("Iy", iy, 0.005);
            c.near("Iy1", iy + area * x0 * x0, 0.005);
            c.near("gy", std::sqrt(iy / area), 0.005);
            c.near("gu", std::sqrt(iu / area), 0.005);
            c.near("Wy", iy / (small / 10 - x0), 0.005);
            c.near("Wu", iu / (outline.farthest(axis.x(), axis.y()) / 10), 0.005);
            c.near("X0", x0, 0.005);
            c.near("Y0", y0, 0.005);
        }
    }));
    for (const Row& row : table) {
        const QString strExpected = bEqual ? joined({ row.value(QStringLiteral("b")), row.value(QStringLiteral("d")) })
                                           : joined({ row.value(QStringLiteral("BB")), row.value(QStringLiteral("b")),
                                               row.value(QStringLiteral("d")) });
        QCOMPARE(row.value(QStringLiteral("DESIG")), strExpected);
    }
}

void TestRolledTables::hBeams()
{
    const QVector<Row> rows = readRows(QStringLiteral("GB11263_H"));
    QCOMPARE(rows.size(), 104);
    const QHash<int, QString> series { { 11101, QStringLiteral("HW") }, { 11102, QStringLiteral("HM") },
        { 11103, QStringLiteral("HN") } };
    verifyNone(checkRows(rows, [](Checker& c) {
        const double h = c["HH"], b = c["BB"], t1 = c["t1"], t2 = c["t2"], r = c["r"];
        // The rows with r = 8 print one unit lower than the formula rounds.
        const double area = (t1 * (h - 2 * t2) + 2 * b * t2 + 0.858 * r * r) / 100;
        c.rounded("A", area, r == 8 ? 1.5 : 0.51);
        // The masses are those of the unrounded area; HW498×432×45×70 prints 605 for 604.49.
        c.rounded("G", kMassPerCm2 * area, c.designation() == QStringLiteral("HW498×432×45×70") ? 1.0 : 0.5);
        const SectionOutline outline(RolledOutline::hBeam(h, b, t1, t2, r));
        c.rounded("SURF", outline.perimeter() / 1000, 0.6);
        checkAxes(c, outline, h / 2, b / 2, 0.005);
        checkPlastic(c, outline);
        checkSurfacePerTonne(c);
    }));
    for (const Row& row : rows) {
        const QString strExpected = series.value(row.value(QStringLiteral("SUBTYPEID")).toInt())
            + joined({ row.value(QStringLiteral("HH")), row.value(QStringLiteral("BB")),
                row.value(QStringLiteral("t1")), row.value(QStringLiteral("t2")) });
        QCOMPARE(row.value(QStringLiteral("DESIG")), strExpected);
    }
}

void TestRolledTables::tees()
{
    const QVector<Row> rows = readRows(QStringLiteral("GB11263_T"));
    QCOMPARE(rows.size(), 34);
    QHash<QString, Row> hBeams;
    for (const Row& row : readRows(QStringLiteral("GB11263_H")))
        hBeams.insert(row.value(QStringLiteral("DESIG")).section(QStringLiteral("\u00d7"), 0, 1), row);
    verifyNone(checkRows(rows, [&hBeams](Checker& c) {
        const double h = c["h"], b = c["BB"], t1 = c["t1"], t2 = c["t2"], r = c["r"];
        c.rounded("A", (t1 * (h - t2) + b * t2 + 0.429 * r * r) / 100, 1.0);
        c.rounded("G", kMassPerCm2 * c["A"]);
        const SectionOutline outline(RolledOutline::tee(h, b, t1, t2, r));
        const double cx = -outline.centroidY() / 10;
        c.rounded("SURF", outline.perimeter() / 1000, 0.6);
        c.near("Cx", cx, 0.005);
        checkAxes(c, outline, h - 10 * cx, b / 2, 0.005);
        checkPlastic(c, outline);
        checkSurfacePerTonne(c);
    }));
    // Each T is half of the H-beam it names.
    for (const Row& row : rows) {
        const QString strH = row.value(QStringLiteral("HSER"));
        QVERIFY2(hBeams.contains(strH), qPrintable(strH));
        const Row& beam = hBeams.value(strH);
        QCOMPARE(beam.value(QStringLiteral("HH")).toDouble(), 2 * row.value(QStringLiteral("h")).toDouble());
        for (const char* pColumn : { "BB", "t1", "t2", "r" })
            QCOMPARE(beam.value(QLatin1String(pColumn)), row.value(QLatin1String(pColumn)));
    }
}

TESSALY_TEST_MAIN(TestRolledTables)
#include "tst_rolledtables.moc"

// The rolled tables of the built Section.db against the standards' own rules:
// areas from the dimensions by the standards' formulas, masses by their rule,
// and the section properties by an integration of the outline with its
// fillets and tapers, so a mistyped digit in any cell is caught. Printed values
// stay as printed where the print is known; the rest is computed and says so.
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

// A row's NOTE: the values the standard prints are transcribed, or the row is computed, or a value is
// corrected ("Cx按公式更正" names the column).
const QString kNotePrinted = QStringLiteral("摘自标准");
const QString kNoteComputed = QStringLiteral("计算");
const QString kNoteMended = QStringLiteral("更正");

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

Row readRow(const QString& strTable, const QString& strDesignation)
{
    for (const Row& row : readRows(strTable)) {
        if (row.value(QStringLiteral("DESIG")) == strDesignation)
            return row;
    }
    return Row();
}

// A radius of gyration as GB/T 11263 prints it: below 10 cm truncated to two decimals, from 10 cm on rounded
// to three figures.
QString printedRadius(double value)
{
    if (value < 10)
        return QString::number(std::floor(value * 100 + 1e-9) / 100, 'f', 2);
    return QString::number(value, 'f', 1);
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
    QString note() const { return m_row.value(QStringLiteral("NOTE")); }
    bool isPrinted() const { return note() == kNotePrinted; }
    // The column a "更正" note corrects ("H" names HH), empty for other notes.
    QString mendedColumn() const
    {
        if (!note().endsWith(kNoteMended))
            return QString();
        const QString strColumn = note().section(QStringLiteral("按"), 0, 0);
        return strColumn == QLatin1String("H") ? QStringLiteral("HH") : strColumn;
    }
    void requireNote()
    {
        require(note() == kNotePrinted || note() == kNoteComputed || !mendedColumn().isEmpty(),
            QStringLiteral("NOTE '%1' is none of 摘自标准, 计算, 更正").arg(note()));
    }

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
    // The columns a row marked 摘自标准 carries as printed.
    void setPrintedColumns(const QStringList& columns) { m_printedColumns = columns; }

    // A computed value is the exact one to its last digit (give or take the integration's last bits: the
    // generator's outline is finer); a printed one lies within the standard's own spread about the outline
    // (80×50×6 Ix 49.49 for 49.21).
    void property(const char* pColumn, double exact)
    {
        if (isPrinted() && m_printedColumns.contains(QLatin1String(pColumn)))
            near(pColumn, exact, 0.006);
        else
            rounded(pColumn, exact, 0.5 + 1e-6 * std::abs(exact) / lastUnit(m_row.value(QLatin1String(pColumn))));
    }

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
    QStringList m_printedColumns;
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
// Radii are checked unless bRadii is false: GB/T 11263 truncates them (radiusRule checks those exactly).
void checkAxes(
    Checker& c, const SectionOutline& outline, double halfDepth, double xToEdge, double relative, bool bRadii = true)
{
    const double area = outline.area() / 100;
    const double ix = outline.ixx() / 1e4;
    const double iy = outline.iyy() / 1e4;
    c.near("Ix", ix, relative);
    c.near("Iy", iy, relative);
    if (bRadii) {
        c.near("gx", std::sqrt(ix / area), relative);
        c.near("gy", std::sqrt(iy / area), relative);
    }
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
    void printedValues_data();
    void printedValues();
    void hnGroupMended_data();
    void hnGroupMended();
    void radiusRule_data();
    void radiusRule();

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
        c.requireNote();
        c.setPrintedColumns(bEqual
                ? QStringList { QStringLiteral("Z0"), QStringLiteral("Ix"), QStringLiteral("Wx"), QStringLiteral("gx") }
                : QStringList { QStringLiteral("Ix"), QStringLiteral("Iy"), QStringLiteral("Wx"), QStringLiteral("Wy"),
                    QStringLiteral("gx"), QStringLiteral("gy") });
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
        c.property("Ix", ix);
        c.property("Ix1", ix + area * y0 * y0);
        c.property("gx", std::sqrt(ix / area));
        c.property("Wx", ix / (big / 10 - y0));
        if (bEqual) {
            const double ix0 = (ix + iy) / 2 - ixy;
            const double iy0 = (ix + iy) / 2 + ixy;
            c.property("Ix0", ix0);
            c.property("Iy0", iy0);
            c.property("gx0", std::sqrt(ix0 / area));
            c.property("gy0", std::sqrt(iy0 / area));
            // W to the farthest point of the outline from each principal axis
            c.property("Wx0", ix0 / (outline.farthest(M_SQRT1_2, M_SQRT1_2) / 10));
            c.property("Wy0", iy0 / (outline.farthest(M_SQRT1_2, -M_SQRT1_2) / 10));
            c.property("Z0", x0);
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
            c.property("Iu", iu);
            c.require(std::abs(minor - iu) <= 0.005 * iu + 0.01, QStringLiteral("tanα does not give the minor axis"));
            c.property("Iy", iy);
            c.property("Iy1", iy + area * x0 * x0);
            c.property("gy", std::sqrt(iy / area));
            c.property("gu", std::sqrt(iu / area));
            c.property("Wy", iy / (small / 10 - x0));
            c.near("Wu", iu / (outline.farthest(axis.x(), axis.y()) / 10), 0.005);
            c.property("X0", x0);
            c.property("Y0", y0);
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
    QCOMPARE(rows.size(), 131);
    const QHash<int, QString> series { { 11101, QStringLiteral("HW") }, { 11102, QStringLiteral("HM") },
        { 11103, QStringLiteral("HN") }, { 11104, QStringLiteral("HT") } };
    verifyNone(checkRows(rows, [](Checker& c) {
        const double h = c["HH"], b = c["BB"], t1 = c["t1"], t2 = c["t2"], r = c["r"];
        c.requireNote();
        // The rows with r = 8 print one unit lower than the formula rounds.
        const double area = (t1 * (h - 2 * t2) + 2 * b * t2 + 0.858 * r * r) / 100;
        c.rounded("A", area, r == 8 ? 1.5 : 0.51);
        if (c.designation().startsWith(QLatin1String("HT"))) {
            // HT masses are those of the printed area; HT139×97×3.2×4.5 prints 10.6 for 10.54.
            c.rounded("G", kMassPerCm2 * c["A"], c.designation() == QStringLiteral("HT139×97×3.2×4.5") ? 1.0 : 0.5);
        } else {
            // The masses are those of the unrounded area; HW498×432×45×70 prints 605 for 604.49.
            c.rounded("G", kMassPerCm2 * area, c.designation() == QStringLiteral("HW498×432×45×70") ? 1.0 : 0.5);
        }
        const SectionOutline outline(RolledOutline::hBeam(h, b, t1, t2, r));
        c.rounded("SURF", outline.perimeter() / 1000, 0.6);
        checkAxes(c, outline, h / 2, b / 2, 0.005, false);
        if (c.note() == kNoteComputed) {
            c.significant("Wx", outline.ixx() / 1e4 / (h / 20), 3);
            c.significant("Wy", outline.iyy() / 1e4 / (b / 20), 3);
        }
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
    QCOMPARE(rows.size(), 80);
    QHash<QString, Row> hBeams;
    for (const Row& row : readRows(QStringLiteral("GB11263_H")))
        hBeams.insert(row.value(QStringLiteral("DESIG")).section(QStringLiteral("\u00d7"), 0, 1), row);
    verifyNone(checkRows(rows, [](Checker& c) {
        const double h = c["h"], b = c["BB"], t1 = c["t1"], t2 = c["t2"], r = c["r"];
        c.requireNote();
        c.rounded("A", (t1 * (h - t2) + b * t2 + 0.429 * r * r) / 100, 1.0);
        c.rounded("G", kMassPerCm2 * c["A"]);
        const SectionOutline outline(RolledOutline::tee(h, b, t1, t2, r));
        const double cx = -outline.centroidY() / 10;
        c.rounded("SURF", outline.perimeter() / 1000, 0.6);
        c.near("Cx", cx, 0.005);
        checkAxes(c, outline, h - 10 * cx, b / 2, 0.005, false);
        // A corrected value is the computed one, to its last digit.
        if (c.mendedColumn() == QLatin1String("Cx"))
            c.rounded("Cx", cx);
        if (c.mendedColumn() == QLatin1String("Iy"))
            c.significant("Iy", outline.iyy() / 1e4, 3);
        if (c.note() == kNoteComputed) {
            c.significant("Wx", outline.ixx() / 1e4 / (h / 10 - cx), 3);
            c.significant("Wy", outline.iyy() / 1e4 / (b / 20), 3);
        }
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

void TestRolledTables::printedValues_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("note");
    // Printed figures that the outline does not reproduce stay as printed.
    QTest::newRow("80×50×6 Ix") << "GB706_L"
                                << "80×50×6"
                                << "Ix"
                                << "49.49" << kNotePrinted;
    QTest::newRow("80×50×6 Wx") << "GB706_L"
                                << "80×50×6"
                                << "Wx"
                                << "9.25" << kNotePrinted;
    QTest::newRow("75×6 Ix") << "GB706_L"
                             << "75×6"
                             << "Ix"
                             << "46.95" << kNotePrinted;
    QTest::newRow("63×40×6 Iy") << "GB706_L"
                                << "63×40×6"
                                << "Iy"
                                << "7.29" << kNotePrinted;
    QTest::newRow("HN125×60 Wx") << "GB11263_H"
                                 << "HN125×60×6×8"
                                 << "Wx"
                                 << "65.4" << kNotePrinted;
    QTest::newRow("HT139×97 G") << "GB11263_H"
                                << "HT139×97×3.2×4.5"
                                << "G"
                                << "10.6" << kNotePrinted;
    QTest::newRow("TN327×301 G") << "GB11263_T"
                                 << "TN327×301×14×22"
                                 << "G"
                                 << "86.59" << kNotePrinted;
    // Rows whose print is not known are computed and say so.
    QTest::newRow("20×3 computed") << "GB706_L"
                                   << "20×3"
                                   << "Ix"
                                   << "0.40" << kNoteComputed;
    QTest::newRow("HW200×204 computed") << "GB11263_H"
                                        << "HW200×204×12×12"
                                        << "gy"
                                        << "4.87" << kNoteComputed;
    QTest::newRow("TW50 computed") << "GB11263_T"
                                   << "TW50×100×6×8"
                                   << "gy"
                                   << "2.48" << kNoteComputed;
    // Misprints of the data sets, settled by the standard's formulas and a second source.
    QTest::newRow("HT147 H (114)") << "GB11263_H"
                                   << "HT147×149×6×8.5"
                                   << "HH"
                                   << "147" << QStringLiteral("H按面积更正");
    QTest::newRow("TN235 Cx (7.50)") << "GB11263_T"
                                     << "TN235×150×7×13"
                                     << "Cx"
                                     << "5.77" << QStringLiteral("Cx按公式更正");
    QTest::newRow("TN298 Cx (792)") << "GB11263_T"
                                    << "TN298×199×10×15"
                                    << "Cx"
                                    << "7.92" << QStringLiteral("Cx按公式更正");
    QTest::newRow("TN250×152 Iy (170)") << "GB11263_T"
                                        << "TN250×152×9×16"
                                        << "Iy"
                                        << "470" << QStringLiteral("Iy按公式更正");
    QTest::newRow("TN319 Iy (1160)") << "GB11263_T"
                                     << "TN319×202×17×24"
                                     << "Iy"
                                     << "1660" << QStringLiteral("Iy按公式更正");
}

void TestRolledTables::printedValues()
{
    QFETCH(QString, table);
    QFETCH(QString, designation);
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, note);
    const Row row = readRow(table, designation);
    QVERIFY2(!row.isEmpty(), qPrintable(designation));
    QCOMPARE(row.value(column), value);
    QCOMPARE(row.value(QStringLiteral("NOTE")), note);
}

void TestRolledTables::hnGroupMended_data()
{
    QTest::addColumn<QString>("designation");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("tee");
    // An earlier source had the thicknesses and r = 13 of the 600×200 group here.
    QTest::newRow("646×299") << "HN646×299×12×18"
                             << "HN646×299×10×15"
                             << "183.6"
                             << "144"
                             << "TN323×299×12×18";
    QTest::newRow("650×300") << "HN650×300×13×20"
                             << "HN650×300×11×17"
                             << "202.1"
                             << "159"
                             << "TN325×300×13×20";
    QTest::newRow("654×301") << "HN654×301×14×22"
                             << "HN656×301×12×20"
                             << "220.6"
                             << "173"
                             << "TN327×301×14×22";
}

void TestRolledTables::hnGroupMended()
{
    QFETCH(QString, designation);
    QFETCH(QString, wrong);
    QFETCH(QString, area);
    QFETCH(QString, mass);
    QFETCH(QString, tee);
    QVERIFY(readRow(QStringLiteral("GB11263_H"), wrong).isEmpty());
    const Row row = readRow(QStringLiteral("GB11263_H"), designation);
    QVERIFY2(!row.isEmpty(), qPrintable(designation));
    QCOMPARE(row.value(QStringLiteral("r")), QStringLiteral("18"));
    QCOMPARE(row.value(QStringLiteral("A")), area);
    QCOMPARE(row.value(QStringLiteral("G")), mass);
    QCOMPARE(row.value(QStringLiteral("NOTE")), kNoteComputed);
    // Its moments are the outline's, and the printed T cut from it is its half.
    Checker c(row);
    const SectionOutline outline(RolledOutline::hBeam(c["HH"], c["BB"], c["t1"], c["t2"], c["r"]));
    c.significant("Ix", outline.ixx() / 1e4, 3);
    c.significant("Iy", outline.iyy() / 1e4, 3);
    verifyNone(c.failures());
    const Row half = readRow(QStringLiteral("GB11263_T"), tee);
    QCOMPARE(half.value(QStringLiteral("HSER")), designation.section(QStringLiteral("×"), 0, 1));
    QVERIFY(std::abs(2 * half.value(QStringLiteral("Iy")).toDouble() - c["Iy"]) <= 0.01 * c["Iy"]);
}

void TestRolledTables::radiusRule_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("subTypes");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("exceptions");
    // Printed radii: the rule reproduces all but two, which the standard prints one unit above a value that
    // lies within 0.00004 cm of the truncation boundary (8.36997, 3.65998).
    QTest::newRow("printed HW/HM/HN") << "GB11263_H"
                                      << "11101,11102,11103" << kNotePrinted << 36 << QStringList();
    QTest::newRow("printed HT") << "GB11263_H"
                                << "11104" << QString() << 27 << QStringList { QStringLiteral("HT192×198×6×8 gx") };
    QTest::newRow("printed TN") << "GB11263_T"
                                << "11203" << QString() << 46 << QStringList { QStringLiteral("TN125×125×6×9 gx") };
    // Computed radii follow the rule.
    QTest::newRow("computed H") << "GB11263_H"
                                << "11101,11102,11103" << kNoteComputed << 68 << QStringList();
    QTest::newRow("computed T") << "GB11263_T"
                                << "11201,11202" << QString() << 34 << QStringList();
}

void TestRolledTables::radiusRule()
{
    QFETCH(QString, table);
    QFETCH(QString, subTypes);
    QFETCH(QString, note);
    QFETCH(int, rows);
    QFETCH(QStringList, exceptions);
    const bool bTee = table == QLatin1String("GB11263_T");
    int nRows = 0;
    QStringList misses;
    for (const Row& row : readRows(table)) {
        if (!subTypes.split(QLatin1Char(',')).contains(row.value(QStringLiteral("SUBTYPEID")))
            || (!note.isEmpty() && row.value(QStringLiteral("NOTE")) != note))
            continue;
        ++nRows;
        const Checker c(row);
        const SectionOutline outline(bTee ? RolledOutline::tee(c["h"], c["BB"], c["t1"], c["t2"], c["r"])
                                          : RolledOutline::hBeam(c["HH"], c["BB"], c["t1"], c["t2"], c["r"]));
        const double ix = std::sqrt(outline.ixx() / outline.area()) / 10;
        const double iy = std::sqrt(outline.iyy() / outline.area()) / 10;
        if (printedRadius(ix) != row.value(QStringLiteral("gx")))
            misses << c.designation() + QStringLiteral(" gx");
        if (printedRadius(iy) != row.value(QStringLiteral("gy")))
            misses << c.designation() + QStringLiteral(" gy");
    }
    QCOMPARE(nRows, rows);
    QCOMPARE(misses, exceptions);
}

TESSALY_TEST_MAIN(TestRolledTables)
#include "tst_rolledtables.moc"

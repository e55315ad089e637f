// The torsion and warping columns of the rolled I, channel, H and T tables in
// the built Section.db: It solved again for a few rows on the table checks' own
// outline, every row's It held between the thin-walled estimates with their
// fillet corrections, and Iw and e0 recomputed by an independent thin-walled
// integration or their formula.
#include "CatalogueCheck.h"
#include "ClosedForms.h"
#include "SectionOutline.h"
#include "TestMain.h"
#include "ThinWalledLine.h"
#include "TorsionSolver.h"

#include <QtMath>

#include <functional>

using CatalogueCheck::mismatch;
using CatalogueCheck::number;
using CatalogueCheck::roundsTo;
using ClosedForms::rectangleTorsion;

namespace {

using Row = QMap<QString, QString>;

// The printed value is the exact one to a number of significant figures ("14100" carries three).
bool roundsToFigures(const QString& strPrinted, double exact, int figures, double slack = 0)
{
    bool bOk = false;
    const double printed = strPrinted.toDouble(&bOk);
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(exact))) - figures + 1);
    return bOk && std::abs(printed - exact) <= 0.5 * unit * (1 + 1e-9) + slack;
}

// El Darwish and Johnston's fillet correction αD⁴ of a web of thickness tw meeting a flange of thickness
// tf with a root radius r: D is the diameter of the circle inscribed in the junction.
double junction(double tw, double tf, double r)
{
    const double alpha
        = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) - 0.0725 * tw * tw / (tf * tf);
    const double diameter = ((tf + r) * (tf + r) + tw * (r + tw / 4)) / (2 * r + tf);
    return alpha * std::pow(diameter, 4);
}

// A flange plate of width b and thickness t with both ends free: b t³ (1/3 − 0.21 t/b (1 − t⁴/12b⁴)).
double freePlate(double b, double t)
{
    return b * t * t * t * (1.0 / 3 - 0.21 * t / b * (1 - std::pow(t / b, 4) / 12));
}

// ∫t³/3 over a width w whose thickness runs linearly from t0 to t1.
double taperedPlate(double w, double t0, double t1)
{
    return w * (std::pow(t1, 4) - std::pow(t0, 4)) / (12 * (t1 - t0));
}

// The outline of a table row and its thinnest wall (mm), as the stored values were solved.
struct RowOutline
{
    SectionOutline outline;
    double wall;
};

RowOutline rowOutline(const QString& strTable, const Row& row)
{
    if (strTable == QStringLiteral("GB706_I") || strTable == QStringLiteral("GB706_U")) {
        const double h = number(row, "h"), b = number(row, "b"), d = number(row, "d"), t = number(row, "t");
        const bool bChannel = strTable == QStringLiteral("GB706_U");
        const double toe = t - (b - d) / (bChannel ? 20 : 24);
        return { bChannel ? SectionOutline(RolledOutline::channel(h, b, d, t, number(row, "r"), number(row, "r1")))
                          : SectionOutline(RolledOutline::iBeam(h, b, d, t, number(row, "r"), number(row, "r1"))),
            std::min(d, toe) };
    }
    const double b = number(row, "BB"), t1 = number(row, "t1"), t2 = number(row, "t2"), r = number(row, "r");
    if (strTable == QStringLiteral("GB11263_H"))
        return { SectionOutline(RolledOutline::hBeam(number(row, "HH"), b, t1, t2, r)), std::min(t1, t2) };
    return { SectionOutline(RolledOutline::tee(number(row, "h"), b, t1, t2, r)), std::min(t1, t2) };
}

// Where It must lie by the thin-walled theory, in mm⁴: a rigorous lower bound (rectangles inscribed in
// the outline, whose J adds up to less than the outline's) and the estimate with its fillet correction.
struct Brackets
{
    double inscribed = 0;
    double low = 0;
    double high = 0;
};

Brackets brackets(const QString& strTable, const Row& row)
{
    if (strTable == QStringLiteral("GB706_I") || strTable == QStringLiteral("GB706_U")) {
        const double h = number(row, "h"), b = number(row, "b"), d = number(row, "d"), t = number(row, "t");
        const double r = number(row, "r"), r1 = number(row, "r1");
        if (strTable == QStringLiteral("GB706_I")) {
            // Taper 1:6 from t at a quarter of (b − d) from the toe; four free toes.
            const double toe = t - (b - d) / 24, root = t + (b - d) / 24;
            const double plates = 2 * (2 * taperedPlate((b - d) / 2, toe, root) + d * std::pow(root, 3) / 3)
                - 4 * 0.105 * std::pow(toe, 4) + (h - 2 * root) * std::pow(d, 3) / 3;
            // The estimate lies 0.8 to 2.8 % above the outline's It over the table.
            const double estimate = plates + 2 * junction(d, t, r);
            return { 2 * rectangleTorsion(b - 2 * r1, toe) + rectangleTorsion(h - 2 * root, d), estimate / 1.04,
                estimate / 0.99 };
        }
        // Channel, taper 1:10 from t at half of (b − d): the web meets each flange at its end, an L-shaped
        // corner whose fillet adds more than nothing and less than the T-shaped junction of an I-beam.
        const double toe = t - (b - d) / 20, root = t + (b - d) / 20;
        const double plates = 2 * (taperedPlate(b - d, toe, root) + d * std::pow(root, 3) / 3)
            - 2 * 0.105 * (std::pow(toe, 4) + std::pow(root, 4)) + (h - 2 * root) * std::pow(d, 3) / 3;
        return { 2 * rectangleTorsion(b - r1, toe) + rectangleTorsion(h - 2 * root, d), plates,
            plates + 2 * junction(d, t, r) };
    }
    const double b = number(row, "BB"), t1 = number(row, "t1"), t2 = number(row, "t2"), r = number(row, "r");
    // El Darwish and Johnston's estimate: within 2 % where the fillet is no larger than 1.5 t2.
    const double spread = r <= 1.5 * t2 ? 0.02 : 0.05;
    if (strTable == QStringLiteral("GB11263_H")) {
        const double web = number(row, "HH") - 2 * t2;
        const double estimate = 2 * freePlate(b, t2) + web * std::pow(t1, 3) / 3 + 2 * junction(t1, t2, r);
        return { 2 * rectangleTorsion(b, t2) + rectangleTorsion(web, t1), estimate / (1 + spread),
            estimate / (1 - spread) };
    }
    const double stem = number(row, "h") - t2;
    const double estimate
        = freePlate(b, t2) + stem * std::pow(t1, 3) / 3 - 0.105 * std::pow(t1, 4) + junction(t1, t2, r);
    return { rectangleTorsion(b, t2) + rectangleTorsion(stem, t1), estimate / (1 + spread), estimate / (1 - spread) };
}

} // namespace

class TestTorsionColumns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void columnsOfEverySubType_data();
    void columnsOfEverySubType();
    void solverReproducesStoredIt_data();
    void solverReproducesStoredIt();
    void itWithinThinWalledBrackets_data();
    void itWithinThinWalledBrackets();
    void warpingOfIAndH_data();
    void warpingOfIAndH();
    void channelShearCentreAndWarping();

private:
    QVector<Row> table(const QString& strTable) const
    {
        return CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM %1").arg(strTable));
    }
    Row row(const QString& strTable, const QString& strDesignation) const
    {
        return CatalogueCheck::designationRow(m_db, strTable, strDesignation);
    }

    QSqlDatabase m_db;
};

void TestTorsionColumns::initTestCase()
{
    m_db = CatalogueCheck::open(QStringLiteral("torsion"));
    QVERIFY(m_db.isOpen());
}

void TestTorsionColumns::columnsOfEverySubType_data()
{
    QTest::addColumn<int>("sectionId");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("remark");
    const QStringList it { QStringLiteral("It") };
    const QStringList iw = it + QStringList { QStringLiteral("Iw") };
    QTest::newRow("I-beams") << 101 << QStringLiteral("GB706_I") << iw << QStringLiteral("It数值解");
    QTest::newRow("channels") << 102 << QStringLiteral("GB706_U") << iw + QStringList { QStringLiteral("e0") }
                              << QStringLiteral("e0自腹板中线");
    QTest::newRow("H-beams") << 111 << QStringLiteral("GB11263_H") << iw << QStringLiteral("It数值解");
    QTest::newRow("T-sections, Iw taken as 0") << 112 << QStringLiteral("GB11263_T") << it << QStringLiteral("Iw取0");
}

void TestTorsionColumns::columnsOfEverySubType()
{
    QFETCH(int, sectionId);
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QFETCH(QString, remark);
    const QMap<QString, QString> labels { { QStringLiteral("It"), QStringLiteral("It(cm⁴)") },
        { QStringLiteral("Iw"), QStringLiteral("Iw(cm⁶)") }, { QStringLiteral("e0"), QStringLiteral("e0(cm)") } };
    for (const Row& label : CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM HEADERNAMES"))) {
        const QString strIndex = label.value(QStringLiteral("INDEX"));
        if (labels.contains(strIndex))
            QCOMPARE(label.value(QStringLiteral("HEADERNAME")), labels.value(strIndex));
    }
    const auto subTypes
        = CatalogueCheck::rows(m_db, QStringLiteral("SELECT * FROM SUBTYPES WHERE SECTIONID = %1").arg(sectionId));
    QVERIFY(!subTypes.isEmpty());
    for (const Row& subType : subTypes) {
        const QStringList shown = subType.value(QStringLiteral("SHOWCOLS")).split(QLatin1Char(','));
        for (const QString& strColumn : columns)
            QVERIFY2(shown.contains(strColumn),
                qPrintable(subType.value(QStringLiteral("NAME")) + QLatin1Char(' ') + strColumn));
        QVERIFY2(!shown.contains(QStringLiteral("Iw")) || columns.contains(QStringLiteral("Iw")), "a T has no Iw");
        QVERIFY2(subType.value(QStringLiteral("REMARK")).contains(remark),
            qPrintable(subType.value(QStringLiteral("REMARK"))));
    }
    for (const Row& row : this->table(table)) {
        for (const QString& strColumn : columns)
            QVERIFY2(row.value(strColumn).toDouble() > 0,
                qPrintable(row.value(QStringLiteral("DESIG")) + QLatin1Char(' ') + strColumn));
    }
}

void TestTorsionColumns::solverReproducesStoredIt_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("designation");
    QTest::newRow("I20a, tapered flanges") << QStringLiteral("GB706_I") << QStringLiteral("20a");
    QTest::newRow("I63c, the largest I") << QStringLiteral("GB706_I") << QStringLiteral("63c");
    QTest::newRow("channel 10") << QStringLiteral("GB706_U") << QStringLiteral("10");
    QTest::newRow("HW200, sharp flange toes") << QStringLiteral("GB11263_H") << QStringLiteral("HW200×200×8×12");
    QTest::newRow("HN900, the deepest H") << QStringLiteral("GB11263_H") << QStringLiteral("HN900×300×16×28");
    QTest::newRow("TW100") << QStringLiteral("GB11263_T") << QStringLiteral("TW100×200×8×12");
}

// The stored It is the solver's value on the outline of the table checks (another drawing of it than the
// generators'), here on grids of a quarter of the stored values' density.
void TestTorsionColumns::solverReproducesStoredIt()
{
    QFETCH(QString, table);
    QFETCH(QString, designation);
    const Row stored = row(table, designation);
    QVERIFY2(!stored.isEmpty(), qPrintable(designation));
    const RowOutline outline = rowOutline(table, stored);
    std::vector<TorsionSolver::Point> points;
    for (const QPointF& p : outline.outline.points())
        points.push_back({ p.x(), p.y() });
    const TorsionSolver::Estimate estimate = TorsionSolver(points).estimate(outline.wall / 8);
    const double it = estimate.torsionConstant / 1e4;
    QVERIFY2(
        estimate.correction() / estimate.torsionConstant < 3e-3, qPrintable(QString::number(estimate.correction())));
    QVERIFY2(roundsToFigures(stored.value(QStringLiteral("It")), it, 3, 3e-4 * it),
        qPrintable(mismatch(designation + QStringLiteral(" It"), stored.value(QStringLiteral("It")), it)));
}

void TestTorsionColumns::itWithinThinWalledBrackets_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::newRow("I-beams") << QStringLiteral("GB706_I") << 45;
    QTest::newRow("channels") << QStringLiteral("GB706_U") << 41;
    QTest::newRow("H-beams") << QStringLiteral("GB11263_H") << 104;
    QTest::newRow("T-sections") << QStringLiteral("GB11263_T") << 34;
}

void TestTorsionColumns::itWithinThinWalledBrackets()
{
    QFETCH(QString, table);
    QFETCH(int, rows);
    const QVector<Row> all = this->table(table);
    QVERIFY(all.size() >= rows);
    QStringList failures;
    for (const Row& row : all) {
        const double it = number(row, "It") * 1e4;
        const Brackets bounds = brackets(table, row);
        // The rectangles' sum is the thin-plate sum Σbt³/3 of the handbooks, well below It (22 % for I20a).
        if (!(it > bounds.inscribed && it >= bounds.low * 0.995 && it <= bounds.high * 1.005))
            failures << QStringLiteral("%1: It %2 cm⁴ outside %3 < [%4, %5]")
                            .arg(row.value(QStringLiteral("DESIG")), row.value(QStringLiteral("It")))
                            .arg(bounds.inscribed / 1e4, 0, 'g', 4)
                            .arg(bounds.low / 1e4, 0, 'g', 4)
                            .arg(bounds.high / 1e4, 0, 'g', 4);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestTorsionColumns::warpingOfIAndH_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("flange");
    QTest::newRow("I-beams") << QStringLiteral("GB706_I") << QStringLiteral("h") << QStringLiteral("t");
    QTest::newRow("H-beams") << QStringLiteral("GB11263_H") << QStringLiteral("HH") << QStringLiteral("t2");
}

// Iw = Iy (h − t)² / 4: the flanges' Iy times the square of half their distance, with the table's Iy.
void TestTorsionColumns::warpingOfIAndH()
{
    QFETCH(QString, table);
    QFETCH(QString, depth);
    QFETCH(QString, flange);
    QStringList failures;
    for (const Row& row : this->table(table)) {
        const double halfDistance = (row.value(depth).toDouble() - row.value(flange).toDouble()) / 20;
        const double iw = number(row, "Iy") * halfDistance * halfDistance;
        if (!roundsToFigures(row.value(QStringLiteral("Iw")), iw, 3))
            failures << mismatch(
                row.value(QStringLiteral("DESIG")) + QStringLiteral(" Iw"), row.value(QStringLiteral("Iw")), iw);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    // I20a: Iy 158 cm⁴, h − t = 18.86 cm.
    if (table == QStringLiteral("GB706_I"))
        QCOMPARE(row(table, QStringLiteral("20a")).value(QStringLiteral("Iw")), QStringLiteral("14100"));
}

// The thin-walled channel integrated as a chain of walls along its centre line: the shear centre lies
// behind the web, e0 from the web's centre line to it.
void TestTorsionColumns::channelShearCentreAndWarping()
{
    QStringList failures;
    const QVector<Row> rows = table(QStringLiteral("GB706_U"));
    QCOMPARE(rows.size(), 41);
    for (const Row& row : rows) {
        const double h = number(row, "h") / 10, b = number(row, "b") / 10, d = number(row, "d") / 10;
        const double t = number(row, "t") / 10;
        const double flange = b - d / 2, web = h - t;
        const ThinWalledLine channel({ { flange, web / 2 }, { 0, web / 2 }, { 0, -web / 2 }, { flange, -web / 2 } },
            QVector<double> { t, d, t });
        const QString strDesignation = row.value(QStringLiteral("DESIG"));
        if (channel.shearCentre().x() >= 0 || std::abs(channel.shearCentre().y()) > 1e-9)
            failures << strDesignation + QStringLiteral(": the shear centre is not behind the web");
        const double e0 = -channel.shearCentre().x();
        if (!roundsTo(row.value(QStringLiteral("e0")), e0))
            failures << mismatch(strDesignation + QStringLiteral(" e0"), row.value(QStringLiteral("e0")), e0);
        if (!roundsToFigures(row.value(QStringLiteral("Iw")), channel.warpingConstant(), 3))
            failures << mismatch(
                strDesignation + QStringLiteral(" Iw"), row.value(QStringLiteral("Iw")), channel.warpingConstant());
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

TESSALY_TEST_MAIN(TestTorsionColumns)
#include "tst_torsioncolumns.moc"

// The torsion solver against the closed forms of St Venant torsion: the
// rectangle's series, the ellipse and the equilateral triangle, on straight,
// sloped and curved outlines; its order of convergence; and its input checks.
#include "ClosedForms.h"
#include "TestMain.h"
#include "TorsionSolver.h"

#include <QtMath>

#include <stdexcept>

using Outline = std::vector<TorsionSolver::Point>;
Q_DECLARE_METATYPE(Outline)

namespace {

Outline rectangle(double a, double b, double degrees)
{
    const double c = std::cos(qDegreesToRadians(degrees)), s = std::sin(qDegreesToRadians(degrees));
    Outline out;
    for (const auto& [x, y] : { std::pair(0.0, 0.0), std::pair(a, 0.0), std::pair(a, b), std::pair(0.0, b) })
        out.push_back({ 5 + x * c - y * s, -3 + x * s + y * c });
    return out;
}

Outline ellipse(double a, double b, int points)
{
    Outline out;
    for (int i = 0; i < points; ++i)
        out.push_back({ a * std::cos(2 * M_PI * i / points), b * std::sin(2 * M_PI * i / points) });
    return out;
}

} // namespace

class TestTorsionSolver : public QObject
{
    Q_OBJECT
private slots:
    void closedForms_data();
    void closedForms();
    void secondOrderConvergence();
    void orientationDoesNotMatter();
    void rejectsOutlinesWithoutArea();
};

void TestTorsionSolver::closedForms_data()
{
    QTest::addColumn<Outline>("outline");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("exact");
    QTest::addColumn<double>("tolerance");
    // The grids the catalogue's values come from: 32 and 64 cells across the thinnest wall.
    const double tolerance = 1e-4;
    QTest::newRow("square") << rectangle(1, 1, 0) << 1.0 / 32 << ClosedForms::rectangleTorsion(1, 1) << tolerance;
    QTest::newRow("rectangle 2:1") << rectangle(2, 1, 0) << 1.0 / 32 << ClosedForms::rectangleTorsion(2, 1)
                                   << tolerance;
    QTest::newRow("strip 10:1 along x") << rectangle(10, 1, 0) << 1.0 / 32 << ClosedForms::rectangleTorsion(10, 1)
                                        << tolerance;
    QTest::newRow("strip 10:1 along y") << rectangle(1, 10, 0) << 1.0 / 32 << ClosedForms::rectangleTorsion(10, 1)
                                        << tolerance;
    QTest::newRow("strip 10:1 at 30°, sloped edges")
        << rectangle(10, 1, 30) << 1.0 / 32 << ClosedForms::rectangleTorsion(10, 1) << tolerance;
    // J = π a³ b³ / (a² + b²); the polygon of 20000 points is within 1e-7 of the curve.
    QTest::newRow("ellipse 10 × 3, curved edge")
        << ellipse(10, 3, 20000) << 6.0 / 32 << M_PI * 1000 * 27 / (100 + 9) << tolerance;
    // J = √3 a⁴ / 80: three sharp corners of 60°.
    QTest::newRow("equilateral triangle") << Outline { { 0, 0 }, { 10, 0 }, { 5, 5 * std::sqrt(3.0) } }
                                          << 5 * std::sqrt(3.0) / 32 << std::sqrt(3.0) * 1e4 / 80 << tolerance;
}

void TestTorsionSolver::closedForms()
{
    QFETCH(Outline, outline);
    QFETCH(double, spacing);
    QFETCH(double, exact);
    QFETCH(double, tolerance);
    const TorsionSolver::Estimate estimate = TorsionSolver(outline).estimate(spacing);
    const double error = std::abs(estimate.torsionConstant - exact) / exact;
    QVERIFY2(error < tolerance,
        qPrintable(QStringLiteral("J %1, exact %2, relative error %3")
                       .arg(estimate.torsionConstant, 0, 'g', 10)
                       .arg(exact, 0, 'g', 10)
                       .arg(error, 0, 'g', 3)));
    // The extrapolation's own correction bounds its error.
    QVERIFY(std::abs(estimate.torsionConstant - exact) <= estimate.correction());
}

// Halving the spacing quarters the error of one grid: the boundary stencil keeps the interior's order.
void TestTorsionSolver::secondOrderConvergence()
{
    const TorsionSolver solver(rectangle(4, 1, 15));
    const double exact = ClosedForms::rectangleTorsion(4, 1);
    const double coarse = exact - solver.solve(1.0 / 16).torsionConstant;
    const double fine = exact - solver.solve(1.0 / 32).torsionConstant;
    QVERIFY2(coarse > 0 && fine > 0, "the grids approach J from below");
    const double ratio = coarse / fine;
    QVERIFY2(ratio > 3.5 && ratio < 4.5, qPrintable(QString::number(ratio)));
    const TorsionSolver::Solution solution = TorsionSolver(ellipse(5, 2, 5000)).solve(0.05);
    QVERIFY2(solution.areaMismatch < 1e-12, qPrintable(QString::number(solution.areaMismatch)));
}

void TestTorsionSolver::orientationDoesNotMatter()
{
    Outline outline { { 0, 0 }, { 6, 0 }, { 6, 1 }, { 3.5, 1 }, { 3.5, 4 }, { 2.5, 4 }, { 2.5, 1 }, { 0, 1 } };
    const double counterClockwise = TorsionSolver(outline).solve(0.1).torsionConstant;
    std::reverse(outline.begin(), outline.end());
    QCOMPARE(TorsionSolver(outline).solve(0.1).torsionConstant, counterClockwise);
}

void TestTorsionSolver::rejectsOutlinesWithoutArea()
{
    QVERIFY_EXCEPTION_THROWN(TorsionSolver(Outline { { 0, 0 }, { 1, 1 } }), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(TorsionSolver(Outline { { 0, 0 }, { 1, 1 }, { 2, 2 } }), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(TorsionSolver(rectangle(1, 1, 0)).solve(0), std::invalid_argument);
}

TESSALY_TEST_MAIN(TestTorsionSolver)
#include "tst_torsionsolver.moc"

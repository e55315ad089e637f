#include "TorsionSolver.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace {

// Grid offsets in spacings, irrational so that no grid line falls on an edge parallel to an axis and
// no node on a vertex of a drawn outline.
const double kOffsetX = 0.31830988618379067; // 1/π
const double kOffsetY = 0.36787944117144233; // 1/e
// A node closer to the outline than this (in spacings) along a grid line is taken as on it: φ = 0.
const double kOnOutline = 1e-7;
const double kResidual = 1e-12; // relative residual at which the iteration stops
const int kMaxIterations = 100000;
const double kAreaTolerance = 1e-9;

const int kOutside = -1;
const int kOnBoundary = -2; // inside, but on the outline within kOnOutline

// The crossings of one grid line with the outline, in increasing order: the line is inside between
// crossings 2k and 2k + 1.
using Crossings = std::vector<double>;

// Where a node lies on its grid line: inside or not, and its distances to the crossings either side.
struct Span
{
    bool inside = false;
    double before = 0;
    double after = 0;
};

Span locate(const Crossings& crossings, double at)
{
    const auto k = std::upper_bound(crossings.begin(), crossings.end(), at) - crossings.begin();
    if (k % 2 == 0)
        return {};
    return { true, at - crossings[k - 1], crossings[k] - at };
}

struct Grid
{
    double x0 = 0;
    double y0 = 0;
    double h = 0;
    int nx = 0; // grid lines x = x0 + i h, i < nx
    int ny = 0;
    std::vector<Crossings> rows; // of the lines y = y(j)
    std::vector<Crossings> columns; // of the lines x = x(i)

    double x(int i) const { return x0 + i * h; }
    double y(int j) const { return y0 + j * h; }
};

// The crossings of every grid line with every edge. An edge crosses a line when its ends lie on
// different sides (a vertex on the line counts on the upper side), so each crossing is found once.
Grid makeGrid(const std::vector<TorsionSolver::Point>& outline, double h)
{
    double xmin = outline[0].x, xmax = xmin, ymin = outline[0].y, ymax = ymin;
    for (const TorsionSolver::Point& p : outline) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    Grid grid;
    grid.h = h;
    grid.x0 = xmin - (1 - kOffsetX) * h;
    grid.y0 = ymin - (1 - kOffsetY) * h;
    grid.nx = static_cast<int>(std::ceil((xmax - grid.x0) / h)) + 1;
    grid.ny = static_cast<int>(std::ceil((ymax - grid.y0) / h)) + 1;
    grid.rows.resize(grid.ny);
    grid.columns.resize(grid.nx);
    const size_t n = outline.size();
    for (size_t e = 0; e < n; ++e) {
        const TorsionSolver::Point& p = outline[e];
        const TorsionSolver::Point& q = outline[(e + 1) % n];
        const int jFirst = std::max(0, static_cast<int>(std::floor((std::min(p.y, q.y) - grid.y0) / h)));
        const int jLast = std::min(grid.ny - 1, static_cast<int>(std::ceil((std::max(p.y, q.y) - grid.y0) / h)));
        for (int j = jFirst; j <= jLast; ++j) {
            const double y = grid.y(j);
            if ((p.y > y) != (q.y > y))
                grid.rows[j].push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
        }
        const int iFirst = std::max(0, static_cast<int>(std::floor((std::min(p.x, q.x) - grid.x0) / h)));
        const int iLast = std::min(grid.nx - 1, static_cast<int>(std::ceil((std::max(p.x, q.x) - grid.x0) / h)));
        for (int i = iFirst; i <= iLast; ++i) {
            const double x = grid.x(i);
            if ((p.x > x) != (q.x > x))
                grid.columns[i].push_back(p.y + (x - p.x) * (q.y - p.y) / (q.x - p.x));
        }
    }
    for (Crossings& row : grid.rows)
        std::sort(row.begin(), row.end());
    for (Crossings& column : grid.columns)
        std::sort(column.begin(), column.end());
    return grid;
}

// The discrete operator −Δ: a diagonal and up to four neighbours per unknown (kOutside where the
// neighbour is the outline or a node on it, whose φ is 0).
struct Operator
{
    std::vector<double> diagonal;
    std::vector<std::array<int, 4>> neighbours;
    std::vector<std::array<double, 4>> weights;

    size_t size() const { return diagonal.size(); }
    void apply(const std::vector<double>& u, std::vector<double>& out) const
    {
        for (size_t k = 0; k < diagonal.size(); ++k) {
            double sum = diagonal[k] * u[k];
            for (int m = 0; m < 4; ++m) {
                if (neighbours[k][m] >= 0)
                    sum -= weights[k][m] * u[neighbours[k][m]];
            }
            out[k] = sum;
        }
    }
};

double dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0;
    for (size_t k = 0; k < a.size(); ++k)
        sum += a[k] * b[k];
    return sum;
}

// BiCGSTAB with a Jacobi preconditioner: the Shortley–Weller rows make the operator unsymmetric.
// Returns the number of iterations.
int solveSystem(const Operator& op, const std::vector<double>& rhs, std::vector<double>& u)
{
    const size_t n = op.size();
    u.assign(n, 0.0);
    std::vector<double> r = rhs, rHat = rhs, p(n, 0.0), v(n, 0.0), y(n), z(n), s(n), t(n);
    const double stop = kResidual * std::sqrt(dot(rhs, rhs));
    double rho = 1, alpha = 1, omega = 1;
    for (int iteration = 1; iteration <= kMaxIterations; ++iteration) {
        const double rhoNext = dot(rHat, r);
        if (rhoNext == 0)
            throw std::runtime_error("torsion solver: the iteration broke down");
        const double beta = (rhoNext / rho) * (alpha / omega);
        for (size_t k = 0; k < n; ++k) {
            p[k] = r[k] + beta * (p[k] - omega * v[k]);
            y[k] = p[k] / op.diagonal[k];
        }
        op.apply(y, v);
        alpha = rhoNext / dot(rHat, v);
        for (size_t k = 0; k < n; ++k)
            s[k] = r[k] - alpha * v[k];
        if (std::sqrt(dot(s, s)) <= stop) {
            for (size_t k = 0; k < n; ++k)
                u[k] += alpha * y[k];
            return iteration;
        }
        for (size_t k = 0; k < n; ++k)
            z[k] = s[k] / op.diagonal[k];
        op.apply(z, t);
        omega = dot(t, s) / dot(t, t);
        for (size_t k = 0; k < n; ++k) {
            u[k] += alpha * y[k] + omega * z[k];
            r[k] = s[k] - omega * t[k];
        }
        if (std::sqrt(dot(r, r)) <= stop)
            return iteration;
        rho = rhoNext;
    }
    throw std::runtime_error("torsion solver: no convergence");
}

// What one cut cell gathers, in the cell's own coordinates ξ, η ∈ [0, 1]: the area and first
// moments of its part inside the outline (by Green's theorem over the oriented pieces of that
// part's boundary), and the normal equations of a plane fitted to the known values of φ.
struct CutCell
{
    double area = 0;
    double momentXi = 0;
    double momentEta = 0;
    std::array<double, 6> normal {}; // Σ1, Σξ, Ση, Σξ², Σξη, Ση²
    std::array<double, 3> right {}; // Σφ, Σφξ, Σφη

    void addEdge(double ax, double ay, double bx, double by)
    {
        const double cross = ax * by - bx * ay;
        area += cross / 2;
        momentXi += (ax + bx) * cross / 6;
        momentEta += (ay + by) * cross / 6;
    }
    void addValue(double xi, double eta, double value)
    {
        normal[0] += 1;
        normal[1] += xi;
        normal[2] += eta;
        normal[3] += xi * xi;
        normal[4] += xi * eta;
        normal[5] += eta * eta;
        right[0] += value;
        right[1] += value * xi;
        right[2] += value * eta;
    }
    // ∫φ over the inner part, in cell areas.
    double integral() const
    {
        if (right[0] == 0 && right[1] == 0 && right[2] == 0)
            return 0;
        const double a = normal[0], b = normal[1], c = normal[2], d = normal[3], e = normal[4], f = normal[5];
        // The symmetric matrix [[a b c] [b d e] [c e f]] and its cofactors.
        const double c00 = d * f - e * e, c01 = c * e - b * f, c02 = b * e - c * d;
        const double det = a * c00 + b * c01 + c * c02;
        if (std::abs(det) <= 1e-12 * a * a * a)
            return right[0] / a * area; // the points lie on a line: their mean
        const double c11 = a * f - c * c, c12 = b * c - a * e, c22 = a * d - b * b;
        const double p0 = (c00 * right[0] + c01 * right[1] + c02 * right[2]) / det;
        const double p1 = (c01 * right[0] + c11 * right[1] + c12 * right[2]) / det;
        const double p2 = (c02 * right[0] + c12 * right[1] + c22 * right[2]) / det;
        return p0 * area + p1 * momentXi + p2 * momentEta;
    }
};

} // namespace

TorsionSolver::TorsionSolver(std::vector<Point> outline)
    : m_outline(std::move(outline))
{
    if (m_outline.size() < 3)
        throw std::invalid_argument("torsion solver: an outline needs three points");
    for (size_t i = 0; i < m_outline.size(); ++i) {
        const Point& p = m_outline[i];
        const Point& q = m_outline[(i + 1) % m_outline.size()];
        m_area += (p.x * q.y - q.x * p.y) / 2;
    }
    if (m_area < 0) {
        std::reverse(m_outline.begin(), m_outline.end());
        m_area = -m_area;
    }
    if (!(m_area > 0))
        throw std::invalid_argument("torsion solver: the outline has no area");
}

TorsionSolver::Solution TorsionSolver::solve(double spacing) const
{
    if (!(spacing > 0))
        throw std::invalid_argument("torsion solver: the spacing must be positive");
    const Grid grid = makeGrid(m_outline, spacing);
    const double h = grid.h;
    const auto node = [&grid](int i, int j) { return static_cast<size_t>(j) * grid.nx + i; };

    // Number the unknowns: nodes inside on both of their grid lines and off the outline.
    std::vector<int> index(static_cast<size_t>(grid.nx) * grid.ny, kOutside);
    std::vector<std::array<double, 4>> distances; // west, east, south, north, per unknown
    std::vector<std::pair<int, int>> position;
    for (int j = 0; j < grid.ny; ++j) {
        for (int i = 0; i < grid.nx; ++i) {
            const Span row = locate(grid.rows[j], grid.x(i));
            if (!row.inside)
                continue;
            const Span column = locate(grid.columns[i], grid.y(j));
            const double nearest = std::min({ row.before, row.after, column.before, column.after });
            if (!column.inside || nearest <= kOnOutline * h) {
                index[node(i, j)] = kOnBoundary;
                continue;
            }
            index[node(i, j)] = static_cast<int>(position.size());
            position.emplace_back(i, j);
            distances.push_back({ row.before, row.after, column.before, column.after });
        }
    }
    const size_t n = position.size();
    if (n == 0)
        throw std::runtime_error("torsion solver: the grid has no node inside the outline");

    Operator op;
    op.diagonal.resize(n);
    op.neighbours.resize(n);
    op.weights.resize(n);
    const int di[4] = { -1, 1, 0, 0 };
    const int dj[4] = { 0, 0, -1, 1 };
    for (size_t k = 0; k < n; ++k) {
        const auto [i, j] = position[k];
        std::array<double, 4> arm {};
        for (int m = 0; m < 4; ++m) {
            // The outline before the next node: the zero value sits at the crossing.
            if (distances[k][m] < h) {
                arm[m] = distances[k][m];
                op.neighbours[k][m] = kOutside;
            } else {
                arm[m] = h;
                op.neighbours[k][m] = std::max(kOutside, index[node(i + di[m], j + dj[m])]);
            }
        }
        op.diagonal[k] = 0;
        for (int axis = 0; axis < 2; ++axis) {
            const double a = arm[2 * axis], b = arm[2 * axis + 1];
            op.weights[k][2 * axis] = 2 / (a * (a + b));
            op.weights[k][2 * axis + 1] = 2 / (b * (a + b));
            op.diagonal[k] += 2 / (a * b);
        }
    }
    std::vector<double> u;
    Solution solution;
    solution.unknowns = static_cast<int>(n);
    solution.iterations = solveSystem(op, std::vector<double>(n, 2.0), u);
    const auto value = [&](int i, int j) {
        const int k = index[node(i, j)];
        return k >= 0 ? u[k] : 0.0;
    };

    // The cells the outline passes through: each edge cut at the grid lines into pieces that lie in
    // one cell, each piece an oriented part of that cell's inner boundary with φ = 0 at its ends.
    const int cellsX = grid.nx - 1;
    std::vector<int> cutIndex(static_cast<size_t>(cellsX) * (grid.ny - 1), kOutside);
    std::vector<CutCell> cuts;
    std::vector<std::pair<int, int>> cutPosition;
    const size_t count = m_outline.size();
    std::vector<double> params;
    for (size_t e = 0; e < count; ++e) {
        const Point& p = m_outline[e];
        const Point& q = m_outline[(e + 1) % count];
        params.assign({ 0.0, 1.0 });
        for (int i = std::max(0, static_cast<int>(std::floor((std::min(p.x, q.x) - grid.x0) / h)));
             i < grid.nx && grid.x(i) < std::max(p.x, q.x); ++i) {
            if (grid.x(i) > std::min(p.x, q.x))
                params.push_back((grid.x(i) - p.x) / (q.x - p.x));
        }
        for (int j = std::max(0, static_cast<int>(std::floor((std::min(p.y, q.y) - grid.y0) / h)));
             j < grid.ny && grid.y(j) < std::max(p.y, q.y); ++j) {
            if (grid.y(j) > std::min(p.y, q.y))
                params.push_back((grid.y(j) - p.y) / (q.y - p.y));
        }
        std::sort(params.begin(), params.end());
        for (size_t m = 0; m + 1 < params.size(); ++m) {
            if (params[m + 1] <= params[m])
                continue;
            const double ax = p.x + params[m] * (q.x - p.x), ay = p.y + params[m] * (q.y - p.y);
            const double bx = p.x + params[m + 1] * (q.x - p.x), by = p.y + params[m + 1] * (q.y - p.y);
            const int ci = std::clamp(static_cast<int>(std::floor(((ax + bx) / 2 - grid.x0) / h)), 0, cellsX - 1);
            const int cj = std::clamp(static_cast<int>(std::floor(((ay + by) / 2 - grid.y0) / h)), 0, grid.ny - 2);
            int& slot = cutIndex[static_cast<size_t>(cj) * cellsX + ci];
            if (slot < 0) {
                slot = static_cast<int>(cuts.size());
                cuts.emplace_back();
                cutPosition.emplace_back(ci, cj);
            }
            CutCell& cell = cuts[slot];
            const double ox = grid.x(ci), oy = grid.y(cj);
            cell.addEdge((ax - ox) / h, (ay - oy) / h, (bx - ox) / h, (by - oy) / h);
            cell.addValue((ax - ox) / h, (ay - oy) / h, 0);
            cell.addValue((bx - ox) / h, (by - oy) / h, 0);
        }
    }

    // The rest of each cut cell's inner boundary: the parts of its sides inside the outline, run
    // counter-clockwise round the cell; and its corners inside, with their values.
    const auto sides = [](const Crossings& crossings, double from, double to, auto&& add) {
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const double a = std::max(from, crossings[k]), b = std::min(to, crossings[k + 1]);
            if (b > a)
                add((a - from) / (to - from), (b - from) / (to - from));
        }
    };
    double integral = 0;
    double area = 0;
    for (size_t c = 0; c < cuts.size(); ++c) {
        CutCell& cell = cuts[c];
        const auto [i, j] = cutPosition[c];
        sides(grid.rows[j], grid.x(i), grid.x(i + 1), [&cell](double a, double b) { cell.addEdge(a, 0, b, 0); });
        sides(grid.rows[j + 1], grid.x(i), grid.x(i + 1), [&cell](double a, double b) { cell.addEdge(b, 1, a, 1); });
        sides(grid.columns[i], grid.y(j), grid.y(j + 1), [&cell](double a, double b) { cell.addEdge(0, b, 0, a); });
        sides(grid.columns[i + 1], grid.y(j), grid.y(j + 1), [&cell](double a, double b) { cell.addEdge(1, a, 1, b); });
        for (int corner = 0; corner < 4; ++corner) {
            const int ni = i + corner % 2, nj = j + corner / 2;
            if (index[node(ni, nj)] != kOutside)
                cell.addValue(corner % 2, corner / 2, value(ni, nj));
        }
        integral += cell.integral();
        area += cell.area;
    }
    // The cells the outline misses lie wholly inside or outside; φ is bilinear in the inner ones.
    for (int j = 0; j + 1 < grid.ny; ++j) {
        for (int i = 0; i < cellsX; ++i) {
            if (cutIndex[static_cast<size_t>(j) * cellsX + i] >= 0 || index[node(i, j)] == kOutside)
                continue;
            integral += (value(i, j) + value(i + 1, j) + value(i, j + 1) + value(i + 1, j + 1)) / 4;
            area += 1;
        }
    }
    solution.areaMismatch = std::abs(area * h * h - m_area) / m_area;
    if (solution.areaMismatch > kAreaTolerance)
        throw std::runtime_error("torsion solver: the grid cells do not tile the outline");
    solution.torsionConstant = 2 * integral * h * h;
    return solution;
}

TorsionSolver::Estimate TorsionSolver::estimate(double spacing) const
{
    const Solution coarse = solve(spacing);
    const Solution fine = solve(spacing / 2);
    Estimate result;
    result.coarse = coarse.torsionConstant;
    result.fine = fine.torsionConstant;
    result.torsionConstant = (4 * fine.torsionConstant - coarse.torsionConstant) / 3;
    result.unknowns = fine.unknowns;
    return result;
}

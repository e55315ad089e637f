/*
 * Turns an outline into a closed polygon and gets its section properties from sums over the edges.
 * The constructor takes the points and calls integrate() at once, so the stored area, centroid and
 * second moments are ready before farthest() and plasticModulus() use them. The sums are signed: a
 * counter-clockwise walk adds area and a clockwise one takes it away, which is how hollow() makes
 * its hole.
 */
#include "SectionOutline.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace {

// Area and first moment (about the line where the coordinate is 0) of a polygon.
void areaMoment(const QVector<QPointF>& poly, bool bAboutX, double& area, double& moment)
{
    // Each edge forms a triangle with the origin, of area cross / 2 and centroid at a third of the
    // sum of its two ends, hence the division by 6. An empty polygon gives zeros.
    area = moment = 0;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF& p = poly[i];
        const QPointF& q = poly[(i + 1) % poly.size()];
        const double cross = p.x() * q.y() - q.x() * p.y();
        area += cross / 2;
        moment += (bAboutX ? p.y() + q.y() : p.x() + q.x()) * cross / 6;
    }
}

// The part of poly where side(point) >= 0 (the half plane is convex, so one pass suffices).
QVector<QPointF> clip(const QVector<QPointF>& poly, const std::function<double(const QPointF&)>& side)
{
    QVector<QPointF> out;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF& p = poly[i];
        const QPointF& q = poly[(i + 1) % poly.size()];
        const double fp = side(p);
        const double fq = side(q);
        if (fp >= 0)
            out.append(p);
        // The edge crosses the line, so a point is added where side() is 0: with fp = 3 and fq =
        // -1 it lies 3/4 of the way to q. The signs differ here, so fp - fq is never 0.
        if ((fp >= 0) != (fq >= 0))
            out.append(p + (q - p) * (fp / (fp - fq)));
    }
    return out;
}

} // namespace

SectionOutline::SectionOutline(const RolledOutline& outline)
    : m_points(outline.points())
{
    integrate();
}

void SectionOutline::integrate()
{
    // a gathers twice the area, so the centroid divides by 3 * a instead of 6 times the area. The
    // second moments are first taken about the origin and then moved to the centroid, so m_area,
    // m_cx and m_cy must be set before them. For a unit square with a corner at the origin, yy is
    // 4 and m_ixx = 4/12 - 1/4 = 1/12.
    double a = 0, sx = 0, sy = 0, xx = 0, yy = 0, xy = 0;
    for (int i = 0; i < m_points.size(); ++i) {
        const double x0 = m_points[i].x(), y0 = m_points[i].y();
        const double x1 = m_points[(i + 1) % m_points.size()].x(), y1 = m_points[(i + 1) % m_points.size()].y();
        const double cross = x0 * y1 - x1 * y0;
        a += cross;
        sx += (x0 + x1) * cross;
        sy += (y0 + y1) * cross;
        yy += (y0 * y0 + y0 * y1 + y1 * y1) * cross;
        xx += (x0 * x0 + x0 * x1 + x1 * x1) * cross;
        xy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * cross;
    }
    m_area = a / 2;
    m_cx = sx / (3 * a);
    m_cy = sy / (3 * a);
    m_ixx = yy / 12 - m_area * m_cy * m_cy;
    m_iyy = xx / 12 - m_area * m_cx * m_cx;
    m_ixy = xy / 24 - m_area * m_cx * m_cy;
}

double SectionOutline::perimeter() const
{
    double length = 0;
    for (int i = 0; i < m_points.size(); ++i)
        length += QLineF(m_points[i], m_points[(i + 1) % m_points.size()]).length();
    return length;
}

double SectionOutline::farthest(double vx, double vy) const
{
    // The cross product with the direction is a distance only when (vx, vy) has length 1.
    double best = 0;
    for (const QPointF& p : m_points)
        best = std::max(best, std::abs(-(p.x() - m_cx) * vy + (p.y() - m_cy) * vx));
    return best;
}

double SectionOutline::plasticModulus(bool bAboutX) const
{
    const auto coordinate = [bAboutX](const QPointF& p) { return bAboutX ? p.y() : p.x(); };
    double lo = coordinate(m_points.first());
    double hi = lo;
    for (const QPointF& p : m_points) {
        lo = std::min(lo, coordinate(p));
        hi = std::max(hi, coordinate(p));
    }
    double axis = 0, above = 0, aboveMoment = 0, below = 0, belowMoment = 0;
    // Bisection for the equal-area axis: the area above shrinks as the axis rises, so too much
    // area above moves the lower bound up.
    for (int i = 0; i < 100; ++i) {
        axis = (lo + hi) / 2;
        areaMoment(clip(m_points, [&](const QPointF& p) { return coordinate(p) - axis; }), bAboutX, above, aboveMoment);
        if (above > m_area / 2)
            lo = axis;
        else
            hi = axis;
    }
    areaMoment(clip(m_points, [&](const QPointF& p) { return coordinate(p) - axis; }), bAboutX, above, aboveMoment);
    areaMoment(clip(m_points, [&](const QPointF& p) { return axis - coordinate(p); }), bAboutX, below, belowMoment);
    // Subtracting axis times area moves each moment to the axis. The lower part comes out
    // negative, so it is subtracted: a centred rectangle 10 wide and 20 high gives 500 - (-500) =
    // 1000.
    return (aboveMoment - axis * above) - (belowMoment - axis * below);
}

QVector<QPointF> SectionOutline::lippedCCentreLine(double h, double b, double c, double t, double r)
{
    // The web's outer face is at x = 0. With h = 100, c = 20 and t = 2, y is 49 and lip is 19, so
    // the lower tip is at -30, which is 20 above the bottom face at -50.
    const double y = (h - t) / 2, x = b - t / 2, lip = c - t / 2;
    return RolledOutline::roundedPolyline(
        { { x, -y + lip }, { x, -y }, { t / 2, -y }, { t / 2, y }, { x, y }, { x, y - lip } }, r + t / 2);
}

QVector<QPointF> SectionOutline::lippedZCentreLine(double h, double b, double c, double t, double r)
{
    // Here the web's centre line is at x = 0, so a flange of width b starts at the outer face t/2
    // beyond it and its lip is centred at b - t.
    const double y = (h - t) / 2, x = b - t, lip = c - t / 2;
    return RolledOutline::roundedPolyline(
        { { -x, -y + lip }, { -x, -y }, { 0, -y }, { 0, y }, { x, y }, { x, y - lip } }, r + t / 2);
}

SectionOutline SectionOutline::polygon(const QVector<QPointF>& points)
{
    QVector<RolledOutline::Corner> corners;
    for (const QPointF& p : points)
        corners.append({ p.x(), p.y(), 0 });
    return SectionOutline(RolledOutline(corners, 0));
}

SectionOutline SectionOutline::hollow(double h, double b, double t, double ro)
{
    // The outside runs counter-clockwise and the inside clockwise, so the inside is subtracted.
    const double ri = ro - t, x = b / 2, y = h / 2, xi = x - t, yi = y - t;
    // the two crossings of the wall at the middle of the bottom cancel in every integral
    return SectionOutline(RolledOutline(
        { { 0, -y, 0 }, { x, -y, ro }, { x, y, ro }, { -x, y, ro }, { -x, -y, ro }, { 0, -y, 0 }, { 0, -yi, 0 },
            { -xi, -yi, ri }, { -xi, yi, ri }, { xi, yi, ri }, { xi, -yi, ri }, { 0, -yi, 0 } },
        RolledOutline::kFineSteps));
}

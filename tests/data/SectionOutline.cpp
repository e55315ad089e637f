#include "SectionOutline.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace {

const int kArcSteps = 360;

// The arc of a fillet of radius r in the corner at c between the edges to a and b.
void appendFillet(QVector<QPointF>& out, const QPointF& a, const QPointF& c, const QPointF& b, double r)
{
    if (r <= 0) {
        out.append(c);
        return;
    }
    QPointF ua = a - c;
    QPointF ub = b - c;
    ua /= std::hypot(ua.x(), ua.y());
    ub /= std::hypot(ub.x(), ub.y());
    const double half = std::acos(std::clamp(QPointF::dotProduct(ua, ub), -1.0, 1.0)) / 2;
    const QPointF start = c + ua * (r / std::tan(half));
    const QPointF end = c + ub * (r / std::tan(half));
    QPointF bisector = ua + ub;
    bisector /= std::hypot(bisector.x(), bisector.y());
    const QPointF centre = c + bisector * (r / std::sin(half));
    const double a0 = std::atan2(start.y() - centre.y(), start.x() - centre.x());
    double sweep = std::atan2(end.y() - centre.y(), end.x() - centre.x()) - a0;
    if (sweep > M_PI)
        sweep -= 2 * M_PI;
    if (sweep < -M_PI)
        sweep += 2 * M_PI;
    for (int i = 0; i <= kArcSteps; ++i) {
        const double phi = a0 + sweep * i / kArcSteps;
        out.append(centre + QPointF(r * std::cos(phi), r * std::sin(phi)));
    }
}

// Area and first moment (about the line where the coordinate is 0) of a polygon.
void areaMoment(const QVector<QPointF>& poly, bool bAboutX, double& area, double& moment)
{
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
        if ((fp >= 0) != (fq >= 0))
            out.append(p + (q - p) * (fp / (fp - fq)));
    }
    return out;
}

// An open polyline through the given corners, each interior corner rounded to its radius.
QVector<QPointF> roundedPolyline(const QVector<QPointF>& corners, double radius)
{
    QVector<QPointF> out { corners.first() };
    for (int i = 1; i + 1 < corners.size(); ++i)
        appendFillet(out, corners[i - 1], corners[i], corners[i + 1], radius);
    out.append(corners.last());
    return out;
}

} // namespace

SectionOutline::SectionOutline(const QVector<Corner>& corners)
{
    const int n = corners.size();
    for (int i = 0; i < n; ++i) {
        const Corner& prev = corners[(i + n - 1) % n];
        const Corner& next = corners[(i + 1) % n];
        appendFillet(m_points, QPointF(prev.x, prev.y), QPointF(corners[i].x, corners[i].y), QPointF(next.x, next.y),
            corners[i].radius);
    }
    integrate();
}

void SectionOutline::integrate()
{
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
    return (aboveMoment - axis * above) - (belowMoment - axis * below);
}

SectionOutline SectionOutline::iBeam(double h, double b, double d, double t, double r, double r1)
{
    const double slope = 1.0 / 6;
    const double toe = t - slope * (b - d) / 4;
    const double root = t + slope * (b - d) / 4;
    return SectionOutline({ { -b / 2, -h / 2, 0 }, { b / 2, -h / 2, 0 }, { b / 2, -h / 2 + toe, r1 },
        { d / 2, -h / 2 + root, r }, { d / 2, h / 2 - root, r }, { b / 2, h / 2 - toe, r1 }, { b / 2, h / 2, 0 },
        { -b / 2, h / 2, 0 }, { -b / 2, h / 2 - toe, r1 }, { -d / 2, h / 2 - root, r }, { -d / 2, -h / 2 + root, r },
        { -b / 2, -h / 2 + toe, r1 } });
}

SectionOutline SectionOutline::channel(double h, double b, double d, double t, double r, double r1)
{
    const double toe = t - 0.1 * (b - d) / 2;
    const double root = t + 0.1 * (b - d) / 2;
    return SectionOutline({ { 0, -h / 2, 0 }, { b, -h / 2, 0 }, { b, -h / 2 + toe, r1 }, { d, -h / 2 + root, r },
        { d, h / 2 - root, r }, { b, h / 2 - toe, r1 }, { b, h / 2, 0 }, { 0, h / 2, 0 } });
}

SectionOutline SectionOutline::angle(double bigLeg, double smallLeg, double d, double r, double r1)
{
    return SectionOutline(
        { { 0, 0, 0 }, { smallLeg, 0, 0 }, { smallLeg, d, r1 }, { d, d, r }, { d, bigLeg, r1 }, { 0, bigLeg, 0 } });
}

SectionOutline SectionOutline::hBeam(double h, double b, double t1, double t2, double r)
{
    return SectionOutline({ { -b / 2, -h / 2, 0 }, { b / 2, -h / 2, 0 }, { b / 2, -h / 2 + t2, 0 },
        { t1 / 2, -h / 2 + t2, r }, { t1 / 2, h / 2 - t2, r }, { b / 2, h / 2 - t2, 0 }, { b / 2, h / 2, 0 },
        { -b / 2, h / 2, 0 }, { -b / 2, h / 2 - t2, 0 }, { -t1 / 2, h / 2 - t2, r }, { -t1 / 2, -h / 2 + t2, r },
        { -b / 2, -h / 2 + t2, 0 } });
}

SectionOutline SectionOutline::tee(double h, double b, double t1, double t2, double r)
{
    return SectionOutline({ { -b / 2, 0, 0 }, { -b / 2, -t2, 0 }, { -t1 / 2, -t2, r }, { -t1 / 2, -h, 0 },
        { t1 / 2, -h, 0 }, { t1 / 2, -t2, r }, { b / 2, -t2, 0 }, { b / 2, 0, 0 } });
}

SectionOutline SectionOutline::lippedC(double h, double b, double c, double t, double r)
{
    const double ro = r + t, y = h / 2;
    return SectionOutline(
        { { 0, -y, ro }, { b, -y, ro }, { b, -y + c, 0 }, { b - t, -y + c, 0 }, { b - t, -y + t, r }, { t, -y + t, r },
            { t, y - t, r }, { b - t, y - t, r }, { b - t, y - c, 0 }, { b, y - c, 0 }, { b, y, ro }, { 0, y, ro } });
}

SectionOutline SectionOutline::lippedZ(double h, double b, double c, double t, double r)
{
    const double ro = r + t, y = h / 2, w = t / 2;
    return SectionOutline({ { -w, y, ro }, { -w, -y + t, r }, { w - b + t, -y + t, r }, { w - b + t, -y + c, 0 },
        { w - b, -y + c, 0 }, { w - b, -y, ro }, { w, -y, ro }, { w, y - t, r }, { b - w - t, y - t, r },
        { b - w - t, y - c, 0 }, { b - w, y - c, 0 }, { b - w, y, ro } });
}

QVector<QPointF> SectionOutline::lippedCCentreLine(double h, double b, double c, double t, double r)
{
    const double y = (h - t) / 2, x = b - t / 2, lip = c - t / 2;
    return roundedPolyline(
        { { x, -y + lip }, { x, -y }, { t / 2, -y }, { t / 2, y }, { x, y }, { x, y - lip } }, r + t / 2);
}

QVector<QPointF> SectionOutline::lippedZCentreLine(double h, double b, double c, double t, double r)
{
    const double y = (h - t) / 2, x = b - t, lip = c - t / 2;
    return roundedPolyline({ { -x, -y + lip }, { -x, -y }, { 0, -y }, { 0, y }, { x, y }, { x, y - lip } }, r + t / 2);
}

SectionOutline SectionOutline::polygon(const QVector<QPointF>& points)
{
    QVector<Corner> corners;
    for (const QPointF& p : points)
        corners.append({ p.x(), p.y(), 0 });
    return SectionOutline(corners);
}

SectionOutline SectionOutline::hollow(double h, double b, double t, double ro)
{
    const double ri = ro - t, x = b / 2, y = h / 2, xi = x - t, yi = y - t;
    // the two crossings of the wall at the middle of the bottom cancel in every integral
    return SectionOutline({ { 0, -y, 0 }, { x, -y, ro }, { x, y, ro }, { -x, y, ro }, { -x, -y, ro }, { 0, -y, 0 },
        { 0, -yi, 0 }, { -xi, -yi, ri }, { -xi, yi, ri }, { xi, yi, ri }, { xi, -yi, ri }, { 0, -yi, 0 } });
}

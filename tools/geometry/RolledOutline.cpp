/*
 * Builds section outlines from lists of sharp corners, each with its own fillet radius. The shape
 * functions only compute corner positions and pass them to the constructor, which walks the closed
 * ring and has appendArc() replace each rounded corner by points on its arc. Corners must run
 * counter-clockwise, because the convex flag is read from the turn direction. roundedPolyline()
 * uses the same arc code for an open line.
 */
#include "RolledOutline.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

QPointF unit(const QPointF& v)
{
    return v / std::hypot(v.x(), v.y());
}

} // namespace

// The arc touches both edges, so its centre lies on the bisector of the corner. The three points
// must be distinct and not in line: a straight corner has no bisector, and unit() would divide by
// zero.
RolledOutline::Fillet RolledOutline::appendArc(
    QVector<QPointF>& points, const QPointF& prev, const QPointF& corner, const QPointF& next, double r, int nArcSteps)
{
    const QPointF toPrev = unit(prev - corner);
    const QPointF toNext = unit(next - corner);
    // Half the angle between the edges; the clamp keeps rounding from pushing the cosine out of
    // acos's range. At a right angle half is 45°, so the arc starts r from the corner and its
    // centre lies r·√2 away.
    const double half = std::acos(std::clamp(QPointF::dotProduct(toPrev, toNext), -1.0, 1.0)) / 2;
    const QPointF start = corner + toPrev * (r / std::tan(half));
    const QPointF end = corner + toNext * (r / std::tan(half));
    const QPointF bisector = unit(toPrev + toNext);
    const QPointF centre = corner + bisector * (r / std::sin(half));
    const double a0 = std::atan2(start.y() - centre.y(), start.x() - centre.x());
    double sweep = std::atan2(end.y() - centre.y(), end.x() - centre.x()) - a0;
    // A fillet turns through less than 180°, so a larger difference comes from atan2 wrapping
    // round. From 170° to -170° the raw difference is -340°, which becomes the real sweep of 20°.
    if (sweep > M_PI)
        sweep -= 2 * M_PI;
    if (sweep < -M_PI)
        sweep += 2 * M_PI;
    // Both tangent points are included, giving nArcSteps + 1 points; nArcSteps must be at least 1.
    for (int step = 0; step <= nArcSteps; ++step) {
        const double phi = a0 + sweep * step / nArcSteps;
        points.append(centre + QPointF(r * std::cos(phi), r * std::sin(phi)));
    }
    // The convex flag is a placeholder here, since only the constructor works out the turn
    // direction.
    return { centre, centre - bisector * r, false };
}

RolledOutline::RolledOutline(const QVector<Corner>& corners, int nArcSteps)
{
    const int count = corners.size();
    for (int i = 0; i < count; ++i) {
        const QPointF corner(corners[i].x, corners[i].y);
        // Indices wrap round, so the first and last corners are neighbours; adding count keeps the
        // index from going negative at i = 0.
        const QPointF prev(corners[(i + count - 1) % count].x, corners[(i + count - 1) % count].y);
        const QPointF next(corners[(i + 1) % count].x, corners[(i + 1) % count].y);
        const QPointF inward = corner - prev;
        const QPointF outward = next - corner;
        // counter-clockwise: an outer corner turns left
        const bool bConvex = inward.x() * outward.y() - inward.y() * outward.x() > 0;
        // A sharp corner adds one point and a rounded one nArcSteps + 1, so fillets can be indexed
        // by corner but points can't.
        if (corners[i].radius <= 0) {
            m_points.append(corner);
            m_fillets.append({ corner, corner, bConvex });
            continue;
        }
        Fillet fillet = appendArc(m_points, prev, corner, next, corners[i].radius, nArcSteps);
        fillet.bConvex = bConvex;
        m_fillets.append(fillet);
    }
}

QVector<QPointF> RolledOutline::roundedPolyline(const QVector<QPointF>& corners, double radius, int nArcSteps)
{
    // The end corners are kept as they are, and the list must not be empty.
    QVector<QPointF> points { corners.first() };
    for (int i = 1; i + 1 < corners.size(); ++i)
        appendArc(points, corners[i - 1], corners[i], corners[i + 1], radius, nArcSteps);
    points.append(corners.last());
    return points;
}

RolledOutline RolledOutline::iBeam(double h, double b, double d, double t, double r, double r1, int nArcSteps)
{
    const double slope = 1.0 / 6;
    // The overhang is (b - d) / 2 and t applies at its middle, so the thickness changes by slope ·
    // (b - d) / 4 each way. With b = 100, d = 4 and t = 10 the toe is 6 and the root 14: a rise of
    // 8 over 48, or 1:6.
    const double toe = t - slope * (b - d) / 4;
    const double root = t + slope * (b - d) / 4;
    return RolledOutline({ { -b / 2, -h / 2, 0 }, { b / 2, -h / 2, 0 }, { b / 2, -h / 2 + toe, r1 },
                             { d / 2, -h / 2 + root, r }, { d / 2, h / 2 - root, r }, { b / 2, h / 2 - toe, r1 },
                             { b / 2, h / 2, 0 }, { -b / 2, h / 2, 0 }, { -b / 2, h / 2 - toe, r1 },
                             { -d / 2, h / 2 - root, r }, { -d / 2, -h / 2 + root, r }, { -b / 2, -h / 2 + toe, r1 } },
        nArcSteps);
}

RolledOutline RolledOutline::channel(double h, double b, double d, double t, double r, double r1, int nArcSteps)
{
    // Here the overhang is the whole b - d. With b = 50, d = 10 and t = 8 the toe is 6 and the
    // root 10: a rise of 4 over 40, or 1:10.
    const double toe = t - 0.1 * (b - d) / 2;
    const double root = t + 0.1 * (b - d) / 2;
    return RolledOutline({ { 0, -h / 2, 0 }, { b, -h / 2, 0 }, { b, -h / 2 + toe, r1 }, { d, -h / 2 + root, r },
                             { d, h / 2 - root, r }, { b, h / 2 - toe, r1 }, { b, h / 2, 0 }, { 0, h / 2, 0 } },
        nArcSteps);
}

RolledOutline RolledOutline::angle(double bigLeg, double smallLeg, double d, double r, double r1, int nArcSteps)
{
    return RolledOutline(
        { { 0, 0, 0 }, { smallLeg, 0, 0 }, { smallLeg, d, r1 }, { d, d, r }, { d, bigLeg, r1 }, { 0, bigLeg, 0 } },
        nArcSteps);
}

RolledOutline RolledOutline::hBeam(double h, double b, double t1, double t2, double r, int nArcSteps)
{
    // The flange tips stay sharp; only the four corners where web and flange meet are rounded.
    return RolledOutline({ { -b / 2, -h / 2, 0 }, { b / 2, -h / 2, 0 }, { b / 2, -h / 2 + t2, 0 },
                             { t1 / 2, -h / 2 + t2, r }, { t1 / 2, h / 2 - t2, r }, { b / 2, h / 2 - t2, 0 },
                             { b / 2, h / 2, 0 }, { -b / 2, h / 2, 0 }, { -b / 2, h / 2 - t2, 0 },
                             { -t1 / 2, h / 2 - t2, r }, { -t1 / 2, -h / 2 + t2, r }, { -b / 2, -h / 2 + t2, 0 } },
        nArcSteps);
}

RolledOutline RolledOutline::tee(double h, double b, double t1, double t2, double r, int nArcSteps)
{
    // Starts at the flange's upper left corner; h runs from the flange face to the end of the
    // stem, so it includes t2.
    return RolledOutline({ { -b / 2, 0, 0 }, { -b / 2, -t2, 0 }, { -t1 / 2, -t2, r }, { -t1 / 2, -h, 0 },
                             { t1 / 2, -h, 0 }, { t1 / 2, -t2, r }, { b / 2, -t2, 0 }, { b / 2, 0, 0 } },
        nArcSteps);
}

RolledOutline RolledOutline::lippedC(double h, double b, double c, double t, double r, int nArcSteps)
{
    // Adding t to the inner radius gives both arcs of a bend the same centre, which keeps the wall
    // t thick round it. With r = 3 and t = 2, both arcs of the lower web bend centre on (5, -y +
    // 5).
    const double ro = r + t, y = h / 2;
    return RolledOutline(
        { { 0, -y, ro }, { b, -y, ro }, { b, -y + c, 0 }, { b - t, -y + c, 0 }, { b - t, -y + t, r }, { t, -y + t, r },
            { t, y - t, r }, { b - t, y - t, r }, { b - t, y - c, 0 }, { b, y - c, 0 }, { b, y, ro }, { 0, y, ro } },
        nArcSteps);
}

RolledOutline RolledOutline::lippedZ(double h, double b, double c, double t, double r, int nArcSteps)
{
    const double ro = r + t, y = h / 2, w = t / 2;
    // The last six corners are the first six with both signs reversed, as the section is symmetric
    // about the origin; a change to one half needs its mirror in the other. Each flange's b is
    // measured from the web's far face to the outside of the lip.
    return RolledOutline({ { -w, y, ro }, { -w, -y + t, r }, { w - b + t, -y + t, r }, { w - b + t, -y + c, 0 },
                             { w - b, -y + c, 0 }, { w - b, -y, ro }, { w, -y, ro }, { w, y - t, r },
                             { b - w - t, y - t, r }, { b - w - t, y - c, 0 }, { b - w, y - c, 0 }, { b - w, y, ro } },
        nArcSteps);
}

/*
 * Treats a wall as straight segments and reduces its section integrals to integral(), which
 * combines node values with segment length and thickness. The constructor does the work in a fixed
 * order: centroid, second moments about it, shear centre, then the warping constant about that
 * centre.
 */
#include "ThinWalledLine.h"

#include <QLineF>

#include <cmath>

// qMax keeps the list size from going negative when there are no nodes.
ThinWalledLine::ThinWalledLine(const QVector<QPointF>& nodes, double t)
    : ThinWalledLine(nodes, QVector<double>(qMax(0, nodes.size() - 1), t))
{
}

ThinWalledLine::ThinWalledLine(const QVector<QPointF>& nodes, const QVector<double>& thicknesses)
    : m_nodes(nodes)
    , m_thicknesses(thicknesses)
{
    QVector<double> ones(m_nodes.size(), 1.0), xs, ys;
    for (int i = 0; i + 1 < m_nodes.size(); ++i)
        m_length += QLineF(m_nodes[i], m_nodes[i + 1]).length();
    for (const QPointF& p : m_nodes) {
        xs.append(p.x());
        ys.append(p.y());
    }
    const double area = integral(ones, ones);
    const QPointF centroid(integral(xs, ones) / area, integral(ys, ones) / area);
    for (int i = 0; i < m_nodes.size(); ++i) {
        xs[i] -= centroid.x();
        ys[i] -= centroid.y();
    }
    const double ix = integral(ys, ys), iy = integral(xs, xs), ixy = integral(xs, ys);
    // Moving the pole by (a, b) changes the sectorial coordinate by b x - a y (plus a constant); the shear
    // centre is the pole about which it is orthogonal to x and to y.
    const QVector<double> omega = sectorial(centroid);
    const double wx = integral(omega, xs), wy = integral(omega, ys);
    // It vanishes when all nodes lie on one line, so the section needs a bend. For ixy = 0 the
    // offsets below reduce to wy / ix and -wx / iy.
    const double det = ix * iy - ixy * ixy;
    m_shearCentre = centroid + QPointF((wy * iy - wx * ixy) / det, (wy * ixy - wx * ix) / det);
    QVector<double> about = sectorial(m_shearCentre);
    // sectorial() starts from an arbitrary 0 at the first node; taking off the area-weighted mean
    // removes that choice from the warping constant.
    const double mean = integral(about, ones) / area;
    for (double& w : about)
        w -= mean;
    m_warping = integral(about, about);
}

QVector<double> ThinWalledLine::sectorial(const QPointF& pole) const
{
    QVector<double> omega { 0.0 };
    for (int i = 0; i + 1 < m_nodes.size(); ++i) {
        const QPointF p = m_nodes[i] - pole, q = m_nodes[i + 1] - pole;
        // Each step adds twice the triangle swept from the pole: from (2, 0) to (2, 3) it is 6.
        omega.append(omega.last() + p.x() * q.y() - q.x() * p.y());
    }
    return omega;
}

double ThinWalledLine::torsionConstant() const
{
    double sum = 0;
    for (int i = 0; i + 1 < m_nodes.size(); ++i)
        sum += QLineF(m_nodes[i], m_nodes[i + 1]).length() * std::pow(m_thicknesses[i], 3) / 3;
    return sum;
}

double ThinWalledLine::integral(const QVector<double>& f, const QVector<double>& g) const
{
    double sum = 0;
    for (int i = 0; i + 1 < m_nodes.size(); ++i) {
        const double l = QLineF(m_nodes[i], m_nodes[i + 1]).length();
        // Exact for a product of two linear functions: two constant ones give l * t, and two
        // values running from 0 to 1 give l * t / 3.
        sum += l * m_thicknesses[i] * (2 * f[i] * g[i] + f[i] * g[i + 1] + f[i + 1] * g[i] + 2 * f[i + 1] * g[i + 1])
            / 6;
    }
    return sum;
}

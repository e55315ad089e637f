#pragma once

#include <QPointF>
#include <QVector>

// The thin-walled theory of an open section: a centre line (a polyline, mm) of one wall thickness t, or of
// one thickness per segment. The line's own second moments, the St Venant constant and, from the sectorial
// coordinate, the shear centre and the warping constant about it.
class ThinWalledLine
{
public:
    ThinWalledLine(const QVector<QPointF>& nodes, double t);
    ThinWalledLine(const QVector<QPointF>& nodes, const QVector<double>& thicknesses);

    double length() const { return m_length; }
    double torsionConstant() const;
    QPointF shearCentre() const { return m_shearCentre; }
    double warpingConstant() const { return m_warping; }

private:
    // Sectorial coordinate of each node about the pole.
    QVector<double> sectorial(const QPointF& pole) const;
    // Integral over the wall of the product of two quantities linear along each segment.
    double integral(const QVector<double>& f, const QVector<double>& g) const;

    QVector<QPointF> m_nodes;
    QVector<double> m_thicknesses; // of each segment
    double m_length = 0;
    QPointF m_shearCentre;
    double m_warping = 0;
};

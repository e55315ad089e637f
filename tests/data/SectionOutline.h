#pragma once

#include "RolledOutline.h"

#include <QPointF>
#include <QVector>

// The properties of a rolled section integrated over its outline (mm) with the
// fillets and flange tapers.
class SectionOutline
{
public:
    explicit SectionOutline(const RolledOutline& outline);
    // The centre lines of RolledOutline::lippedC and lippedZ from lip tip to lip tip, bends at the mid
    // radius r + t/2.
    static QVector<QPointF> lippedCCentreLine(double h, double b, double c, double t, double r);
    static QVector<QPointF> lippedZCentreLine(double h, double b, double c, double t, double r);
    // Hollow section h x b x t with outer corner radius ro (inner ro - t), centred on the origin: one
    // outline that runs round the outside, crosses the wall and runs back round the inside.
    static SectionOutline hollow(double h, double b, double t, double ro);
    // Any polygon with sharp corners, counter-clockwise; a hole as in hollow(), by a cut through the wall.
    static SectionOutline polygon(const QVector<QPointF>& points);

    // The polygon, counter-clockwise, each fillet drawn as a fine arc.
    const QVector<QPointF>& points() const { return m_points; }
    double area() const { return m_area; }
    double centroidX() const { return m_cx; }
    double centroidY() const { return m_cy; }
    // Second moments about the centroidal axes parallel to x and y, and the product.
    double ixx() const { return m_ixx; }
    double iyy() const { return m_iyy; }
    double ixy() const { return m_ixy; }
    double perimeter() const;
    // Largest distance of the outline from the centroidal line with direction (vx, vy).
    double farthest(double vx, double vy) const;
    // Plastic modulus about the equal-area axis parallel to x (bAboutX) or to y.
    double plasticModulus(bool bAboutX) const;

private:
    void integrate();

    QVector<QPointF> m_points;
    double m_area = 0;
    double m_cx = 0;
    double m_cy = 0;
    double m_ixx = 0;
    double m_iyy = 0;
    double m_ixy = 0;
};

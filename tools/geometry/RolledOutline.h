#pragma once

#include <QPointF>
#include <QVector>

// The outline of a rolled section with the fillets and flange tapers of its standard, as a polygon in mm
// (y up, counter-clockwise, corners listed from the lower left one). The table checks integrate it and the
// section pictures draw it, so both work on one geometry. Any other outline of corners and fillets is built
// by the constructor.
class RolledOutline
{
public:
    // A corner of the outline and the radius of its fillet (0: sharp).
    struct Corner
    {
        double x;
        double y;
        double radius;
    };
    // Where a corner's fillet lies: the centre and the middle of its arc (the corner itself when sharp), and
    // whether it rounds off an outer corner rather than fills a re-entrant one.
    struct Fillet
    {
        QPointF centre;
        QPointF middle;
        bool bConvex;
    };

    // Points per fillet arc for integration: fine enough that areas and moments are exact to 6 figures.
    static constexpr int kFineSteps = 360;

    // I-beam, centred on the origin: flange taper 1:6, t measured at a quarter of (b - d) from the toe.
    // Corners 3, 4, 9, 10 carry the root radius r, 2, 5, 8, 11 the toe radius r1.
    static RolledOutline iBeam(double h, double b, double d, double t, double r, double r1, int nArcSteps = kFineSteps);
    // Channel: flange taper 1:10, t measured at half of (b - d) from the toe, web back on x = 0, centred on
    // y = 0. Corners 3, 4 carry r (root), 2, 5 carry r1 (toe).
    static RolledOutline channel(
        double h, double b, double d, double t, double r, double r1, int nArcSteps = kFineSteps);
    // Angle with its heel at the origin, the long leg B up the y axis and the short leg b along x.
    // Corner 3 is the root (r), 2 the short leg's toe and 4 the long leg's (r1).
    static RolledOutline angle(
        double bigLeg, double smallLeg, double d, double r, double r1, int nArcSteps = kFineSteps);
    // H-beam with parallel flanges and root fillets (corners 3, 4, 9, 10), centred on the origin.
    static RolledOutline hBeam(double h, double b, double t1, double t2, double r, int nArcSteps = kFineSteps);
    // Cut T: flange face on y = 0, stem down to y = -h, root fillets at corners 2 and 5.
    static RolledOutline tee(double h, double b, double t1, double t2, double r, int nArcSteps = kFineSteps);
    // Cold-formed lipped C (web back on x = 0, flanges towards +x) and lipped Z (web centred on x = 0, top
    // flange towards +x), lips c long, inner bend radius r, outer r + t, centred on y = 0.
    static RolledOutline lippedC(double h, double b, double c, double t, double r, int nArcSteps = kFineSteps);
    static RolledOutline lippedZ(double h, double b, double c, double t, double r, int nArcSteps = kFineSteps);

    RolledOutline(const QVector<Corner>& corners, int nArcSteps);

    // An open line through the corners, each interior corner rounded to the radius (a centre line).
    static QVector<QPointF> roundedPolyline(const QVector<QPointF>& corners, double radius, int nArcSteps = kFineSteps);

    const QVector<QPointF>& points() const { return m_points; }
    // One per corner, in the order of the corners.
    const QVector<Fillet>& fillets() const { return m_fillets; }

private:
    // Appends the arc of a fillet of radius r > 0 in the corner between the edges from prev and to next.
    static Fillet appendArc(QVector<QPointF>& points, const QPointF& prev, const QPointF& corner, const QPointF& next,
        double r, int nArcSteps);

    QVector<QPointF> m_points;
    QVector<Fillet> m_fillets;
};

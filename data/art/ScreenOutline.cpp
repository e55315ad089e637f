/*
 * Turns a model outline into a closed painter path plus matching lists of fillet points, flipping
 * y because the screen's axis runs down.
 */
#include "ScreenOutline.h"

#include "RolledOutline.h"

ScreenOutline::ScreenOutline(const RolledOutline& model, const QPointF& origin)
{
    // With origin (100, 200), model point (10, 30) lands at (110, 170).
    const auto place = [&origin](const QPointF& p) { return QPointF(origin.x() + p.x(), origin.y() - p.y()); };
    const QVector<QPointF>& points = model.points();
    // Needs at least one point, since first() has no answer for an empty list.
    path.moveTo(place(points.first()));
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(place(points[i]));
    path.closeSubpath();
    for (const RolledOutline::Fillet& fillet : model.fillets()) {
        arcMiddles.append(place(fillet.middle));
        arcCentres.append(place(fillet.centre));
        convex.append(fillet.bConvex);
    }
}

#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QVector>

class RolledOutline;

// A section outline of tools/geometry as a picture draws it, and where each fillet's arc lies, for the
// radius leaders.
struct ScreenOutline
{
    // Points per fillet arc in a picture: smooth at the pictures' sizes.
    static constexpr int kArcSteps = 24;

    // The model at 1 px per mm with its origin at origin and its y axis turned down.
    ScreenOutline(const RolledOutline& model, const QPointF& origin);

    QPainterPath path;
    QVector<QPointF> arcMiddles;
    QVector<QPointF> arcCentres;
    QVector<bool> convex; // a rounded-off outer corner, not a fillet in a re-entrant one
};

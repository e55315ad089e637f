#pragma once

#include <cmath>
#include <vector>

// The St Venant torsion constant J of a simply connected outline (a polygon,
// either orientation), from the Prandtl stress function: Δφ = −2 inside,
// φ = 0 on the outline, J = 2∫φ dA.
//
// Finite differences on a square grid: the five-point stencil inside and the
// Shortley–Weller stencil at nodes next to the outline, which places the zero
// boundary value where the outline actually crosses the grid line (second
// order on sloped and curved edges, no staircase). The integral is taken over
// the exact part of each grid cell inside the outline, with φ bilinear in the
// inner cells and fitted linearly to the corner and boundary values in the
// cut ones. The error is then smooth in h², so a Richardson step over two
// grids (h and h/2) removes its leading term.
class TorsionSolver
{
public:
    struct Point
    {
        double x;
        double y;
    };

    // One solution on one grid.
    struct Solution
    {
        double torsionConstant = 0; // J in the outline's unit to the fourth power
        int unknowns = 0;
        int iterations = 0;
        // |area of the cells' inner parts − area of the outline| / area of the outline: the cut
        // cells are a tiling of the outline when this is at rounding level.
        double areaMismatch = 0;
    };

    // Two grids and their extrapolation.
    struct Estimate
    {
        double torsionConstant = 0; // (4 J(h/2) − J(h)) / 3
        double coarse = 0; // J(h)
        double fine = 0; // J(h/2)
        int unknowns = 0; // of the fine grid
        // |J(h/2) − J(h)| / 3: the correction the extrapolation applied, a safe bound of the
        // extrapolated value's error once the grids resolve the outline (its error shrinks faster).
        double correction() const { return std::abs(fine - coarse) / 3; }
    };

    explicit TorsionSolver(std::vector<Point> outline);

    // Throws std::invalid_argument for an outline of fewer than three points or no area, and
    // std::runtime_error when the iteration does not converge or the cells do not tile the outline.
    Solution solve(double spacing) const;
    Estimate estimate(double spacing) const;

    double area() const { return m_area; }

private:
    std::vector<Point> m_outline; // counter-clockwise
    double m_area = 0;
};

// tessaly-torsion: the St Venant torsion constants of outlines read from standard input.
//
// Input, one block per outline:   NAME WALL COUNT
//                                 x y          (COUNT lines, the polygon's vertices)
// WALL is the outline's thinnest wall; the grids have WALL / CELLS and half of it as spacing.
// Output, one line per outline:   NAME,J,J(h),J(h/2),unknowns   (J extrapolated; outline units^4)
#include "TorsionSolver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    int cells = 32;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cells") == 0 && i + 1 < argc) {
            cells = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--cells N] < outlines\n", argv[0]);
            return 2;
        }
    }
    if (cells < 2) {
        std::fprintf(stderr, "tessaly-torsion: --cells must be 2 or more\n");
        return 2;
    }
    std::string name;
    double wall = 0;
    long count = 0;
    while (std::cin >> name >> wall >> count) {
        if (!(wall > 0) || count < 3) {
            std::fprintf(stderr, "tessaly-torsion: %s: bad wall or point count\n", name.c_str());
            return 1;
        }
        std::vector<TorsionSolver::Point> outline(static_cast<size_t>(count));
        for (TorsionSolver::Point& p : outline) {
            if (!(std::cin >> p.x >> p.y)) {
                std::fprintf(stderr, "tessaly-torsion: %s: fewer points than announced\n", name.c_str());
                return 1;
            }
        }
        try {
            const TorsionSolver::Estimate e = TorsionSolver(std::move(outline)).estimate(wall / cells);
            std::printf("%s,%.10g,%.10g,%.10g,%d\n", name.c_str(), e.torsionConstant, e.coarse, e.fine, e.unknowns);
            std::fflush(stdout);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tessaly-torsion: %s: %s\n", name.c_str(), error.what());
            return 1;
        }
    }
    if (!std::cin.eof()) {
        std::fprintf(stderr, "tessaly-torsion: unreadable input after '%s'\n", name.c_str());
        return 1;
    }
    return 0;
}

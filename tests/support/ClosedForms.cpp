/*
 * Sums the hundred odd terms n = 1 to 199, after swapping the sides so that b is the shorter.
 */
#include "ClosedForms.h"

#include <QtMath>

#include <utility>

namespace ClosedForms {

double rectangleTorsion(double a, double b)
{
    if (b > a)
        std::swap(a, b);
    double sum = 0;
    for (int n = 1; n < 200; n += 2)
        sum += std::tanh(n * M_PI * a / (2 * b)) / std::pow(n, 5);
    return a * b * b * b / 3 * (1 - 192 * b / (std::pow(M_PI, 5) * a) * sum);
}

} // namespace ClosedForms

#pragma once

// Closed forms of St Venant torsion that the torsion tests measure against.
namespace ClosedForms {

// J of an a × b rectangle: a b³/3 (1 − 192 b/(π⁵ a) Σ_{n odd} tanh(nπa/2b)/n⁵), b the shorter side (the
// sides may come in either order).
double rectangleTorsion(double a, double b);

} // namespace ClosedForms

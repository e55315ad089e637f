#pragma once

#include <QString>

// Figures as the calculator shows them.
namespace TessFigure {

// 3 decimals without trailing zeros (12.5, 3, 12.346, 0.0004 as 0); the empty
// text for a value that is not positive, not finite, or 1e15 or more.
QString text(double dValue);

// The same for a product of decimal numbers whose decimals add up to 6 at the
// most (a figure of 3 decimals times a length of 3 decimals times a count):
// rounded from its exact decimal value, half to even (GB/T 8170), where the
// binary value would round 1195.2135 down. Products of 4e9 or more, beyond
// what a double holds to the millionth, are written as text() writes them.
QString productText(double dProduct);

} // namespace TessFigure

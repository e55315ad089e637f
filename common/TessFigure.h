#pragma once

#include <QString>

// Figures as the calculator shows them.
namespace TessFigure {

// 3 decimals without trailing zeros (12.5, 3, 12.346, 0.0004 as 0); the empty
// text for a value that is not positive, not finite, or 1e15 or more.
QString text(double dValue);

} // namespace TessFigure

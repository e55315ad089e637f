#pragma once

#include <QString>

// A fixed environment for every test process: temporary HOME and XDG folders,
// the C locale for numbers, LANG=C.UTF-8, 96 DPI, offscreen unless a display
// is given, and QStandardPaths' test mode. The temporary folders go when the
// process exits.
namespace TestEnvironment {

// Call before the QApplication is made.
void prepare();

// Call right after the QApplication is made.
void finish();

} // namespace TestEnvironment

#pragma once

#include <QStringList>

// Records every usage event the code under test hands to the trace, as
// "event|detail1|detail2", in call order, through the trace's event sink. The
// calls still reach the trace.
namespace UsageTraceRecorder {

QStringList& manualEvents();
QStringList& autoEvents();
void clear();

} // namespace UsageTraceRecorder

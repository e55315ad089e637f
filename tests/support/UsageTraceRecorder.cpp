/*
 * Hooks a sink into the usage log during static initialisation and sorts each event by how its
 * kind begins into one of two process-wide lists. They grow until clear(), so a test calls that
 * before the steps it wants to check.
 */
#include "UsageTraceRecorder.h"

#include "LumUserDataLogUtils.h"

#include <QString>

namespace {

QString entry(const LumUserDataLogUtils::UsageEvent& usageEvent)
{
    return usageEvent.event + QLatin1Char('|') + usageEvent.detail1 + QLatin1Char('|') + usageEvent.detail2;
}

// In place before main(), so start-up events are recorded too.
const bool s_bInstalled = [] {
    LumUserDataLogUtils::setEventSink([](const LumUserDataLogUtils::UsageEvent& usageEvent) {
        if (usageEvent.kind.startsWith(QStringLiteral("手动操作")))
            UsageTraceRecorder::manualEvents().append(entry(usageEvent));
        else
            UsageTraceRecorder::autoEvents().append(entry(usageEvent));
    });
    return true;
}();

} // namespace

QStringList& UsageTraceRecorder::manualEvents()
{
    // Built on first use, so the list exists even for events that arrive during static
    // initialisation.
    static QStringList s_events;
    return s_events;
}

QStringList& UsageTraceRecorder::autoEvents()
{
    static QStringList s_events;
    return s_events;
}

void UsageTraceRecorder::clear()
{
    manualEvents().clear();
    autoEvents().clear();
}

#include "LumUserDataLogUtils.h"

// Placeholder until the trace library binding lands: events are dropped.
void LumUserDataLogUtils::logAutoSend(const QString& event, const QString& detail1, const QString& detail2,
    const QString& userName, const QString& platform, const QString& moduleVersion)
{
    Q_UNUSED(event)
    Q_UNUSED(detail1)
    Q_UNUSED(detail2)
    Q_UNUSED(userName)
    Q_UNUSED(platform)
    Q_UNUSED(moduleVersion)
}

void LumUserDataLogUtils::logManualOperation(const QString& event, const QString& detail1, const QString& detail2,
    const QString& userName, const QString& platform, const QString& moduleVersion)
{
    Q_UNUSED(event)
    Q_UNUSED(detail1)
    Q_UNUSED(detail2)
    Q_UNUSED(userName)
    Q_UNUSED(platform)
    Q_UNUSED(moduleVersion)
}

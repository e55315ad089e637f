/*
 * Both trace entry points append their six arguments, in parameter order, to one list. It is a
 * function-local static, so automatic and manual events stand mixed in call order and stay until a
 * caller clears them.
 */
#include "RecordingUsageTrace.h"

#include "LumUserDataLogUtils.h"

QList<QStringList>& recordedUsageEvents()
{
    static QList<QStringList> s_events;
    return s_events;
}

void LumUserDataLogUtils::logAutoSend(const QString& event, const QString& detail1, const QString& detail2,
    const QString& userName, const QString& platform, const QString& moduleVersion)
{
    recordedUsageEvents().append({ event, detail1, detail2, userName, platform, moduleVersion });
}

void LumUserDataLogUtils::logManualOperation(const QString& event, const QString& detail1, const QString& detail2,
    const QString& userName, const QString& platform, const QString& moduleVersion)
{
    recordedUsageEvents().append({ event, detail1, detail2, userName, platform, moduleVersion });
}

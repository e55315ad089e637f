#pragma once

#include <QObject>
#include <QString>

// The usage trace: every user action (and a few automatic events) is handed
// to the host's trace library. Without that library events are dropped silently.
class LumUserDataLogUtils : public QObject {
    Q_OBJECT
public:
    // Things that happen by themselves (start-up, failed page loads).
    static void logAutoSend(const QString& event, const QString& detail1 = QString(),
        const QString& detail2 = QString(), const QString& userName = QString(), const QString& platform = QString(),
        const QString& moduleVersion = QString());

    // User actions.
    static void logManualOperation(const QString& event, const QString& detail1 = QString(),
        const QString& detail2 = QString(), const QString& userName = QString(), const QString& platform = QString(),
        const QString& moduleVersion = QString());
};

#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The usage trace: every user action (and a few automatic events) is handed
// to the host's trace library Spurwell, found beside the program or in the
// host's installation and bound once per process. Without that library events
// are dropped silently.
class LumUserDataLogUtils : public QObject
{
    Q_OBJECT
public:
    // One event as the code hands it over; kind is "手动操作;" or "自动发送;".
    struct UsageEvent
    {
        QString event;
        QString detail1;
        QString detail2;
        QString userName;
        QString platform;
        QString kind;
        QString moduleVersion;
    };
    using EventSink = std::function<void(const UsageEvent&)>;

    // Things that happen by themselves (start-up, failed page loads).
    static void logAutoSend(const QString& event, const QString& detail1 = QString(),
        const QString& detail2 = QString(), const QString& userName = QString(), const QString& platform = QString(),
        const QString& moduleVersion = QString());

    // User actions.
    static void logManualOperation(const QString& event, const QString& detail1 = QString(),
        const QString& detail2 = QString(), const QString& userName = QString(), const QString& platform = QString(),
        const QString& moduleVersion = QString());

    // The trace library's full path as found from the program directory
    // strProgramDir (native separators), or "" when there is none to try.
    static QString findTraceDll(const QString& strProgramDir);

    // Tests see every event here before it goes on to the trace library; an
    // empty function removes the sink.
    static void setEventSink(EventSink sink);

    ~LumUserDataLogUtils() override;

private:
    using UploadUserTraceInfoFn = int (*)(const char16_t*, const char16_t*, const char16_t*, const char16_t*,
        const char16_t*, const char16_t*, const char16_t*);
    using WaitForUpLoadUserTraceLogFn = int (*)();
    using SetCacheFileNameFn = void (*)(const char16_t*);
    using SetCacheItemMaxCountFn = void (*)(int);
    using GetHardWardIDFn = const char16_t* (*)();

    LumUserDataLogUtils();

    static LumUserDataLogUtils& getInstance();
    static EventSink& eventSink();
    static void sendEvent(const UsageEvent& usageEvent);
    void bindTraceDll();

    UploadUserTraceInfoFn m_pUploadUserTraceInfo = nullptr;
    // Kept: part of the published interface of this class (bound, never called).
    WaitForUpLoadUserTraceLogFn m_pWaitForUpLoadUserTraceLog = nullptr;
    SetCacheFileNameFn m_pSetCacheFileName = nullptr;
    SetCacheItemMaxCountFn m_pSetCacheItemMaxCount = nullptr;
    // Kept: part of the published interface of this class (bound, never called).
    GetHardWardIDFn m_pGetHardWardID = nullptr;
};

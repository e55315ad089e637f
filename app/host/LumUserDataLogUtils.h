#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class LumTraceQueue;

// The usage trace: every user action (and a few automatic events) is handed
// to the host's trace library Spurwell, found beside the program or in the
// host's installation and bound once per process. Without that library events
// are dropped silently. The host values an event carries are read once, when
// the library is bound; the library is called from one worker thread, in the
// order of the events, and what is still queued when the application object
// goes (or the process ends) is written then, within about a second.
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

    // Tests see every event here, on the sending thread, before it is queued
    // for the trace library; an empty function removes the sink.
    static void setEventSink(EventSink sink);

    // Waits until every event sent so far has reached the trace library, at
    // most timeout; true when none is left (or there is no library).
    static bool waitForWritten(std::chrono::milliseconds timeout);

    // From holdEvents() on, events (still seen by the sink at once) wait, in
    // order, and go to the trace library only with releaseEvents(), which
    // binds the library then: the program's start keeps that work off its
    // first paint. What is held when the application object goes is released then.
    static void holdEvents();
    static void releaseEvents();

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
    static void postEvent(const UsageEvent& usageEvent);
    // Writes what is queued and ends the worker; run when the application object goes.
    static void stopQueue();
    void bindTraceDll();
    void readHostValues();

    UploadUserTraceInfoFn m_pUploadUserTraceInfo = nullptr;
    // Kept: part of the published interface of this class (bound, never called).
    WaitForUpLoadUserTraceLogFn m_pWaitForUpLoadUserTraceLog = nullptr;
    SetCacheFileNameFn m_pSetCacheFileName = nullptr;
    SetCacheItemMaxCountFn m_pSetCacheItemMaxCount = nullptr;
    // Kept: part of the published interface of this class (bound, never called).
    GetHardWardIDFn m_pGetHardWardID = nullptr;

    // Read once, when the library is bound with its upload function.
    QString m_strUserName;
    QString m_strHostVersion;
    QString m_strEditionSuffix;
    QString m_strApplication;
    QString m_strModuleVersion;
    std::unique_ptr<LumTraceQueue> m_pQueue;
};

/*
 * Records usage events in two lists that tests can read, without keeping the events from the real
 * logger. The linker routes each logging call to a wrapper, which appends one entry to its list
 * and then forwards all six arguments unchanged.
 */
#include "UsageTraceRecorder.h"

#include <QString>

QStringList& UsageTraceRecorder::manualEvents()
{
    // Created on first use and returned by reference, so the wrappers, the tests and clear() work
    // on the same list.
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

namespace {

// Joins three parts, so "open", "a" and "" give "open|a|". User, platform and version are left out
// of the entry.
QString entry(const QString& strEvent, const QString& strDetail1, const QString& strDetail2)
{
    return strEvent + QLatin1Char('|') + strDetail1 + QLatin1Char('|') + strDetail2;
}

} // namespace

// The linker's --wrap sends calls of LumUserDataLogUtils::logManualOperation
// and ::logAutoSend here; __real_ names the original functions.
extern "C" {
// extern "C" keeps these already mangled names from being mangled again. They encode the class,
// the method and six const QString& parameters, so a changed signature needs new names here.
void __real__ZN19LumUserDataLogUtils18logManualOperationERK7QStringS2_S2_S2_S2_S2_(const QString&,
    const QString&, const QString&, const QString&, const QString&, const QString&);
void __real__ZN19LumUserDataLogUtils11logAutoSendERK7QStringS2_S2_S2_S2_S2_(const QString&, const QString&,
    const QString&, const QString&, const QString&, const QString&);

void __wrap__ZN19LumUserDataLogUtils18logManualOperationERK7QStringS2_S2_S2_S2_S2_(const QString& strEvent,
    const QString& strDetail1, const QString& strDetail2, const QString& strUser, const QString& strPlatform,
    const QString& strVersion)
{
    UsageTraceRecorder::manualEvents().append(entry(strEvent, strDetail1, strDetail2));
    __real__ZN19LumUserDataLogUtils18logManualOperationERK7QStringS2_S2_S2_S2_S2_(
        strEvent, strDetail1, strDetail2, strUser, strPlatform, strVersion);
}

void __wrap__ZN19LumUserDataLogUtils11logAutoSendERK7QStringS2_S2_S2_S2_S2_(const QString& strEvent,
    const QString& strDetail1, const QString& strDetail2, const QString& strUser, const QString& strPlatform,
    const QString& strVersion)
{
    UsageTraceRecorder::autoEvents().append(entry(strEvent, strDetail1, strDetail2));
    __real__ZN19LumUserDataLogUtils11logAutoSendERK7QStringS2_S2_S2_S2_S2_(
        strEvent, strDetail1, strDetail2, strUser, strPlatform, strVersion);
}
}

/*
 * An event goes from the two log functions to sendEvent(), which shows it to the sink and then
 * either holds it or passes it to postEvent(). The first use of getInstance() finds and loads the
 * trace library, reads the host values and starts the queue; without a usable upload function
 * there is no queue, and postEvent() returns early. Otherwise postEvent() fills blank fields from
 * the host values and queues the seven texts. Routines registered with qAddPostRoutine release
 * held events and stop the queue when the application object goes.
 */
#include "LumUserDataLogUtils.h"

#include "LumHostSettings.h"
#include "LumTraceQueue.h"
#include "TessPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

const QString kTraceLibraryName = QStringLiteral("Spurwell");

// The pointer leads into strText's own buffer and is good only while that string lives unchanged.
const char16_t* utf16(const QString& strText)
{
    return reinterpret_cast<const char16_t*>(strText.utf16());
}

// A missing tag is read as 0 and so falls into the default, the test edition.
QString editionSuffix(int nTag)
{
    switch (nTag) {
    case 2:
        return QStringLiteral(";正式版");
    case 1:
        return QStringLiteral(";体验版");
    default:
        return QStringLiteral(";测试版");
    }
}

// Cuts strDir before the last occurrence of strMarker, found without regard to
// letter case; the directory keeps its own spelling, which a case-sensitive
// file system needs. False when strDir has no such part.
bool cutAtLast(QString* pDir, const QString& strMarker)
{
    // With the marker "\apps\", "D:\Lum\Apps\Demo\" is cut to "D:\Lum", without a trailing
    // separator.
    const int nIndex = pDir->lastIndexOf(strMarker, -1, Qt::CaseInsensitive);
    if (nIndex < 0)
        return false;
    pDir->truncate(nIndex);
    return true;
}

} // namespace

void LumUserDataLogUtils::logAutoSend(const QString& event, const QString& detail1, const QString& detail2,
    const QString& userName, const QString& platform, const QString& moduleVersion)
{
    // The braces fill UsageEvent by position: kind is the sixth field, ahead of moduleVersion.
    sendEvent({ event, detail1, detail2, userName, platform, QStringLiteral("自动发送;"), moduleVersion });
}

void LumUserDataLogUtils::logManualOperation(const QString& event, const QString& detail1, const QString& detail2,
    const QString& userName, const QString& platform, const QString& moduleVersion)
{
    sendEvent({ event, detail1, detail2, userName, platform, QStringLiteral("手动操作;"), moduleVersion });
}

LumUserDataLogUtils::LumUserDataLogUtils()
    : QObject(nullptr)
{
    bindTraceDll();
}

LumUserDataLogUtils::~LumUserDataLogUtils()
{
    // What is still queued goes out first; the library stays loaded, only the
    // pointers are forgotten.
    m_pQueue.reset();
    m_pUploadUserTraceInfo = nullptr;
    m_pWaitForUpLoadUserTraceLog = nullptr;
    m_pSetCacheFileName = nullptr;
    m_pSetCacheItemMaxCount = nullptr;
    m_pGetHardWardID = nullptr;
}

LumUserDataLogUtils& LumUserDataLogUtils::getInstance()
{
    // Built on first use, so whoever comes first pays for binding the library. The application
    // object must exist by then, as bindTraceDll() asks it for the program's directory and name.
    static LumUserDataLogUtils instance;
    return instance;
}

void LumUserDataLogUtils::bindTraceDll()
{
    const QString strPath = QDir::toNativeSeparators(findTraceDll(QCoreApplication::applicationDirPath()));
    if (strPath.isEmpty())
        return;
    // The destructor of QLibrary does not unload, so the resolved pointers stay valid after this
    // local object is gone. If loading fails, each resolve() gives null.
    QLibrary library(strPath);
    m_pUploadUserTraceInfo = reinterpret_cast<UploadUserTraceInfoFn>(library.resolve("UploadUserTraceInfo"));
    m_pWaitForUpLoadUserTraceLog
        = reinterpret_cast<WaitForUpLoadUserTraceLogFn>(library.resolve("WaitForUpLoadUserTraceLog"));
    m_pSetCacheFileName = reinterpret_cast<SetCacheFileNameFn>(library.resolve("SetCacheFileName"));
    m_pSetCacheItemMaxCount = reinterpret_cast<SetCacheItemMaxCountFn>(library.resolve("SetCacheItemMaxCount"));
    m_pGetHardWardID = reinterpret_cast<GetHardWardIDFn>(library.resolve("GetHardWardID"));
    // The cache file and its limit are set before the queue exists, hence before the first upload.
    if (m_pSetCacheFileName)
        m_pSetCacheFileName(utf16(QStringLiteral("LumDataLog.db")));
    if (m_pSetCacheItemMaxCount)
        m_pSetCacheItemMaxCount(300);
    if (!m_pUploadUserTraceInfo)
        return;
    readHostValues();
    m_pQueue = std::make_unique<LumTraceQueue>(m_pUploadUserTraceInfo);
    // The destructor stops the queue as well, but the instance is a static and goes only at the
    // end of the process; this routine runs earlier, with the application object.
    qAddPostRoutine(&LumUserDataLogUtils::stopQueue);
}

void LumUserDataLogUtils::readHostValues()
{
    m_strUserName = LumHostSettings::readHostUserName();
    m_strHostVersion = LumHostSettings::readHostVersion();
    m_strEditionSuffix = editionSuffix(LumHostSettings::readHostEditionTag());
    m_strApplication = QCoreApplication::applicationName();
    // The application name serves as a file name here: readFileVersion() looks for it in the
    // program's directory, also under its platform file name.
    m_strModuleVersion = LumHostSettings::readFileVersion(m_strApplication);
}

// Looks beside the program first. Inside a Core folder the answer is the neighbouring Service
// folder; elsewhere it is Core\version\Service, then Core\Service, under the host's root. Only the
// first place and the versioned one are tested for the file, so a returned path may name nothing,
// and binding then resolves no functions.
QString LumUserDataLogUtils::findTraceDll(const QString& strProgramDir)
{
    const QString strSeparator = QDir::separator();
    const QString strLibrary = TessPlatform::sharedLibraryFileName(kTraceLibraryName);
    // Empty first and last parts produce the outer separators: "", "Core", "" joins to "\Core\".
    auto inFolder = [&strSeparator](const QStringList& parts) { return parts.join(strSeparator); };
    // Doubled separators from the joins are collapsed, except a leading pair:
    // that names a network share (\\server\share) and must stay.
    auto collapsed = [&strSeparator](const QString& strPath) -> QString {
        const QString strDouble = strSeparator + strSeparator;
        const QString strHead = strPath.startsWith(strDouble) ? strDouble : QString();
        QString strRest = strPath.mid(strHead.size());
        // One pass turns four separators into two, so it repeats until no pair is left.
        while (strRest.contains(strDouble))
            strRest.replace(strDouble, strSeparator);
        return strHead + strRest;
    };

    // The closing separator lets a marker match the last folder too: "D:\Lum\Core" contains
    // "\Core\" only with it.
    QString strDir = QDir::toNativeSeparators(strProgramDir) + strSeparator;
    const QString strBeside = strDir + strSeparator + strLibrary;
    if (QFileInfo::exists(strBeside))
        return collapsed(strBeside);
    const QString strCore = inFolder({ QString(), QStringLiteral("Core"), QString() });
    // From "D:\Lum\Core\5" this leads to "D:\Lum\Core\5\..\Service\" and the library's file name;
    // the ".." stays in the text.
    if (strDir.contains(strCore, Qt::CaseInsensitive))
        return collapsed(
            strDir + inFolder({ QString(), QStringLiteral(".."), QStringLiteral("Service"), QString() }) + strLibrary);

    const QString strVersion = LumHostSettings::readHostCoreVersion();
    // The root is what precedes "\apps\", or failing that "\channels\". The short circuit matters,
    // because a successful cut has already changed strDir. Only when neither is found does the
    // registered installation path replace it.
    if (!cutAtLast(&strDir, inFolder({ QString(), QStringLiteral("apps"), QString() }))
        && !cutAtLast(&strDir, inFolder({ QString(), QStringLiteral("channels"), QString() })))
        strDir = QDir::toNativeSeparators(LumHostSettings::readHostInstallPath());
    if (strDir.isEmpty() || !QFileInfo(strDir).isDir())
        return QString();
    QString strCandidate = strDir
        + inFolder({ QString(), QStringLiteral("Core"), strVersion, QStringLiteral("Service"), QString() })
        + strLibrary;
    // The folder without a version is the last resort and is returned unchecked.
    if (!QFileInfo::exists(strCandidate))
        strCandidate = strDir + inFolder({ QString(), QStringLiteral("Core"), QStringLiteral("Service"), QString() })
            + strLibrary;
    return collapsed(strCandidate);
}

LumUserDataLogUtils::EventSink& LumUserDataLogUtils::eventSink()
{
    static EventSink s_sink;
    return s_sink;
}

void LumUserDataLogUtils::setEventSink(EventSink sink)
{
    eventSink() = std::move(sink);
}

namespace {

struct HeldEvents
{
    bool bHolding = false;
    // Never reset, so that repeated holds register the exit routine only once.
    bool bReleaseAtExit = false;
    QList<LumUserDataLogUtils::UsageEvent> events;
};

HeldEvents& heldEvents()
{
    static HeldEvents s_held;
    return s_held;
}

} // namespace

void LumUserDataLogUtils::holdEvents()
{
    HeldEvents& held = heldEvents();
    held.bHolding = true;
    if (!held.bReleaseAtExit) {
        held.bReleaseAtExit = true;
        qAddPostRoutine(&LumUserDataLogUtils::releaseEvents);
    }
}

void LumUserDataLogUtils::releaseEvents()
{
    HeldEvents& held = heldEvents();
    if (!held.bHolding)
        return;
    // Holding ends before the first post, so the exit routine finds nothing left to release.
    held.bHolding = false;
    const QList<UsageEvent> events = std::move(held.events);
    // A moved-from list is not promised to be empty, and the next hold starts with this one.
    held.events.clear();
    // Posted directly rather than through sendEvent(), because the sink has already seen these
    // events.
    for (const UsageEvent& usageEvent : events)
        postEvent(usageEvent);
}

void LumUserDataLogUtils::sendEvent(const UsageEvent& usageEvent)
{
    if (const EventSink& sink = eventSink())
        sink(usageEvent);
    HeldEvents& held = heldEvents();
    if (held.bHolding) {
        held.events.append(usageEvent);
        return;
    }
    postEvent(usageEvent);
}

void LumUserDataLogUtils::postEvent(const UsageEvent& usageEvent)
{
    const LumUserDataLogUtils& instance = getInstance();
    if (!instance.m_pQueue)
        return;
    const QString strUserName = usageEvent.userName.isEmpty() ? instance.m_strUserName : usageEvent.userName;
    const QString strPlatform = usageEvent.platform.isEmpty() ? QStringLiteral("Lum") : usageEvent.platform;
    const QString strModuleVersion
        = usageEvent.moduleVersion.isEmpty() ? instance.m_strModuleVersion : usageEvent.moduleVersion;
    const QString strVersionRecord
        = QStringLiteral("版本号=%1,App=%2, 模块号=%3")
              .arg(instance.m_strHostVersion, QFileInfo(instance.m_strApplication).fileName(), strModuleVersion);
    // The library's order differs from UsageEvent's: user and platform come first. The last text
    // joins kind and edition, so "手动操作;" with tag 2 becomes "手动操作;;正式版".
    instance.m_pQueue->post({ strUserName, strPlatform, usageEvent.event, usageEvent.detail1, usageEvent.detail2,
        strVersionRecord, usageEvent.kind + instance.m_strEditionSuffix });
}

bool LumUserDataLogUtils::waitForWritten(std::chrono::milliseconds timeout)
{
    const LumUserDataLogUtils& instance = getInstance();
    return !instance.m_pQueue || instance.m_pQueue->waitForWritten(timeout);
}

void LumUserDataLogUtils::stopQueue()
{
    // The queue is stopped but not deleted: an event sent later still finds it and is dropped
    // there.
    if (LumTraceQueue* pQueue = getInstance().m_pQueue.get())
        pQueue->stop();
}

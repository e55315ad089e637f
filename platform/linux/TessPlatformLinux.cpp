/*
 * Provides platform services on Linux: top-most windows through X11, opening addresses with
 * xdg-open, a network check over the interface list, an allocator setting and library naming. The
 * functions do not depend on each other. Opening an address goes on after its call returns, with a
 * process object that deletes itself once the outcome is known.
 */
#include "TessPlatform.h"

#include "NetworkProbe.h"
#include "X11WindowState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QNetworkInterface>
#include <QProcess>
#include <QUrl>
#include <QWidget>

#include <malloc.h>

bool TessPlatform::setWindowTopMost(QWidget* pWindow, bool bTopMost)
{
    if (!pWindow || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    // The state belongs to the top-level window, and winId() creates the native window if there is
    // none yet.
    QWidget* pTopLevel = pWindow->window();
    return X11WindowState::setAbove(static_cast<unsigned long>(pTopLevel->winId()), bTopMost);
}

void TessPlatform::openUrlOnDesktop(const QUrl& url, std::function<void()> onFailure)
{
    // xdg-open may run as long as the browser it starts; its status is the
    // only word on whether anything could open the address (3: no handler).
    auto* pProcess = new QProcess(QCoreApplication::instance());
    pProcess->setStandardOutputFile(QProcess::nullDevice());
    pProcess->setStandardErrorFile(QProcess::nullDevice());
    auto report = [pProcess, onFailure](bool bOpened) {
        // Disconnecting first keeps a second signal from reporting again; deleteLater() is needed
        // because this runs inside a signal of the process itself.
        pProcess->disconnect();
        pProcess->deleteLater();
        if (!bOpened && onFailure)
            onFailure();
    };
    QObject::connect(pProcess, &QProcess::errorOccurred, pProcess, [report](QProcess::ProcessError error) {
        // Other errors are left to finished(), which also follows a crash.
        if (error == QProcess::FailedToStart)
            report(false);
    });
    QObject::connect(pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), pProcess,
        [report](
            int nExitCode, QProcess::ExitStatus status) { report(status == QProcess::NormalExit && nExitCode == 0); });
    // At exit the opener is let go of quietly; the browser it started is its child and stays.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, pProcess, [pProcess]() {
        // Without this, the kill below would count as a failure and call onFailure during
        // shutdown.
        pProcess->disconnect();
        pProcess->kill();
        pProcess->waitForFinished(1000);
    });
    pProcess->start(QStringLiteral("xdg-open"), { QString::fromLatin1(url.toEncoded()) });
}

bool TessPlatform::probeNetworkAlive()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        // Loopback is up even on a machine without a network, so it does not count.
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

void TessPlatform::shareOneAllocatorArena()
{
    // glibc otherwise creates further arenas as threads allocate, so this belongs before the
    // threads start.
    mallopt(M_ARENA_MAX, 1);
}

QString TessPlatform::sharedLibraryFileName(const QString& strBaseName)
{
    return QStringLiteral("lib") + strBaseName + QStringLiteral(".so");
}

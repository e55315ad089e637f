#include "TessPlatform.h"

#include "NetworkProbe.h"
#include "X11WindowState.h"

#include <QGuiApplication>
#include <QNetworkInterface>
#include <QProcess>
#include <QWidget>

bool TessPlatform::setWindowTopMost(QWidget* pWindow, bool bTopMost)
{
    if (!pWindow || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    QWidget* pTopLevel = pWindow->window();
    return X11WindowState::setAbove(static_cast<unsigned long>(pTopLevel->winId()), bTopMost);
}

bool TessPlatform::openUrlInFallbackBrowser(const QString& strUrl)
{
    return QProcess::startDetached(QStringLiteral("x-www-browser"), { strUrl });
}

bool TessPlatform::probeNetworkAlive()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& networkInterface : interfaces) {
        const QNetworkInterface::InterfaceFlags flags = networkInterface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning)
            && !flags.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

QString TessPlatform::sharedLibraryFileName(const QString& strBaseName)
{
    return QStringLiteral("lib") + strBaseName + QStringLiteral(".so");
}

#include "TessPlatform.h"

#include "X11WindowState.h"

#include <QGuiApplication>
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

QString TessPlatform::sharedLibraryFileName(const QString& strBaseName)
{
    return QStringLiteral("lib") + strBaseName + QStringLiteral(".so");
}

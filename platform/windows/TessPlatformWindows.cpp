/*
 * Provides platform services on Windows through Win32 and Qt: top-most windows, opening addresses,
 * a network check and library naming. The functions keep no state and do not depend on each other.
 */
#include "TessPlatform.h"

#include "NetworkProbe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <string>

#include <windows.h>

// shellapi.h needs the types of windows.h.
#include <sensapi.h>
#include <shellapi.h>

bool TessPlatform::setWindowTopMost(QWidget* pWindow, bool bTopMost)
{
    if (!pWindow)
        return false;
    HWND hWnd = reinterpret_cast<HWND>(pWindow->window()->winId());
    // The two flags make Windows ignore the zero position and size, so only the stacking order
    // changes.
    return SetWindowPos(hWnd, bTopMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE) != 0;
}

namespace {

bool openInInternetExplorer(const QString& strUrl)
{
    const std::wstring strParameters = strUrl.toStdWString();
    HINSTANCE hResult = ShellExecuteW(nullptr, L"OPEN", L"IEXPLORE.EXE", strParameters.c_str(), nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success.
    return reinterpret_cast<INT_PTR>(hResult) > 32;
}

} // namespace

void TessPlatform::openUrlOnDesktop(const QUrl& url, std::function<void()> onFailure)
{
    if (QDesktopServices::openUrl(url) || openInInternetExplorer(QString::fromLatin1(url.toEncoded())))
        return;
    // The callback runs from the event loop, not inside this call, so the caller can finish its
    // own work first.
    if (onFailure)
        QTimer::singleShot(0, QCoreApplication::instance(), onFailure);
}

bool TessPlatform::probeNetworkAlive()
{
    DWORD dwFlags = 0;
    return IsNetworkAlive(&dwFlags) != FALSE;
}

// Nothing to set: the arena limit belongs to glibc's malloc.
void TessPlatform::shareOneAllocatorArena() { }

QString TessPlatform::sharedLibraryFileName(const QString& strBaseName)
{
    return strBaseName + QStringLiteral(".dll");
}

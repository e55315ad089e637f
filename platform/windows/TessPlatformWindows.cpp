#include "TessPlatform.h"

#include <QWidget>

#include <windows.h>

bool TessPlatform::setWindowTopMost(QWidget* pWindow, bool bTopMost)
{
    if (!pWindow)
        return false;
    HWND hWnd = reinterpret_cast<HWND>(pWindow->window()->winId());
    return SetWindowPos(hWnd, bTopMost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE) != 0;
}

QString TessPlatform::sharedLibraryFileName(const QString& strBaseName)
{
    return strBaseName + QStringLiteral(".dll");
}

#include "ProgramDesktop.h"

#include <QGuiApplication>

void ProgramDesktop::apply()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSALY_DESKTOP_FILE_NAME));
    QGuiApplication::setWindowIcon(icon());
}

QIcon ProgramDesktop::icon()
{
    QIcon icon;
    for (int nSize : { 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/Image/Image/tessaly-%1.png").arg(nSize), QSize(nSize, nSize));
    return icon;
}

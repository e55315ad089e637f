/*
 * Gives the running application its desktop file name and its window icon.
 */
#include "ProgramDesktop.h"

#include "ZLazyIconEngine.h"

#include <QGuiApplication>

void ProgramDesktop::apply()
{
    QGuiApplication::setDesktopFileName(QStringLiteral(TESSALY_DESKTOP_FILE_NAME));
    QGuiApplication::setWindowIcon(icon());
}

QIcon ProgramDesktop::icon()
{
    // Read when the platform first draws it, not at start.
    QVector<QPair<QString, QSize>> files;
    // The size is used for both the name and the QSize: 48 gives "tessaly-48.png" with 48 x 48.
    for (int nSize : { 48, 64, 128, 256 })
        files.append({ QStringLiteral(":/Image/Image/tessaly-%1.png").arg(nSize), QSize(nSize, nSize) });
    return ZLazyIconEngine::icon(files);
}

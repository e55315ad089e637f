#include "TessPixmap.h"

#include <QFile>
#include <QGuiApplication>

QString TessPixmap::doubleDensityPath(const QString& strPath)
{
    const int nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    const int nDot = strPath.lastIndexOf(QLatin1Char('.'));
    const int nEnd = nDot > nSlash ? nDot : strPath.size();
    return strPath.left(nEnd) + QStringLiteral("@2x") + strPath.mid(nEnd);
}

QPixmap TessPixmap::load(const QString& strPath)
{
    return load(strPath, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QPixmap TessPixmap::load(const QString& strPath, qreal dDevicePixelRatio)
{
    QPixmap pixmap;
    if (strPath.isEmpty())
        return pixmap;
    if (dDevicePixelRatio > 1) {
        const QString strDouble = doubleDensityPath(strPath);
        if (QFile::exists(strDouble) && pixmap.load(strDouble))
            return pixmap;
    }
    pixmap.load(strPath);
    return pixmap;
}

QSize TessPixmap::logicalSize(const QPixmap& pixmap)
{
    const qreal dRatio = pixmap.devicePixelRatio();
    return QSize(qRound(pixmap.width() / dRatio), qRound(pixmap.height() / dRatio));
}

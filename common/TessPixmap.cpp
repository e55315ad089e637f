#include "TessPixmap.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

namespace {

// The part of the file strPath within devicePart (its own pixels), marked
// with the file's pixel ratio.
QPixmap readPart(const QString& strPath, const QRect& devicePart, qreal dRatio)
{
    // Keyed as Qt keys a loaded file: a file rewritten since is read afresh.
    const QFileInfo info(strPath);
    const QString strKey = QStringLiteral("TessPixmap part %1 %2 %3 %4,%5 %6x%7")
                               .arg(info.absoluteFilePath())
                               .arg(info.lastModified().toMSecsSinceEpoch())
                               .arg(info.size())
                               .arg(devicePart.x())
                               .arg(devicePart.y())
                               .arg(devicePart.width())
                               .arg(devicePart.height());
    QPixmap part;
    if (QPixmapCache::find(strKey, &part))
        return part;
    QImageReader reader(strPath);
    reader.setClipRect(devicePart);
    QImage image = reader.read();
    if (image.isNull())
        return part;
    image.setDevicePixelRatio(dRatio);
    part = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(strKey, part);
    return part;
}

} // namespace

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

QPixmap TessPixmap::loadPart(const QString& strPath, const QRect& logicalPart)
{
    return loadPart(strPath, logicalPart, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QPixmap TessPixmap::loadPart(const QString& strPath, const QRect& logicalPart, qreal dDevicePixelRatio)
{
    if (strPath.isEmpty())
        return QPixmap();
    if (dDevicePixelRatio > 1) {
        const QString strDouble = doubleDensityPath(strPath);
        if (QFile::exists(strDouble)) {
            const QPixmap part = readPart(strDouble, QRect(logicalPart.topLeft() * 2, logicalPart.size() * 2), 2.0);
            if (!part.isNull())
                return part;
        }
    }
    return readPart(strPath, logicalPart, 1.0);
}

QSize TessPixmap::logicalSize(const QPixmap& pixmap)
{
    const qreal dRatio = pixmap.devicePixelRatio();
    return QSize(qRound(pixmap.width() / dRatio), qRound(pixmap.height() / dRatio));
}

#include "TessPixmap.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

namespace {

bool isPng(const QString& strPath)
{
    return strPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
}

// A reader of the built-in PNG handler alone. A reader left to detect the
// format asks every image plug-in first, which loads them all (and their
// libraries) with the first picture; every picture here is a PNG.
void openPng(QImageReader& reader, const QString& strPath)
{
    reader.setFileName(strPath);
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

// As QPixmap::load does it: read once and kept in QPixmapCache, under the
// file's path, time and size.
bool loadPng(QPixmap& pixmap, const QString& strPath)
{
    const QFileInfo info(strPath);
    if (!info.exists())
        return false;
    const QString strKey = QStringLiteral("tess_png:%1:%2:%3")
                               .arg(info.absoluteFilePath())
                               .arg(info.lastModified().toMSecsSinceEpoch())
                               .arg(info.size());
    if (QPixmapCache::find(strKey, &pixmap))
        return true;
    QImageReader reader;
    openPng(reader, strPath);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(strKey, pixmap);
    return !pixmap.isNull();
}

bool loadPicture(QPixmap& pixmap, const QString& strPath)
{
    return isPng(strPath) ? loadPng(pixmap, strPath) : pixmap.load(strPath);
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
        if (QFile::exists(strDouble) && loadPicture(pixmap, strDouble))
            return pixmap;
    }
    loadPicture(pixmap, strPath);
    return pixmap;
}

QSize TessPixmap::pictureSize(const QString& strPath)
{
    QImageReader reader;
    if (isPng(strPath))
        openPng(reader, strPath);
    else
        reader.setFileName(strPath);
    return reader.size();
}

QSize TessPixmap::logicalSize(const QPixmap& pixmap)
{
    const qreal dRatio = pixmap.devicePixelRatio();
    return QSize(qRound(pixmap.width() / dRatio), qRound(pixmap.height() / dRatio));
}

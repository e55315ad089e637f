#include "TessPixmap.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPixmapCache>
#include <QThreadPool>

#include <future>
#include <memory>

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

// A reader of strPath: the built-in PNG handler alone for a PNG, detection otherwise.
void openPicture(QImageReader& reader, const QString& strPath)
{
    if (isPng(strPath))
        openPng(reader, strPath);
    else
        reader.setFileName(strPath);
}

QImage readPng(const QString& strPath)
{
    QImageReader reader;
    openPng(reader, strPath);
    return reader.read();
}

// Pictures being read ahead on the thread pool, by file path.
QMutex g_aheadMutex;
QHash<QString, std::shared_future<QImage>> g_readAhead;

// The picture read ahead for strPath, waited for; a null future when none was.
std::shared_future<QImage> takeReadAhead(const QString& strPath)
{
    QMutexLocker lock(&g_aheadMutex);
    return g_readAhead.take(strPath);
}

// A compiled-in picture never changes; a file is known by its time and size too.
QString cacheKey(const QString& strPath)
{
    if (strPath.startsWith(QLatin1Char(':')))
        return QStringLiteral("tess_png:") + strPath;
    const QFileInfo info(strPath);
    return QStringLiteral("tess_png:%1:%2:%3")
        .arg(info.absoluteFilePath())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size());
}

// Two threads of their own: the pictures of a window are few and small, and
// the global pool would start a thread for each.
QThreadPool* readAheadPool()
{
    static QThreadPool* const s_pPool = [] {
        auto* pPool = new QThreadPool(QCoreApplication::instance());
        pPool->setMaxThreadCount(2);
        return pPool;
    }();
    return s_pPool;
}

// The file load() reads for strPath at dDevicePixelRatio: the "@2x" twin when
// the ratio is above 1 and the twin exists.
QString chosenFile(const QString& strPath, qreal dDevicePixelRatio)
{
    if (dDevicePixelRatio > 1) {
        const QString strDouble = TessPixmap::doubleDensityPath(strPath);
        if (QFile::exists(strDouble))
            return strDouble;
    }
    return strPath;
}

// As QPixmap::load does it: read once and kept in QPixmapCache, under the
// file's path, time and size.
bool loadPng(QPixmap& pixmap, const QString& strPath)
{
    if (!QFile::exists(strPath))
        return false;
    const QString strKey = cacheKey(strPath);
    if (QPixmapCache::find(strKey, &pixmap))
        return true;
    const std::shared_future<QImage> ahead = takeReadAhead(strPath);
    const QImage image = ahead.valid() ? ahead.get() : readPng(strPath);
    if (image.isNull())
        return false;
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(strKey, pixmap);
    return !pixmap.isNull();
}

// The part of the file strPath within devicePart (its own pixels), marked
// with the file's pixel ratio; parts are cached as whole pictures are.
QPixmap readPart(const QString& strPath, const QRect& devicePart, qreal dRatio)
{
    if (!QFile::exists(strPath))
        return QPixmap();
    const QString strKey = QStringLiteral("%1 part %2,%3 %4x%5")
                               .arg(cacheKey(strPath))
                               .arg(devicePart.x())
                               .arg(devicePart.y())
                               .arg(devicePart.width())
                               .arg(devicePart.height());
    QPixmap part;
    if (QPixmapCache::find(strKey, &part))
        return part;
    QImage image;
    const std::shared_future<QImage> ahead = takeReadAhead(strPath);
    if (ahead.valid()) {
        image = ahead.get().copy(devicePart);
    } else {
        QImageReader reader;
        openPicture(reader, strPath);
        reader.setClipRect(devicePart);
        image = reader.read();
    }
    if (image.isNull())
        return part;
    image.setDevicePixelRatio(dRatio);
    part = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(strKey, part);
    return part;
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
    const QString strFile = chosenFile(strPath, dDevicePixelRatio);
    if (strFile != strPath && loadPicture(pixmap, strFile))
        return pixmap;
    loadPicture(pixmap, strPath);
    return pixmap;
}

void TessPixmap::readAhead(const QString& strPath)
{
    const QString strFile = chosenFile(strPath, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
    QPixmap cached;
    if (!QCoreApplication::instance() || !isPng(strFile) || !QFile::exists(strFile)
        || QPixmapCache::find(cacheKey(strFile), &cached))
        return;
    QMutexLocker lock(&g_aheadMutex);
    if (g_readAhead.contains(strFile))
        return;
    auto pPromise = std::make_shared<std::promise<QImage>>();
    g_readAhead.insert(strFile, pPromise->get_future().share());
    readAheadPool()->start([pPromise, strFile] { pPromise->set_value(readPng(strFile)); });
}

QPixmap TessPixmap::loadPart(const QString& strPath, const QRect& logicalPart)
{
    return loadPart(strPath, logicalPart, qGuiApp ? qGuiApp->devicePixelRatio() : 1.0);
}

QPixmap TessPixmap::loadPart(const QString& strPath, const QRect& logicalPart, qreal dDevicePixelRatio)
{
    if (strPath.isEmpty())
        return QPixmap();
    const QString strFile = chosenFile(strPath, dDevicePixelRatio);
    if (strFile != strPath) {
        const QPixmap part = readPart(strFile, QRect(logicalPart.topLeft() * 2, logicalPart.size() * 2), 2.0);
        if (!part.isNull())
            return part;
    }
    return readPart(strPath, logicalPart, 1.0);
}

QSize TessPixmap::pictureSize(const QString& strPath)
{
    QImageReader reader;
    openPicture(reader, strPath);
    return reader.size();
}

QSize TessPixmap::logicalSize(const QPixmap& pixmap)
{
    const qreal dRatio = pixmap.devicePixelRatio();
    return QSize(qRound(pixmap.width() / dRatio), qRound(pixmap.height() / dRatio));
}

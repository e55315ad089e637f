#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// Pictures for screens of any pixel density. Qt takes a picture's "@2x" twin
// by itself only for QIcon; a QPixmap made from "a.png" stays at one device
// pixel per pixel and is stretched, blurred, on a scaled screen.
namespace TessPixmap {

// "dir/a@2x.png" for "dir/a.png" (before the last suffix of the file name).
QString doubleDensityPath(const QString& strPath);

// The picture strPath, or its "@2x" twin when the application's device pixel
// ratio is above 1 and the twin exists (QImageReader gives it ratio 2 from its
// name). A null pixmap when neither can be read.
QPixmap load(const QString& strPath);
QPixmap load(const QString& strPath, qreal dDevicePixelRatio);

// The part of that picture (the same file load takes) that covers logicalPart,
// given in the picture's logical pixels, as a pixmap of its own: only the part
// is kept in memory. Parts are shared through the pixmap cache, as loaded
// pictures are. A null pixmap when neither file can be read.
QPixmap loadPart(const QString& strPath, const QRect& logicalPart);
QPixmap loadPart(const QString& strPath, const QRect& logicalPart, qreal dDevicePixelRatio);

// Starts reading the picture load(strPath) will give on the thread pool, so
// that the next load() or loadPart() of it finds it read (or waits for it)
// instead of reading it then. Only the reading moves: the pixmap is still
// made, and cached, by them.
void readAhead(const QString& strPath);

// The size of the picture file strPath as its header states it (invalid when
// it cannot be read).
QSize pictureSize(const QString& strPath);

// The size the picture covers in logical (device-independent) pixels.
QSize logicalSize(const QPixmap& pixmap);

} // namespace TessPixmap

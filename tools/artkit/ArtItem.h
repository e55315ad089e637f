#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QImage;
class QPainter;

// One picture drawn at build time: a file name relative to the output folder,
// its pixel size and the code that draws it onto a transparent canvas.
struct ArtItem
{
    QString strFile;
    QSize size;
    std::function<void(QPainter&)> draw;
};

// Every drawing source of a generator registers its pictures here at static
// initialisation.
QList<ArtItem>& artItems();

struct ArtRegistrar
{
    ArtRegistrar(const QString& strFile, const QSize& size, std::function<void(QPainter&)> draw)
    {
        artItems().append({ strFile, size, std::move(draw) });
    }
};

namespace ArtKit {

// Draws every registered picture into the folder given as the one argument: a
// PNG file, each also at twice its size under its "@2x" name ("a.png",
// "a@2x.png") for high-density screens, or an SVG file where the name ends in
// ".svg". With a non-empty strQrcPrefix it also writes "art.qrc" there, listing
// every PNG picture under that resource prefix.
int run(int argc, char* argv[], const QString& strQrcPrefix = QString());

// Draws the registered picture strFile onto a transparent canvas of its size
// times nScale, the drawing scaled alike; false when no picture has that name.
// run() writes each picture through it.
bool render(const QString& strFile, QImage& image, int nScale = 1);

} // namespace ArtKit

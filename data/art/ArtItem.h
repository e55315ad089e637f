#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// One picture the catalogue ships: a file under the program directory, its
// pixel size and the code that draws it onto a transparent canvas.
struct ArtItem {
    QString strFile;
    QSize size;
    std::function<void(QPainter&)> draw;
};

// Every drawing source registers its pictures here at static initialisation.
QList<ArtItem>& artItems();

struct ArtRegistrar {
    ArtRegistrar(const QString& strFile, const QSize& size, std::function<void(QPainter&)> draw)
    {
        artItems().append({ strFile, size, std::move(draw) });
    }
};

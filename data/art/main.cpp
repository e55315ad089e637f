// Draws every picture of the catalogue into the program directory:
//   tessaly-sectionart PROGRAM_DIR
#include "ArtItem.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

QList<ArtItem>& artItems()
{
    static QList<ArtItem> s_items;
    return s_items;
}

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaly-sectionart PROGRAM_DIR\n");
        return 2;
    }
    const QDir programDir(QString::fromLocal8Bit(argv[1]));
    for (const ArtItem& item : artItems()) {
        QImage image(item.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            item.draw(painter);
        }
        const QString strPath = programDir.filePath(item.strFile);
        QDir().mkpath(QFileInfo(strPath).absolutePath());
        if (!image.save(strPath, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(strPath));
            return 1;
        }
    }
    return 0;
}

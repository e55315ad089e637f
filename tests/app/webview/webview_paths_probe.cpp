// Makes a web panel, as the program does, then asks Qt for every image format,
// which loads every image-format plug-in on the library paths; prints the paths.
#include "LumWebViewWrapper.h"

#include <QApplication>
#include <QImageReader>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const LumWebViewWrapper wrapper;
    QImageReader::supportedImageFormats();
    for (const QString& strPath : QCoreApplication::libraryPaths())
        std::printf("%s\n", qPrintable(strPath));
    return 0;
}

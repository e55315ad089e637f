/*
 * Turns the registered drawing functions into picture files, in the order they were registered.
 * run() sends names ending in ".svg" to writeSvg() and draws the others twice through render(), at
 * single and double scale, while collecting the resource list. The first file that can't be
 * written ends the run with code 1, and files already written stay. A wrong argument count gives
 * 2.
 */
#include "ArtItem.h"

#include "TessPixmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool writeSvg(const ArtItem& item, const QString& strPath)
{
    QSvgGenerator generator;
    generator.setFileName(strPath);
    generator.setSize(item.size);
    generator.setViewBox(QRect(QPoint(0, 0), item.size));
    generator.setTitle(QFileInfo(strPath).completeBaseName());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    item.draw(painter);
    // The SVG is completed when the painter ends, so the size is checked only after that.
    return painter.end() && QFileInfo(strPath).size() > 0;
}

} // namespace

QList<ArtItem>& artItems()
{
    // Registrars in other source files run during static initialisation in no fixed order; a local
    // static makes sure the list exists for the first of them.
    static QList<ArtItem> s_items;
    return s_items;
}

bool ArtKit::render(const QString& strFile, QImage& image, int nScale)
{
    for (const ArtItem& item : artItems()) {
        // The first match wins, so names must be unique among the registered pictures.
        if (item.strFile != strFile)
            continue;
        image = QImage(item.size * nScale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Drawing code works in item.size units at either scale: at nScale 2, a 16 × 16 item fills
        // a 32 × 32 image.
        painter.scale(nScale, nScale);
        item.draw(painter);
        return true;
    }
    return false;
}

int ArtKit::run(int argc, char* argv[], const QString& strQrcPrefix)
{
    // The platform plugin is chosen when QGuiApplication is constructed, so the default must be
    // set before that. A value from the caller's environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const QDir outputDir(QString::fromLocal8Bit(argv[1]));
    QString strQrc = QStringLiteral("<RCC>\n  <qresource prefix=\"%1\">\n").arg(strQrcPrefix);
    for (const ArtItem& item : artItems()) {
        const QString strPath = outputDir.filePath(item.strFile);
        // Item names may contain subfolders, which have to exist before a file can be saved there.
        QDir().mkpath(QFileInfo(strPath).absolutePath());
        if (item.strFile.endsWith(QLatin1String(".svg"))) {
            // Vector pictures are for the desktop, not for the program's resources.
            if (!writeSvg(item, strPath)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(strPath));
                return 1;
            }
            continue;
        }
        for (int nScale : { 1, 2 }) {
            const QString strFile = nScale == 1 ? item.strFile : TessPixmap::doubleDensityPath(item.strFile);
            QImage image;
            // The lookup uses the plain name for both scales, since the "@2x" name is not
            // registered.
            render(item.strFile, image, nScale);
            if (!image.save(outputDir.filePath(strFile), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(outputDir.filePath(strFile)));
                return 1;
            }
            strQrc += QStringLiteral("    <file>%1</file>\n").arg(strFile.toHtmlEscaped());
        }
    }
    strQrc += QStringLiteral("  </qresource>\n</RCC>\n");
    if (!strQrcPrefix.isEmpty()) {
        // QSaveFile replaces the target only on commit(), so a failed write leaves an earlier
        // art.qrc as it was.
        QSaveFile qrc(outputDir.filePath(QStringLiteral("art.qrc")));
        if (!qrc.open(QIODevice::WriteOnly) || qrc.write(strQrc.toUtf8()) < 0 || !qrc.commit()) {
            std::fprintf(stderr, "cannot write art.qrc\n");
            return 1;
        }
    }
    return 0;
}

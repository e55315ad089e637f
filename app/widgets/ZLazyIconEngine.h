#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QVector>

// An icon over picture files that reads them only when a pixmap is first
// asked for: a window icon the platform never draws, the icon of a menu entry
// that is never opened. Until then it answers its sizes from the sizes given
// with the files. Drawn, it looks as a QIcon made from the same files.
class ZLazyIconEngine final : public QIconEngine
{
public:
    // A QIcon over the files, each given with its size.
    static QIcon icon(const QVector<QPair<QString, QSize>>& files);

    void addFile(const QString& strFileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    void virtual_hook(int nId, void* pData) override;

private:
    struct File
    {
        QString strName;
        QSize size;
        QIcon::Mode mode;
        QIcon::State state;
    };

    // The icon made from the files, read on first use.
    const QIcon& loaded();

    QVector<File> m_files;
    QVector<QPair<QPixmap, QPair<QIcon::Mode, QIcon::State>>> m_pixmaps;
    QIcon m_loaded;
    bool m_bLoaded = false;
};

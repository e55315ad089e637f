/*
 * Records picture files and pixmaps as they are added and builds an ordinary QIcon from them only
 * when one is needed. Requests for a pixmap, a painting or an actual size go through loaded(),
 * which builds the inner icon once and again after an addition. The null query is answered from
 * the records alone, the list of sizes only when each entry is a file with a valid size.
 */
#include "ZLazyIconEngine.h"

#include <QPainter>

QIcon ZLazyIconEngine::icon(const QVector<QPair<QString, QSize>>& files)
{
    auto* pEngine = new ZLazyIconEngine;
    for (const auto& file : files)
        pEngine->addFile(file.first, file.second, QIcon::Normal, QIcon::Off);
    return QIcon(pEngine); // takes the engine
}

void ZLazyIconEngine::addFile(const QString& strFileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    m_files.append({ strFileName, size, mode, state });
    // An inner icon built earlier lacks this file, so the next request has to build it anew.
    m_bLoaded = false;
}

void ZLazyIconEngine::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    m_pixmaps.append({ pixmap, { mode, state } });
    m_bLoaded = false;
}

const QIcon& ZLazyIconEngine::loaded()
{
    if (!m_bLoaded) {
        // Starts from an empty icon, because the loops add all records again and would otherwise
        // double the earlier ones.
        m_loaded = QIcon();
        for (const File& file : qAsConst(m_files))
            m_loaded.addFile(file.strName, file.size, file.mode, file.state);
        for (const auto& pixmap : qAsConst(m_pixmaps))
            m_loaded.addPixmap(pixmap.first, pixmap.second.first, pixmap.second.second);
        m_bLoaded = true;
    }
    return m_loaded;
}

QPixmap ZLazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().pixmap(size, mode, state);
}

void ZLazyIconEngine::paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    loaded().paint(pPainter, rect, Qt::AlignCenter, mode, state);
}

QSize ZLazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return loaded().actualSize(size, mode, state);
}

QString ZLazyIconEngine::key() const
{
    return QStringLiteral("ZLazyIconEngine");
}

QIconEngine* ZLazyIconEngine::clone() const
{
    // The copy takes the records together with the inner icon and its flag, so a clone of a loaded
    // engine need not build it again.
    return new ZLazyIconEngine(*this);
}

void ZLazyIconEngine::virtual_hook(int nId, void* pData)
{
    switch (nId) {
    case QIconEngine::AvailableSizesHook: {
        auto* pArgument = static_cast<QIconEngine::AvailableSizesArgument*>(pData);
        pArgument->sizes.clear();
        // A single pixmap, or a single file without a valid size, is enough to need the inner
        // icon.
        bool bAllSized = m_pixmaps.isEmpty();
        for (const File& file : qAsConst(m_files))
            bAllSized = bAllSized && file.size.isValid();
        if (!bAllSized) {
            pArgument->sizes = loaded().availableSizes(pArgument->mode, pArgument->state);
            return;
        }
        for (const File& file : qAsConst(m_files)) {
            // Two files of the same size, mode and state give one entry.
            if (file.mode == pArgument->mode && file.state == pArgument->state && !pArgument->sizes.contains(file.size))
                pArgument->sizes.append(file.size);
        }
        return;
    }
    case QIconEngine::IsNullHook:
        *static_cast<bool*>(pData) = m_files.isEmpty() && m_pixmaps.isEmpty();
        return;
    default:
        QIconEngine::virtual_hook(nId, pData);
    }
}

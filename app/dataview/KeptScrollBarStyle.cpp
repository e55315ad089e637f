/*
 * Paints a scroll bar once into an image and copies that image while the bar's state stays the
 * same. Each draw first sends the cases a plain copy can't reproduce to the base style, then turns
 * the option and the pixel ratio into a key for m_pictures. A miss renders through the base style
 * and stores the result. Drawing is const, so the cache it fills is mutable; beyond its limit the
 * least recently used pictures are dropped.
 */
#include "KeptScrollBarStyle.h"

#include "ProxyStyleCopy.h"

#include <QDataStream>
#include <QPainter>
#include <QStyleOption>

namespace {

// Bars kept: both of every table's, in every state they show in.
const int kKeptBars = 64;

// Everything of the option the style's drawing of a bar reads.
QByteArray stateKey(const QStyleOptionSlider& option, qreal dPixelRatio)
{
    // Only the rectangle's size goes in, not its position, so a bar that has moved finds its
    // picture again.
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << option.rect.size() << quint32(option.state) << qint32(option.direction) << option.palette.cacheKey()
           << qint32(option.orientation) << option.minimum << option.maximum << option.sliderPosition
           << option.sliderValue << option.singleStep << option.pageStep << option.upsideDown
           << quint32(option.subControls) << quint32(option.activeSubControls) << dPixelRatio;
    return key;
}

} // namespace

KeptScrollBarStyle* KeptScrollBarStyle::create(QObject* pParent)
{
    return proxyOverStyleCopy<KeptScrollBarStyle>(pParent, [](QStyle* pBase) { return new KeptScrollBarStyle(pBase); });
}

KeptScrollBarStyle::KeptScrollBarStyle(QStyle* pBase)
    : QProxyStyle(pBase)
    , m_pictures(kKeptBars)
{
}

KeptScrollBarStyle::~KeptScrollBarStyle() = default;

void KeptScrollBarStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    const auto* pBar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !pBar || pBar->rect.isEmpty()
        || painter->worldTransform().type() > QTransform::TxTranslate || painter->opacity() != 1.0
        || painter->compositionMode() != QPainter::CompositionMode_SourceOver
        || proxy()->styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal dPixelRatio = painter->device()->devicePixelRatioF();
    const QByteArray key = stateKey(*pBar, dPixelRatio);
    const QImage* pPicture = m_pictures.object(key);
    if (!pPicture) {
        // Sized in device pixels: a bar of 12 by 300 at ratio 1.5 needs 18 by 450.
        auto* pImage = new QImage(pBar->rect.size() * dPixelRatio, QImage::Format_ARGB32_Premultiplied);
        pImage->setDevicePixelRatio(dPixelRatio);
        pImage->fill(Qt::transparent);
        QStyleOptionSlider placed = *pBar;
        // The picture holds the bar at its own origin; the final drawImage puts it in place.
        placed.rect.moveTopLeft(QPoint(0, 0));
        {
            // The inner scope ends this painter before the image is stored and drawn.
            QPainter picturePainter(pImage);
            picturePainter.setFont(painter->font());
            picturePainter.setPen(painter->pen());
            picturePainter.setBrush(painter->brush());
            QProxyStyle::drawComplexControl(control, &placed, &picturePainter, widget);
        }
        // The cache owns the image from here. Its default cost of 1 fits the limit, so pPicture
        // stays valid for the draw below.
        m_pictures.insert(key, pImage);
        pPicture = pImage;
    }
    painter->drawImage(pBar->rect.topLeft(), *pPicture);
}

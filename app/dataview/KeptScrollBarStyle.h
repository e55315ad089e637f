#pragma once

#include <QCache>
#include <QImage>
#include <QProxyStyle>

// The application's style, but a scroll bar drawn from a picture kept for its
// exact state (size, range, position, steps, active parts, palette): the style
// draws its groove and handle with gradients and its arrows afresh on every
// paint, and a table shows the same few bars again at every load. What it draws
// covers the bar whole, so the kept picture gives the same pixels; a painter
// that is more than moved draws through the style.
class KeptScrollBarStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Null when the application's style cannot be made again by its name (the
    // bars then keep the application's style).
    static KeptScrollBarStyle* create(QObject* pParent);
    ~KeptScrollBarStyle() override;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

private:
    explicit KeptScrollBarStyle(QStyle* pBase);

    mutable QCache<QByteArray, QImage> m_pictures;
};

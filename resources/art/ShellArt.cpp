// Pictures of the main window's own parts: the status bar's ground and arrows,
// and the tab that opens the side window.
#include "ArtItem.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kStatusGlyph(0x63, 0x66, 0x66);

// A crisp 5-column triangle on the pixel grid, centred in the 13 x 14 picture.
void drawStatusArrow(QPainter& painter, bool bPointsRight)
{
    for (int c = 0; c < 5; ++c) {
        const int x = bPointsRight ? 4 + c : 8 - c;
        painter.fillRect(QRect(x, 3 + c, 1, 9 - 2 * c), kStatusGlyph);
    }
}

// A highlight row under the central area's edge, then a soft fall to the bottom.
void drawStatusBackground(QPainter& painter, const QSize& size)
{
    QLinearGradient gradient(0, 1, 0, size.height());
    gradient.setColorAt(0.0, QColor(0xf7, 0xf9, 0xfb));
    gradient.setColorAt(1.0, QColor(0xe6, 0xeb, 0xf1));
    painter.fillRect(QRect(QPoint(0, 0), size), gradient);
    painter.fillRect(QRect(0, 0, size.width(), 1), QColor(0xd3, 0xdc, 0xe5));
    painter.fillRect(QRect(0, 1, size.width(), 1), QColor(Qt::white));
}

// The tab at the main window's right edge: square on the left, where it
// touches the window, rounded on the right, with a chevron and "了解Velora"
// written downwards.
void drawSideTab(QPainter& painter, const QSize& size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF body(0, 0.5, size.width() - 8.5, size.height() - 1);
    QPainterPath path;
    path.moveTo(body.topLeft());
    path.lineTo(body.right() - 6, body.top());
    path.quadTo(body.topRight(), QPointF(body.right(), body.top() + 6));
    path.lineTo(body.right(), body.bottom() - 6);
    path.quadTo(body.bottomRight(), QPointF(body.right() - 6, body.bottom()));
    path.lineTo(body.bottomLeft());
    path.closeSubpath();
    QLinearGradient gradient(0, 0, body.width(), 0);
    gradient.setColorAt(0.0, QColor(0x2f, 0x78, 0xc8));
    gradient.setColorAt(1.0, QColor(0x4a, 0x94, 0xe3));
    painter.setPen(QPen(QColor(0x25, 0x62, 0xa6), 1));
    painter.setBrush(gradient);
    painter.drawPath(path);

    const qreal centre = body.center().x();
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({ QPointF(centre - 2.5, 9), QPointF(centre + 1.5, 13), QPointF(centre - 2.5, 17) }));

    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 22, body.width(), 16), Qt::AlignCenter, QStringLiteral("了"));
    painter.drawText(QRectF(0, 38, body.width(), 16), Qt::AlignCenter, QStringLiteral("解"));
    painter.save();
    painter.translate(centre, 57);
    painter.rotate(90);
    font.setPixelSize(12);
    painter.setFont(font);
    painter.drawText(QRectF(0, -8, 54, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Velora"));
    painter.restore();
}

const ArtRegistrar arrowRight(QStringLiteral("Image/了解Velora-右.png"), QSize(13, 14),
    [](QPainter& painter) { drawStatusArrow(painter, true); });
const ArtRegistrar arrowLeft(QStringLiteral("Image/了解Velora-左.png"), QSize(13, 14),
    [](QPainter& painter) { drawStatusArrow(painter, false); });
const ArtRegistrar statusBackground(QStringLiteral("Image/底部条-背景.png"), QSize(1, 28),
    [](QPainter& painter) { drawStatusBackground(painter, QSize(1, 28)); });
const ArtRegistrar sideTab(
    QStringLiteral("Image/28.png"), QSize(42, 120), [](QPainter& painter) { drawSideTab(painter, QSize(42, 120)); });

} // namespace

// Pictures of the operate panel: its background, the row tabs, the page-turn
// chevrons and the sub-menu's shadow.
#include "ArtItem.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The panel's ground below its top shade; the scroller masks use the same colour.
const QColor kPanelGround(0xe3, 0xec, 0xf3);

void drawPanelBackground(QPainter& painter)
{
    // Shade only above the rows (they start at y 10), so the masks match the ground.
    QLinearGradient gradient(0, 0, 0, 10);
    gradient.setColorAt(0.0, QColor(0xf1, 0xf5, 0xf9));
    gradient.setColorAt(1.0, kPanelGround);
    painter.fillRect(QRect(0, 0, 1, 10), gradient);
    painter.fillRect(QRect(0, 10, 1, 123), kPanelGround);
}

// A 30 x 48 tab with the row's name written top to bottom.
void drawRowTab(QPainter& painter, const QString& strName, const QColor& top, const QColor& bottom)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 48);
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(4, 1, 22, 46), 3, 3);
    painter.fillPath(tab, gradient);

    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(4, 6, 22, 18), Qt::AlignCenter, strName.left(1));
    painter.drawText(QRect(4, 24, 22, 18), Qt::AlignCenter, strName.mid(1, 1));
}

// Page-turn strips: two frames, the chevron on a clear ground, then on a light
// blue-grey ground.
void drawChevronStrip(QPainter& painter, int nFrameWidth, bool bPointsRight)
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (int nFrame = 0; nFrame < 2; ++nFrame) {
        painter.save();
        painter.translate(nFrame * nFrameWidth, 0);
        if (nFrame == 1)
            painter.fillRect(QRect(0, 0, nFrameWidth, 48), QColor(0xc9, 0xd7, 0xe4));
        const QColor colour = nFrame == 1 ? QColor(0x2f, 0x5f, 0x8f) : QColor(0x6f, 0x86, 0x9e);
        painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal centre = nFrameWidth / 2.0;
        const qreal dx = bPointsRight ? 2.0 : -2.0;
        QPainterPath chevron;
        chevron.moveTo(centre - dx, 19);
        chevron.lineTo(centre + dx, 24);
        chevron.lineTo(centre - dx, 29);
        painter.drawPath(chevron);
        painter.restore();
    }
}

const ArtRegistrar panelBackground(
    QStringLiteral("Image/截面操作区-背景.png"), QSize(1, 133), drawPanelBackground);

const ArtRegistrar weldedTab(QStringLiteral("Image/焊接.png"), QSize(30, 48), [](QPainter& painter) {
    drawRowTab(painter, QStringLiteral("焊接"), QColor(0x5d, 0xa3, 0xe8), QColor(0x3b, 0x7f, 0xc9));
});

const ArtRegistrar profileTab(QStringLiteral("Image/型材.png"), QSize(30, 48), [](QPainter& painter) {
    drawRowTab(painter, QStringLiteral("型材"), QColor(0x5c, 0xb8, 0xa6), QColor(0x3a, 0x93, 0x82));
});

const ArtRegistrar previousPage(QStringLiteral("Image/操作区-收起三角默认.png"), QSize(22, 48),
    [](QPainter& painter) { drawChevronStrip(painter, 11, false); });

const ArtRegistrar nextPage(QStringLiteral("Image/操作区-展开三角默认.png"), QSize(32, 48),
    [](QPainter& painter) { drawChevronStrip(painter, 16, true); });

const ArtRegistrar subMenuShadow(QStringLiteral("Image/二级-3像素投影.png"), QSize(1, 3), [](QPainter& painter) {
    painter.fillRect(QRect(0, 0, 1, 1), QColor(0x5a, 0x6e, 0x85, 46));
    painter.fillRect(QRect(0, 1, 1, 1), QColor(0x5a, 0x6e, 0x85, 22));
    painter.fillRect(QRect(0, 2, 1, 1), QColor(0x5a, 0x6e, 0x85, 8));
});

} // namespace

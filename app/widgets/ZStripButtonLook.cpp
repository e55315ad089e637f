/*
 * Draws a button from a strip of equal frames and keeps the press and hover flags that choose the
 * frame. setImage works out the frame size and forgets the frames read before. For painting, the
 * flags become a state, the state a frame index, and frame() reads that frame once and keeps it.
 * Without a strip a fill colour is used, or failing that a gray outline.
 */
#include "ZStripButtonLook.h"

#include "TessPixmap.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>

void ZStripButtonLook::setImage(QPushButton* pButton, const QString& strPath, int nStateCount)
{
    // The kept frames have to go with the old path, or frame() would go on returning pictures of
    // the previous strip.
    m_frames = {};
    m_framesRead = {};
    m_strStripPath = strPath;
    if (strPath.isEmpty()) {
        m_nFrameCount = 0;
        return;
    }
    m_nFrameCount = nStateCount == 0 ? 4 : nStateCount;
    // Frame sizes are logical pixels, whatever the density of the strip: the
    // plain picture's, read from its header. Without one the strip is read now.
    QSize stripSize = TessPixmap::pictureSize(strPath);
    if (!stripSize.isValid())
        stripSize = TessPixmap::logicalSize(TessPixmap::load(strPath));
    // Integer division: a strip 103 pixels wide with 4 frames gives 25 pixels a frame, and the
    // last 3 pixels are not drawn.
    m_nFrameWidth = stripSize.width() / m_nFrameCount;
    m_nFrameHeight = stripSize.height();
    pButton->setFixedSize(m_nFrameWidth, m_nFrameHeight);
}

const QPixmap& ZStripButtonLook::frame(int nFrame) const
{
    // The flag, not the pixmap, tells whether the frame was read, so even an empty result is kept
    // and not asked for at each paint.
    if (!m_framesRead[nFrame]) {
        // A single frame is the whole picture, whatever its size.
        m_frames[nFrame] = m_nFrameCount == 1
            ? TessPixmap::load(m_strStripPath)
            : TessPixmap::loadPart(m_strStripPath, QRect(nFrame * m_nFrameWidth, 0, m_nFrameWidth, m_nFrameHeight));
        m_framesRead[nFrame] = true;
    }
    return m_frames[nFrame];
}

void ZStripButtonLook::readAhead() const
{
    const bool bFrameRead = std::find(m_framesRead.cbegin(), m_framesRead.cend(), true) != m_framesRead.cend();
    if (!bFrameRead && !m_strStripPath.isEmpty())
        TessPixmap::readAhead(m_strStripPath);
}

ZStripButtonLook::State ZStripButtonLook::state(const QPushButton* pButton, bool bSelected) const
{
    if (!pButton->isEnabled())
        return Disabled;
    if (m_bPressed)
        return Pressed;
    if (m_bHovered)
        return Hover;
    return bSelected ? Pressed : Normal;
}

int ZStripButtonLook::frameForState(State state, int nFrameCount)
{
    // With 2 frames, Pressed (2) falls back to frame 1 and Disabled (3) to frame 0. With 1 frame,
    // Hover gives index 1, which frame() fills with the whole picture.
    if (state < nFrameCount)
        return state;
    if (state == Hover || state == Pressed)
        return 1;
    return 0;
}

void ZStripButtonLook::enter(QPushButton* pButton)
{
    m_bHovered = true;
    // A disabled button records the hover but keeps its cursor and is not repainted.
    if (pButton->isEnabled()) {
        if (m_bHandCursor)
            pButton->setCursor(m_hoverCursor);
        pButton->update();
    }
}

void ZStripButtonLook::leave(QPushButton* pButton)
{
    m_bHovered = false;
    pButton->setCursor(Qt::ArrowCursor);
    pButton->update();
}

void ZStripButtonLook::setHovered(QPushButton* pButton, bool bHovered)
{
    m_bHovered = bHovered;
    pButton->update();
}

bool ZStripButtonLook::paintBody(QPushButton* pButton, State state) const
{
    // This painter ends when the function returns, so that the ordinary push-button painting can
    // then open its own on the same widget.
    QPainter painter(pButton);
    if (m_nFrameCount > 0) {
        const QPixmap& picture = frame(frameForState(state, m_nFrameCount));
        pButton->setAutoFillBackground(false);
        if (m_nFrameCount == 1)
            painter.drawPixmap(pButton->rect(), picture);
        else
            painter.drawPixmap(QRectF(pButton->rect()), picture, QRectF(picture.rect()));
        return true;
    }
    const QColor background = m_bPressed ? m_pressedBackground : m_bHovered ? m_hoverBackground : m_normalBackground;
    if (background.isValid()) {
        painter.fillRect(pButton->rect(), background);
        return true;
    }
    painter.setPen(QPen(Qt::gray, 1));
    painter.drawRect(0, 0, pButton->width() - 1, pButton->height() - 1);
    return false;
}

void ZStripButtonLook::paintText(QPushButton* pButton) const
{
    if (pButton->text().isEmpty())
        return;
    QPainter painter(pButton);
    painter.setFont(pButton->font());
    painter.setPen(pButton->isEnabled() && m_textColor.isValid() ? m_textColor : QColor(Qt::gray));
    painter.drawText(pButton->rect(), Qt::AlignCenter, pButton->text());
}

#pragma once

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QString>

#include <array>

class QPushButton;

// The look of the image-strip buttons (ZStripButtonBase): the strip of up to
// four frames side by side (normal, hover, pressed, disabled), the press and
// hover bookkeeping and the painting.
class ZStripButtonLook
{
public:
    enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    // Takes the strip and fixes pButton to one frame's size; a count of 0
    // means 4 frames. An empty path drops the picture. Only the picture's size
    // is read here; the picture itself when the button is first painted.
    void setImage(QPushButton* pButton, const QString& strPath, int nStateCount);

    // The state of the look: disabled, else pressed, else hovered, else
    // pressed when bSelected, else normal.
    State state(const QPushButton* pButton, bool bSelected = false) const;

    // The frame of an nFrameCount strip drawn for a state: the state itself
    // when the strip has it, else the hover frame for hover and pressed, else
    // the normal frame.
    static int frameForState(State state, int nFrameCount);

    void enter(QPushButton* pButton);
    void leave(QPushButton* pButton);
    void setPressed(bool bPressed) { m_bPressed = bPressed; }
    void setHovered(QPushButton* pButton, bool bHovered);

    // Paints the picture frame (or the fill colour) for state. Returns false
    // when there is neither: the gray outline is drawn and the caller must let
    // the ordinary push-button painting follow, then call paintText.
    bool paintBody(QPushButton* pButton, State state) const;
    void paintText(QPushButton* pButton) const;
    // The button is about to be shown: its strip, not read yet, is read on
    // the thread pool until it is first painted.
    void readAhead() const;

    bool isPressed() const { return m_bPressed; }
    bool isHovered() const { return m_bHovered; }
    int frameWidth() const { return m_nFrameWidth; }
    int frameHeight() const { return m_nFrameHeight; }
    int frameCount() const { return m_nFrameCount; }
    void setTextColor(const QColor& color) { m_textColor = color; }
    QColor textColor() const { return m_textColor; }

private:
    // The frame nFrame of the strip (or of its "@2x" twin), read on first use:
    // only the frames a button shows are kept.
    const QPixmap& frame(int nFrame) const;

    bool m_bPressed = false;
    bool m_bHovered = false;
    bool m_bHandCursor = true;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int m_nFrameCount = 0;
    QString m_strStripPath;
    mutable std::array<QPixmap, 4> m_frames;
    mutable std::array<bool, 4> m_framesRead {};
    QCursor m_hoverCursor { Qt::PointingHandCursor };
    QColor m_textColor { Qt::black };
    QColor m_hoverBackground;
    QColor m_normalBackground;
    QColor m_pressedBackground;
};

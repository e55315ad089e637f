#pragma once

#include "ZStripButtonLook.h"

#include <QKeyEvent>
#include <QPushButton>

// The push-button part that ZCustomButton and VelSMCustomButton share: flat,
// no auto-default, the strip look, press and hover bookkeeping (the hover
// look ends when the button is hidden), the swallowed space key and the
// painting. Derived declares signalEnter()/signalLeave() and
// selectedLook() (whether the idle look is the pressed frame).
template <class Derived> class ZStripButtonBase : public QPushButton
{
public:
    explicit ZStripButtonBase(QWidget* parent)
        : QPushButton(parent)
    {
        setFlat(true);
        setAutoDefault(false);
    }

    void setImage(const QString& strPath, int nStateCount) { m_look.setImage(this, strPath, nStateCount); }
    int frameCount() const { return m_look.frameCount(); }
    bool isHovered() const { return m_look.isHovered(); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_look.setPressed(true);
        QPushButton::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        m_look.setPressed(false);
        QPushButton::mouseReleaseEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // The keyboard never clicks these buttons.
        if (event->key() == Qt::Key_Space)
            return;
        QPushButton::keyPressEvent(event);
    }

    void enterEvent(QEvent* event) override
    {
        m_look.enter(this);
        QPushButton::enterEvent(event);
        emit static_cast<Derived*>(this)->signalEnter();
    }

    void leaveEvent(QEvent* event) override
    {
        m_look.leave(this);
        QPushButton::leaveEvent(event);
        emit static_cast<Derived*>(this)->signalLeave();
    }

    void showEvent(QShowEvent* event) override
    {
        m_look.readAhead();
        QPushButton::showEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        // Hidden under the mouse (a close button that hides its window), the
        // button gets no leave event and would show its hover frame again
        // when it is shown next.
        if (m_look.isHovered())
            m_look.leave(this);
        QPushButton::hideEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        const bool bSelected = static_cast<const Derived*>(this)->selectedLook();
        if (!m_look.paintBody(this, m_look.state(this, bSelected)))
            QPushButton::paintEvent(event);
        m_look.paintText(this);
    }

    ZStripButtonLook m_look;
};

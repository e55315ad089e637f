/*
 * Lays out a title bar with a close button and paints its background. The button's click only
 * leaves as signalClickClose, so hiding the window is up to the receiver.
 */
#include "VelRightWindowTitle.h"
#include "ZColumnPainter.h"

#include "ZCustomButton.h"

#include <QHBoxLayout>
#include <QPainter>

VelRightWindowTitle::VelRightWindowTitle(QWidget* parent)
    : ZTitleBarDrag(parent)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 4, 0);
    pLayout->setSpacing(0);

    m_pCloseButton = new ZCustomButton(this);
    m_pCloseButton->setFocusPolicy(Qt::NoFocus);
    m_pCloseButton->setImage(QStringLiteral(":/Image/Image/关闭.png"), 2);
    setCloseButton(m_pCloseButton);

    pLayout->addStretch();
    pLayout->addWidget(m_pCloseButton);

    connect(m_pCloseButton, &ZCustomButton::clicked, this, &VelRightWindowTitle::signalClickClose);
}

// The parent is the side window and its parent the main window; the result is null when either is
// absent.
QWidget* VelRightWindowTitle::draggedWindow() const
{
    return parentWidget() ? parentWidget()->parentWidget() : nullptr;
}

void VelRightWindowTitle::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, since a widget can have
        // only one active painter at a time.
        QPainter painter(this);
        ZColumnPainter::drawTitleGround(painter, width(), height());
    }
    ZTitleBarDrag::paintEvent(event);
}

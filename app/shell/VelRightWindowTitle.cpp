#include "VelRightWindowTitle.h"
#include "ZColumnPainter.h"

#include "ZCustomButton.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

VelRightWindowTitle::VelRightWindowTitle(QWidget* parent)
    : QFrame(parent)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 4, 0);
    pLayout->setSpacing(0);

    m_pCloseButton = new ZCustomButton(this);
    m_pCloseButton->setFocusPolicy(Qt::NoFocus);
    m_pCloseButton->setImage(QStringLiteral(":/Image/Image/关闭.png"), 2);

    pLayout->addStretch();
    pLayout->addWidget(m_pCloseButton);

    connect(m_pCloseButton, &ZCustomButton::clicked, this, &VelRightWindowTitle::signalClickClose);
}

QWidget* VelRightWindowTitle::draggedWindow() const
{
    return parentWidget() ? parentWidget()->parentWidget() : nullptr;
}

void VelRightWindowTitle::mousePressEvent(QMouseEvent* event)
{
    if (m_drag.press(this, event, m_pCloseButton->width()))
        QFrame::mousePressEvent(event);
}

void VelRightWindowTitle::mouseMoveEvent(QMouseEvent* event)
{
    m_drag.move(draggedWindow(), event);
    QFrame::mouseMoveEvent(event);
}

void VelRightWindowTitle::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release(this);
    QFrame::mouseReleaseEvent(event);
}

void VelRightWindowTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_drag.end();
    QFrame::mouseDoubleClickEvent(event);
    emit signalDblClick();
}

void VelRightWindowTitle::enterEvent(QEvent* event)
{
    setCursor(Qt::OpenHandCursor);
    QFrame::enterEvent(event);
}

void VelRightWindowTitle::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QFrame::leaveEvent(event);
}

void VelRightWindowTitle::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        ZColumnPainter::drawTitleGround(painter, width(), height());
    }
    QFrame::paintEvent(event);
}

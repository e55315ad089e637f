#include "VelRightWebWindow.h"

#include "VelRightWindowTitle.h"

#include <QVBoxLayout>

VelRightWebWindow::VelRightWebWindow(QWidget* parent)
    : QWidget(parent)
    , m_pWebViewWrapper(new QWidget(this))
    , m_pTitle(new VelRightWindowTitle(this))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    m_pTitle->setFixedHeight(32);
    m_pWebViewWrapper->setFixedHeight(525);
    pLayout->addWidget(m_pTitle);
    pLayout->addWidget(m_pWebViewWrapper);
    pLayout->addStretch();

    connect(m_pTitle, &VelRightWindowTitle::signalClickClose, this, &VelRightWebWindow::sigClose);
}

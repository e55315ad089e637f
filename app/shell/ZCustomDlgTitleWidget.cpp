#include "ZCustomDlgTitleWidget.h"

#include <QHBoxLayout>
#include <QLabel>

ZCustomDlgTitleWidget::ZCustomDlgTitleWidget(QWidget* parent)
    : QFrame(parent)
    , m_pTitleLabel(new QLabel(this))
    , m_pSloganLabel(new QLabel(this))
{
    setFixedHeight(30);
    setAutoFillBackground(true);
    m_pTitleLabel->setStyleSheet(QStringLiteral("color: #6588A3; background: transparent"));
    m_pTitleLabel->setFont(QFont(QStringLiteral("微软雅黑"), 10, 75));
    m_pSloganLabel->setStyleSheet(QStringLiteral("color: #ADB4B7; background: transparent"));
    m_pSloganLabel->setFont(QFont(QStringLiteral("微软雅黑"), 9, 50));
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(9, 0, 3, 0);
    pLayout->addWidget(m_pTitleLabel);
    pLayout->addWidget(m_pSloganLabel);
    pLayout->addStretch();
}

void ZCustomDlgTitleWidget::setTitle(const QString& strTitle)
{
    m_pTitleLabel->setText(strTitle);
}

void ZCustomDlgTitleWidget::setSlogan(const QString& strSlogan)
{
    m_pSloganLabel->setText(strSlogan);
}

/*
 * Builds the bottom strip in the constructor; after that, the code here changes only the arrow
 * picture and repaints the background. Clicks on the text entry and on the arrow meet in one slot,
 * which sends a single signal, and the receiver decides what happens to the side window. The strip
 * keeps no open or closed state, so the arrow follows that window only when setShowWindowImage is
 * called.
 */
#include "VelSMStatusWidget.h"
#include "ZColumnPainter.h"

#include "LumHostSettings.h"
#include "TessPixmap.h"
#include "ZClickLabel.h"
#include "ZTextColor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

VelSMStatusWidget::VelSMStatusWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 4, 0);

    const QFont font(QStringLiteral("微软雅黑"), 9, 50);

    m_pCreditLabel = new QLabel(QStringLiteral("Corvane钢结构和工作台联合出品"), this);
    ZTextColor::set(m_pCreditLabel, QColor(0x63, 0x66, 0x66));
    m_pCreditLabel->setFont(font);

    m_pSeparatorLabel = new QLabel(QStringLiteral("|"), this);
    ZTextColor::set(m_pSeparatorLabel, QColor(0xA9, 0xB4, 0xB9));

    m_pVersionLabel = new QLabel(versionText(QCoreApplication::applicationFilePath()), this);
    ZTextColor::set(m_pVersionLabel, QColor(0x63, 0x66, 0x66));
    m_pVersionLabel->setFont(font);

    m_pWindowLabel = new ZClickLabel(this);
    m_pWindowLabel->setText(QStringLiteral("了解Velora"));
    m_pWindowLabel->setFont(font);
    m_pWindowLabel->setTextColor(QColor(QStringLiteral("#636666")));
    m_pWindowLabel->setHoverTextColor(QColor(QStringLiteral("#005db3")));

    m_pArrowLabel = new ZClickLabel(this);
    // This must come after m_pArrowLabel is created, because setShowWindowImage writes to that
    // label.
    setShowWindowImage(QStringLiteral(":/Image/Image/了解Velora-右.png"));

    pLayout->addSpacing(15);
    pLayout->addWidget(m_pCreditLabel);
    pLayout->addWidget(m_pSeparatorLabel);
    pLayout->addWidget(m_pVersionLabel);
    // The stretch takes up the spare width, which holds the credit and version at the left and the
    // clickable pair at the right.
    pLayout->addStretch();
    pLayout->addWidget(m_pWindowLabel);
    pLayout->addWidget(m_pArrowLabel);

    connect(m_pWindowLabel, &ZClickLabel::clicked, this, &VelSMStatusWidget::slotShowWindowClicked);
    connect(m_pArrowLabel, &ZClickLabel::clicked, this, &VelSMStatusWidget::slotShowWindowClicked);
}

QString VelSMStatusWidget::versionText(const QString& strProgramFile)
{
    return QStringLiteral("版本号:") + LumHostSettings::readProductVersion(strProgramFile);
}

void VelSMStatusWidget::setShowWindowImage(const QString& strPath)
{
    // The path is stored whether or not the picture loads, so showWindowImage() returns the last
    // path asked for.
    m_strShowWindowImage = strPath;
    m_pArrowLabel->setPixmap(TessPixmap::load(strPath));
}

void VelSMStatusWidget::slotShowWindowClicked()
{
    emit sigShowWindowButtonClicked();
}

void VelSMStatusWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Child labels are painted after their parent, so they stay visible over this background.
    ZColumnPainter::drawColumns(painter, TessPixmap::load(QStringLiteral(":/Image/Image/底部条-背景.png")), width());
}

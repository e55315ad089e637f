/*
 * Builds one result row, whose name, unit and value are set from outside through the accessors.
 * The row's own behaviour is the copy button, which puts the shown value on the clipboard without
 * the blanks around it.
 */
#include "VelSMCalcResultItemWidget.h"

#include "VelCalcRowLook.h"
#include "VelSMNoRightClickLineEdit.h"
#include "ZCustomButton.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>

VelSMCalcResultItemWidget::VelSMCalcResultItemWidget(QWidget* parent)
    : QWidget(parent)
{
    QHBoxLayout* pLayout = VelCalcRowLook::rowLayout(this);
    m_pNameLabel = VelCalcRowLook::makeNameLabel(this);

    m_pValueEdit = new VelSMNoRightClickLineEdit(this);
    m_pValueEdit->setFixedSize(238, 28);
    m_pValueEdit->setStyleSheet(QStringLiteral("QLineEdit:!editable {background: white; border: 1px solid #8DBBDD;}"));
    VelCalcRowLook::setPanelFont(m_pValueEdit, 9);
    // The box cannot take the focus, so a click on a result leaves the keyboard where it was.
    m_pValueEdit->setFocusPolicy(Qt::NoFocus);
    m_pValueEdit->setReadOnly(true);

    m_pUnitLabel = new QLabel(this);
    // The units come as markup, such as "cm<sup>2</sup>".
    m_pUnitLabel->setTextFormat(Qt::RichText);
    VelCalcRowLook::styleRowLabel(m_pUnitLabel, 40);

    m_pCopyButton = new ZCustomButton(this);
    m_pCopyButton->setImage(QStringLiteral(":/Image/Image/复制.png"), 3);
    m_pCopyButton->setFixedSize(42, 28);
    m_pCopyButton->setToolTip(QStringLiteral("复制数据到剪切板"));
    m_pCopyButton->setStyleSheet(
        QStringLiteral("background-color:#94C5EB;color:#FFFFFF;border-style: outset;border-radius: 5px;"));

    // Up to the button the row takes 100 + 5 + 238 + 5 + 40 + 10 = 398 pixels, and with its 42 the
    // button ends at 440. VelSMCalcResultWidget aligns its properties button to that edge through
    // kCopyButtonsRight, so a changed width here has to be carried over there.
    pLayout->addWidget(m_pNameLabel);
    pLayout->addSpacing(5);
    pLayout->addWidget(m_pValueEdit);
    pLayout->addSpacing(5);
    pLayout->addWidget(m_pUnitLabel);
    pLayout->addSpacing(10);
    pLayout->addWidget(m_pCopyButton);
    pLayout->addStretch();

    connect(m_pCopyButton, &QPushButton::clicked, this, &VelSMCalcResultItemWidget::slotResultDataToClipboard);
}

void VelSMCalcResultItemWidget::slotResultDataToClipboard()
{
    // The calculator indents its values by two blanks, which do not belong in the copied text.
    QApplication::clipboard()->setText(m_pValueEdit->text().trimmed(), QClipboard::Clipboard);
}

/*
 * Lays out one property with its unit and copy button, and supplies the same data as plain text.
 * The symbol and unit are kept twice, as given for the table and decorated in the labels. The
 * value lives only in its box, where setValue indents it and value() strips it again for the
 * clipboard and the table.
 */
#include "VelSMCalcPropertyRow.h"

#include "VelCalcRowLook.h"
#include "VelSMNoRightClickLineEdit.h"
#include "ZCustomButton.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>

VelSMCalcPropertyRow::VelSMCalcPropertyRow(QWidget* parent)
    : QWidget(parent)
{
    // The parts before the button take 58 + 3 + 94 + 3 + 34 = 192 of the 218 pixels, which leaves
    // 26 for the button.
    setFixedSize(kWidth, kHeight);
    QHBoxLayout* pLayout = VelCalcRowLook::rowLayout(this);
    const QString strLabelStyle = QStringLiteral("color: #666666; background: transparent");

    m_pSymbolLabel = new QLabel(this);
    m_pSymbolLabel->setFixedSize(58, kHeight);
    m_pSymbolLabel->setStyleSheet(strLabelStyle);
    m_pSymbolLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VelCalcRowLook::setPanelFont(m_pSymbolLabel, 9);

    // The look of the result rows' boxes, one size smaller.
    m_pValueEdit = new VelSMNoRightClickLineEdit(this);
    m_pValueEdit->setFixedSize(94, 18);
    m_pValueEdit->setStyleSheet(QStringLiteral("QLineEdit:!editable {background: white; border: 1px solid #8DBBDD;}"));
    VelCalcRowLook::setPanelFont(m_pValueEdit, 9);
    // Clicking the value does not take the keyboard focus away from a box being typed into.
    m_pValueEdit->setFocusPolicy(Qt::NoFocus);
    m_pValueEdit->setReadOnly(true);

    m_pUnitLabel = new QLabel(this);
    m_pUnitLabel->setFixedSize(34, kHeight);
    // Set explicitly because unitRichText escapes its text: Qt's automatic detection could show an
    // escaped character literally in a unit without tags.
    m_pUnitLabel->setTextFormat(Qt::RichText);
    m_pUnitLabel->setStyleSheet(strLabelStyle);
    VelCalcRowLook::setPanelFont(m_pUnitLabel, 9);

    m_pCopyButton = new ZCustomButton(this);
    m_pCopyButton->setImage(QStringLiteral(":/Image/Image/复制小.png"), 3);
    m_pCopyButton->setToolTip(QStringLiteral("复制数据到剪切板"));

    pLayout->addWidget(m_pSymbolLabel);
    pLayout->addSpacing(3);
    pLayout->addWidget(m_pValueEdit);
    pLayout->addSpacing(3);
    pLayout->addWidget(m_pUnitLabel);
    pLayout->addWidget(m_pCopyButton);
    pLayout->addStretch();

    connect(m_pCopyButton, &QPushButton::clicked, this, &VelSMCalcPropertyRow::slotValueToClipboard);
}

void VelSMCalcPropertyRow::setTexts(const QString& strSymbol, const QString& strUnit)
{
    // The raw texts go into the copied table: "cm⁴" stays as it is there, while the label gets the
    // markup.
    m_strSymbol = strSymbol;
    m_strUnit = strUnit;
    m_pSymbolLabel->setText(strSymbol + QStringLiteral(" :"));
    m_pUnitLabel->setText(VelCalcRowLook::unitRichText(strUnit));
}

// An empty value gets no indent, so the box is really empty.
void VelSMCalcPropertyRow::setValue(const QString& strValue)
{
    // Indented as the result rows' values are.
    m_pValueEdit->setText(strValue.isEmpty() ? QString() : QStringLiteral("  ") + strValue);
}

QString VelSMCalcPropertyRow::value() const
{
    // Removes the indent that setValue added: "  12.5" gives "12.5".
    return m_pValueEdit->text().trimmed();
}

QString VelSMCalcPropertyRow::tableLine() const
{
    // An empty value still keeps its cell, so the unit stays in the third column.
    return QStringList { m_strSymbol, value(), m_strUnit }.join(QLatin1Char('\t'));
}

void VelSMCalcPropertyRow::slotValueToClipboard()
{
    QApplication::clipboard()->setText(value(), QClipboard::Clipboard);
}

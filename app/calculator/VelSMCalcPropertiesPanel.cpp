/*
 * Shows the section properties of one item in two columns, with the totals for a number of pieces
 * below them. setResultTexts builds the rows and decides whether the weight counts per metre or
 * per piece; showResult then fills the rows by key and keeps the weight and surface texts for the
 * totals. Every change of the length or count box recomputes the totals from those kept texts.
 * Since setResultTexts empties all figures, showResult has to come after it.
 */
#include "VelSMCalcPropertiesPanel.h"

#include "TessFigure.h"
#include "VelCalcRowLook.h"
#include "VelSMCalcPropertyRow.h"
#include "VelSMNoRightClickLineEdit.h"
#include "ZCustomButton.h"
#include "ZFullWidthValidator.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace {

const QString kLabelStyle = QStringLiteral("color: #666666; background: transparent");
const int kMargin = 6;
const int kColumnGap = 7;
const int kHeaderHeight = 24;
// The rows below the header: the totals follow the last property row.
const int kFirstRowY = kHeaderHeight + 2;
// Rows the note of an item without properties takes.
const int kNoteRows = 2;

// The label is placed by fixed coordinates, not by a layout, and belongs to the parent.
QLabel* makeLabel(const QString& strText, const QRect& geometry, QWidget* parent)
{
    auto* pLabel = new QLabel(strText, parent);
    pLabel->setGeometry(geometry);
    pLabel->setStyleSheet(kLabelStyle);
    VelCalcRowLook::setPanelFont(pLabel, 9);
    return pLabel;
}

// A small box for a number the user types: at most nDigits before the point
// and nDecimals after it; full-width digits count as digits.
QLineEdit* makeNumberEdit(const QRect& geometry, int nDigits, int nDecimals, QWidget* parent)
{
    // Starting from 1, the totals equal the unit figures until the user types something else.
    auto* pEdit = new QLineEdit(QStringLiteral("1"), parent);
    pEdit->setGeometry(geometry);
    pEdit->setStyleSheet(QStringLiteral("QLineEdit {background: white; border: 1px solid #8DBBDD;}"));
    VelCalcRowLook::setPanelFont(pEdit, 9);
    pEdit->setFocusPolicy(Qt::ClickFocus);
    // With 5 digits and 3 decimals the pattern is \d{0,5}(\.\d{0,3})?, and with 6 and 0 it is
    // \d{0,6}. The lower bound of zero lets the box be emptied while typing.
    QString strPattern = QStringLiteral("\\d{0,%1}").arg(nDigits);
    if (nDecimals > 0)
        strPattern += QStringLiteral("(\\.\\d{0,%1})?").arg(nDecimals);
    pEdit->setValidator(new ZFullWidthValidator(QRegularExpression(strPattern), pEdit));
    return pEdit;
}

// These keys get no property row: the first three have their own rows in the calculator, and
// "invalid" carries a message in a result object, not a figure.
bool isCalculatorRow(const QString& strKey)
{
    return strKey == QLatin1String("area") || strKey == QLatin1String("weightPerM")
        || strKey == QLatin1String("areaPerM") || strKey == QLatin1String("invalid");
}

} // namespace

VelSMCalcPropertiesPanel::VelSMCalcPropertiesPanel(QWidget* parent)
    : QFrame(parent)
{
    // The style sheet below selects by this name, which keeps the border and background off the
    // child widgets. The two must stay the same.
    setObjectName(QStringLiteral("VelSMCalcPropertiesPanel"));
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral(
        "#VelSMCalcPropertiesPanel {background: #F7FBFE; border: 1px solid #8DBBDD; border-radius: 4px;}"));

    QLabel* pTitle = makeLabel(QStringLiteral("截面特性"), QRect(kMargin + 4, 2, 60, 20), this);
    QFont titleFont = pTitle->font();
    titleFont.setBold(true);
    pTitle->setFont(titleFont);
    makeLabel(QStringLiteral("长度"), QRect(84, 2, 26, 20), this);
    m_pLengthEdit = makeNumberEdit(QRect(112, 3, 56, 18), 5, 3, this);
    m_pLengthEdit->setToolTip(QStringLiteral("每件长度(m)"));
    makeLabel(QStringLiteral("m"), QRect(171, 2, 14, 20), this);
    makeLabel(QStringLiteral("数量"), QRect(194, 2, 26, 20), this);
    m_pCountEdit = makeNumberEdit(QRect(222, 3, 56, 18), 6, 0, this);
    m_pCountEdit->setToolTip(QStringLiteral("件数"));

    m_pCopyAllButton = new ZCustomButton(this);
    m_pCopyAllButton->setImage(QStringLiteral(":/Image/Image/复制全部.png"), 4);
    // The position is taken from the button's width at this moment, so a later change of its size
    // would break the right alignment.
    m_pCopyAllButton->move(kWidth - kMargin - m_pCopyAllButton->width(), 2);
    m_pCopyAllButton->setToolTip(QStringLiteral("复制全部数据到剪切板(制表符分隔)"));

    m_pNote = makeLabel(QStringLiteral("球体没有截面特性；总重量、总表面积按个数计算"),
        QRect(kMargin, kFirstRowY, kWidth - 2 * kMargin, kNoteRows * VelSMCalcPropertyRow::kHeight), this);
    m_pNote->setAlignment(Qt::AlignCenter);
    m_pNote->hide();

    m_pTotalWeight = new VelSMCalcPropertyRow(this);
    m_pTotalWeight->setTexts(QStringLiteral("总重量"), QStringLiteral("Kg"));
    m_pTotalSurface = new VelSMCalcPropertyRow(this);
    m_pTotalSurface->setTexts(QStringLiteral("总表面积"), QStringLiteral("m²"));
    // Both total rows must exist by now, since placeRows moves them. Without property rows they
    // land at y = 26 + 2 * 20 + 1 = 67, under the space of the note.
    placeRows();

    // textChanged also fires when code sets the text, so the totals follow that as well as typing.
    connect(m_pLengthEdit, &QLineEdit::textChanged, this, &VelSMCalcPropertiesPanel::slotUpdateTotals);
    connect(m_pCountEdit, &QLineEdit::textChanged, this, &VelSMCalcPropertiesPanel::slotUpdateTotals);
    connect(m_pCopyAllButton, &QPushButton::clicked, this, &VelSMCalcPropertiesPanel::slotCopyAll);
}

// Replaces all property rows by those of the new item. The length, the count and the two total
// rows stay.
void VelSMCalcPropertiesPanel::setResultTexts(const QList<WeldResultText>& texts)
{
    // Deleting a row also takes it out of the panel's children; clearing the list then leaves no
    // dangling pointers for showResult or tableText.
    qDeleteAll(m_rows);
    m_rows.clear();
    m_bPerPiece = false;
    for (const WeldResultText& text : texts) {
        // This test stands before the skip because the weight itself gets no row here. "Kg" means
        // per piece, "Kg/m" per metre; an empty unit or a missing weight text counts as per metre.
        if (text.key == QLatin1String("weightPerM"))
            m_bPerPiece = !text.unit.isEmpty() && !text.unit.contains(QLatin1String("/m"));
        if (isCalculatorRow(text.key))
            continue;
        auto* pRow = new VelSMCalcPropertyRow(this);
        // The object name holds the result key, by which showResult finds the row's figure.
        pRow->setObjectName(text.key);
        pRow->setTexts(text.label.isEmpty() ? text.key : text.label, text.unit);
        // A child created after its parent is already on screen stays hidden until it is shown.
        pRow->show();
        m_rows.append(pRow);
    }
    // The disabled box keeps its text, so the length applies again with the next item weighed per
    // metre.
    m_pLengthEdit->setEnabled(!m_bPerPiece);
    const QString strTotalsTip = m_bPerPiece ? QStringLiteral("单个重量、单个表面积乘数量")
                                             : QStringLiteral("单位重量、每米表面积乘长度和数量");
    m_pTotalWeight->valueEdit()->setToolTip(strTotalsTip);
    m_pTotalSurface->valueEdit()->setToolTip(strTotalsTip);
    m_pNote->setVisible(m_rows.isEmpty());
    placeRows();
    // Figures of the former item must not stay under the new texts; this also recomputes the
    // totals for the new m_bPerPiece.
    clearFigures();
}

// Rows fill from left to right, two per line, so index 3 goes to x = 6 + 225 = 231 and y = 26 + 20
// = 46. The totals follow the last line: five properties take (5 + 1) / 2 = 3 lines, which puts
// them at y = 26 + 60 + 1 = 87. Up to 14 properties fit the fixed height: the totals then start at
// 167 and end at 187 of 189.
void VelSMCalcPropertiesPanel::placeRows()
{
    const int nStep = VelSMCalcPropertyRow::kWidth + kColumnGap;
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows[i]->move(kMargin + (i % 2) * nStep, kFirstRowY + (i / 2) * VelSMCalcPropertyRow::kHeight);
    const int nTotalsRow = m_rows.isEmpty() ? kNoteRows : (m_rows.size() + 1) / 2;
    // The extra pixel makes room for the separator that paintEvent draws just above the totals.
    const int y = kFirstRowY + nTotalsRow * VelSMCalcPropertyRow::kHeight + 1;
    m_pTotalWeight->move(kMargin, y);
    m_pTotalSurface->move(kMargin + nStep, y);
    // The separator moves with the totals, so the panel has to be repainted.
    update();
}

// Figures are expected as JSON strings: toString() gives an empty text for a missing key or a
// number, and that empties the row.
void VelSMCalcPropertiesPanel::showResult(const QJsonObject& result)
{
    for (VelSMCalcPropertyRow* pRow : qAsConst(m_rows))
        pRow->setValue(result.value(pRow->objectName()).toString());
    // These have to be stored before slotUpdateTotals, which reads them.
    m_strWeight = result.value(QStringLiteral("weightPerM")).toString();
    m_strSurface = result.value(QStringLiteral("areaPerM")).toString();
    slotUpdateTotals();
}

void VelSMCalcPropertiesPanel::clearFigures()
{
    showResult(QJsonObject());
}

void VelSMCalcPropertiesPanel::slotUpdateTotals()
{
    // The totals are the shown figures times the pieces, as a hand check
    // would multiply them.
    bool bLength = false;
    bool bCount = false;
    // Per piece the length is not read, so bLength stays false and the factor is 1; bPieces allows
    // for that.
    const double dLength = m_bPerPiece ? 1 : m_pLengthEdit->text().toDouble(&bLength);
    const double dCount = m_pCountEdit->text().toDouble(&bCount);
    const bool bPieces = (m_bPerPiece || bLength) && bCount;
    // A weight of "7.85" with length 2 and count 3 passes 47.1 on to be formatted. An empty
    // figure, or a length or count that is no number, leaves the total empty instead of showing 0.
    auto total = [&](const QString& strFigure) {
        return bPieces && !strFigure.isEmpty() ? TessFigure::productText(strFigure.toDouble() * dLength * dCount)
                                               : QString();
    };
    m_pTotalWeight->setValue(total(m_strWeight));
    m_pTotalSurface->setValue(total(m_strSurface));
}

QString VelSMCalcPropertiesPanel::tableText() const
{
    QStringList lines;
    for (const VelSMCalcPropertyRow* pRow : m_rows)
        lines.append(pRow->tableLine());
    // Per piece the length plays no part in the totals, so its line is left out.
    if (!m_bPerPiece)
        lines.append(
            QStringList { QStringLiteral("长度"), m_pLengthEdit->text(), QStringLiteral("m") }.join(QLatin1Char('\t')));
    // The empty third cell keeps two tabs in the line, as in all the others.
    lines.append(QStringList { QStringLiteral("数量"), m_pCountEdit->text(), QString() }.join(QLatin1Char('\t')));
    lines.append(m_pTotalWeight->tableLine());
    lines.append(m_pTotalSurface->tableLine());
    return lines.join(QLatin1Char('\n'));
}

void VelSMCalcPropertiesPanel::slotCopyAll()
{
    QApplication::clipboard()->setText(tableText(), QClipboard::Clipboard);
}

void VelSMCalcPropertiesPanel::paintEvent(QPaintEvent* event)
{
    // The base class paints the frame first, so that the lines end up on top of it.
    QFrame::paintEvent(event);
    // The header and the totals set off as the calculator sets off its rows.
    QPainter painter(this);
    painter.setPen(QPen(VelCalcRowLook::separatorColor(), 1));
    painter.drawLine(kMargin, kHeaderHeight, kWidth - kMargin, kHeaderHeight);
    // Taken from the row's actual position, so the line follows whatever placeRows decided.
    const int y = m_pTotalWeight->y() - 1;
    painter.drawLine(kMargin, y, kWidth - kMargin, y);
}

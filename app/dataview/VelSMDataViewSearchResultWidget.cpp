#include "VelSMDataViewSearchResultWidget.h"

#include "ZClickLabel.h"

#include <QPainter>

namespace {
const int kRowHeight = 18;
}

VelSMDataViewSearchResultWidget::VelSMDataViewSearchResultWidget(QWidget* parent)
    : QLabel(parent)
{
    setStyleSheet(QStringLiteral("background-color:white"));
}

void VelSMDataViewSearchResultWidget::setResultItems(const QStringList& items)
{
    // The rows are made once and refilled on every keystroke. They also outlive a
    // click on one of them, which rebuilds the list while that row still handles
    // its mouse release.
    const int nShown = qMin(m_nMaxRows, int(items.size()));
    for (int j = nShown; j < m_nShownRows; ++j)
        m_rows.at(j)->hide();
    while (m_rows.size() < nShown)
        m_rows.append(makeRow(m_rows.size()));
    for (int j = 0; j < nShown; ++j) {
        ZClickLabel* pRow = m_rows.at(j);
        pRow->setText(items.at(j));
        // As a new row: neither marked nor hovered until the mouse enters it.
        if (!pRow->styleSheet().isEmpty())
            pRow->setStyleSheet(QString());
        pRow->show();
    }
    m_nShownRows = nShown;
    if (nShown > 0)
        setFixedHeight(1 + nShown * kRowHeight + 2);
}

ZClickLabel* VelSMDataViewSearchResultWidget::makeRow(int nRow)
{
    auto* pRow = new ZClickLabel(this);
    // Rows never take the focus from the search box.
    pRow->setFocusPolicy(Qt::NoFocus);
    pRow->setFixedSize(455, kRowHeight);
    pRow->setFont(QFont(QStringLiteral("微软雅黑"), 9, QFont::Normal));
    pRow->setHoverBackgroundColor(QColor(QStringLiteral("#e6edf2")));
    pRow->move(2, 1 + nRow * kRowHeight);
    connect(pRow, &ZClickLabel::clicked, this, &VelSMDataViewSearchResultWidget::onItemClicked);
    return pRow;
}

bool VelSMDataViewSearchResultWidget::isRowValid(int nRow) const
{
    return nRow >= 0 && nRow < m_nShownRows;
}

bool VelSMDataViewSearchResultWidget::isCurrentRowValid() const
{
    return isRowValid(m_nCurrentRow);
}

QString VelSMDataViewSearchResultWidget::currentRowText() const
{
    return isCurrentRowValid() ? m_rows.at(m_nCurrentRow)->text() : QString();
}

void VelSMDataViewSearchResultWidget::slotDirectionKeyPressed(int nDrection)
{
    if (isHidden())
        return;
    if (isCurrentRowValid())
        m_rows.at(m_nCurrentRow)->setStyleSheet(QStringLiteral("ZClickLabel {background-color: white}"));
    const int n = m_nCurrentRow + nDrection;
    if (isRowValid(n)) {
        // The table's selection colour: the hover colour is too faint to mark a row.
        m_rows.at(n)->setStyleSheet(QStringLiteral("ZClickLabel {background-color: #c4d7ff}"));
        m_nCurrentRow = n;
    }
}

void VelSMDataViewSearchResultWidget::onItemClicked()
{
    auto* pRow = qobject_cast<ZClickLabel*>(sender());
    if (!pRow)
        return;
    hide();
    emit sigItemClicked(pRow->text());
}

void VelSMDataViewSearchResultWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setPen(QPen(QColor(QStringLiteral("#000000")), 1));
        // No top edge: the list hangs open under the search box.
        painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        painter.drawLine(0, 0, 0, height() - 1);
    }
    QLabel::paintEvent(event);
}

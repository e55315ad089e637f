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
    // A click on a row rebuilds the list while that row is still handling its mouse
    // release, so the old rows go only once control is back in the event loop.
    for (ZClickLabel* pRow : qAsConst(m_rows)) {
        pRow->hide();
        pRow->deleteLater();
    }
    m_rows.clear();
    if (items.isEmpty())
        return;
    int y = 1;
    for (int j = 0; j < m_nMaxRows && j < items.size(); ++j) {
        auto* pRow = new ZClickLabel(this);
        // Rows never take the focus from the search box.
        pRow->setFocusPolicy(Qt::NoFocus);
        pRow->setFixedSize(455, kRowHeight);
        pRow->setText(items.at(j));
        pRow->setFont(QFont(QStringLiteral("微软雅黑"), 9, QFont::Normal));
        pRow->setHoverBackgroundColor(QColor(QStringLiteral("#e6edf2")));
        pRow->move(2, y);
        connect(pRow, &ZClickLabel::clicked, this, &VelSMDataViewSearchResultWidget::onItemClicked);
        pRow->show();
        m_rows.append(pRow);
        y += kRowHeight;
    }
    setFixedHeight(y + 2);
}

bool VelSMDataViewSearchResultWidget::isRowValid(int nRow) const
{
    return nRow >= 0 && nRow < m_rows.size() && nRow < m_nMaxRows;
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

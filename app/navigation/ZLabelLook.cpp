/*
 * Stateless helpers that build the labels' style sheets, recognise clicks and set text.
 */
#include "ZLabelLook.h"

#include <QLabel>
#include <QMouseEvent>

QString ZLabelLook::colorSheet(const QString& strClass, const QColor& text, const QColor& background)
{
    if (background.isValid())
        return QStringLiteral("%1 {color: %2;background-color: %3}").arg(strClass, text.name(), background.name());
    // name() writes #rrggbb, so any transparency in the colour is dropped.
    return QStringLiteral("%1 {color: %2}").arg(strClass, text.name());
}

// pos() is relative to the widget that received the event, so pEvent must be one delivered to
// pLabel.
bool ZLabelLook::isClick(const QLabel* pLabel, const QMouseEvent* pEvent)
{
    return pLabel->rect().contains(pEvent->pos()) && pEvent->button() == Qt::LeftButton;
}

void ZLabelLook::setText(QLabel* pLabel, const QString& strText)
{
    pLabel->setProperty("Text4ZTF", strText);
    pLabel->setText(strText);
}

/*
 * Shows one button per item in a row and keeps the choice exclusive. A click arrives in
 * onItemChecked(), which unchecks the other buttons, notes the position and passes the number on;
 * checkFirstItem() and checkItemByID() take the same path and then mark the button themselves.
 * m_items and m_buttons are filled together, so one index means the same item in both.
 */
#include "VelOperateButtonListWidget.h"

#include "VelOperateButton.h"

#include <QHBoxLayout>

VelOperateButtonListWidget::VelOperateButtonListWidget(const QList<SectionInfo>& items, QWidget* parent)
    : QWidget(parent)
    , m_items(items)
{
    // Each item takes 52 for the button and 6 for spacing: three items make 174, and the 6 left
    // over after the last go to the stretch.
    setFixedWidth(m_items.size() * 58);
    setFixedHeight(47);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    for (const SectionInfo& item : m_items) {
        auto* pButton = new VelOperateButton(item.imgPath, item.imgCount, item.name, this);
        pButton->setFixedWidth(52);
        pButton->setItemID(item.id);
        connect(pButton, &VelOperateButton::checked, this, &VelOperateButtonListWidget::onItemChecked);
        connect(pButton, &VelOperateButton::signalEnter, this, &VelOperateButtonListWidget::onItemEntered);
        m_buttons.append(pButton);
        pLayout->addWidget(pButton);
        pLayout->setSpacing(6);
    }
    pLayout->addStretch();
}

VelOperateButtonListWidget::~VelOperateButtonListWidget() = default;

void VelOperateButtonListWidget::onItemChecked(int nID)
{
    // The chosen button is not marked here, as a clicked icon has already done so. Positions count
    // from 1, so the third button stores 3; an unknown number unchecks all and leaves the old
    // position.
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons.at(i)->itemID() != nID)
            m_buttons.at(i)->setChecked(false);
        else
            m_nCheckedPosition = i + 1;
    }
    clearHoverOfOthers(nID);
    emit checked(nID);
}

void VelOperateButtonListWidget::onItemEntered(int nID)
{
    clearHoverOfOthers(nID);
}

void VelOperateButtonListWidget::clearHoverOfOthers(int nID)
{
    for (VelOperateButton* pButton : qAsConst(m_buttons)) {
        // A checked button keeps its hover look even when the mouse enters another.
        if (pButton->itemID() != nID && !pButton->isChecked())
            pButton->setHovered(false);
    }
}

void VelOperateButtonListWidget::clearAllChecked()
{
    // The stored position is untouched, so setIndex() still reports the last one.
    for (VelOperateButton* pButton : qAsConst(m_buttons))
        pButton->setChecked(false);
}

void VelOperateButtonListWidget::setIndex()
{
    emit sigSetCheckedItemIndexToOperater(m_nCheckedPosition);
}

QString VelOperateButtonListWidget::itemTextByID(int nID) const
{
    QString strName;
    for (const SectionInfo& item : m_items) {
        // No early exit: with duplicate numbers the last name wins, and an unknown number gives an
        // empty text.
        if (item.id == nID)
            strName = item.name;
    }
    return strName;
}

QRect VelOperateButtonListWidget::checkedItemGlobalRect() const
{
    for (VelOperateButton* pButton : m_buttons) {
        if (!pButton->isChecked())
            continue;
        QRect rect = pButton->geometry();
        // Adds the position of every ancestor up to the window: a button at (58, 0) in a row at
        // (10, 20) of a window at (100, 200) ends at (168, 220). Going past the window would add
        // its parent's position as well.
        for (const QWidget* pWidget = this; pWidget; pWidget = pWidget->parentWidget()) {
            rect.translate(pWidget->pos());
            if (pWidget->isWindow())
                break;
        }
        return rect;
    }
    return QRect();
}

void VelOperateButtonListWidget::setUncheckedItemsDisabled(bool b)
{
    for (VelOperateButton* pButton : qAsConst(m_buttons)) {
        if (!pButton->isChecked()) {
            pButton->setIconDisabled(b);
            pButton->update();
        }
    }
}

void VelOperateButtonListWidget::checkFirstItem()
{
    if (m_items.isEmpty() || m_buttons.isEmpty())
        return;
    // checked() goes out before the button is marked, so listeners must go by the number, not by
    // isChecked().
    onItemChecked(m_items.first().id);
    m_buttons.first()->setChecked(true);
}

void VelOperateButtonListWidget::checkItemByID(int nID)
{
    if (m_items.isEmpty() || m_buttons.isEmpty())
        return;
    // An unknown number is still announced and leaves every button unchecked.
    onItemChecked(nID);
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m_items.at(i).id == nID)
            m_buttons.at(i)->setChecked(true);
    }
}

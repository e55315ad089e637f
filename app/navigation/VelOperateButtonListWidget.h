#pragma once

#include "SectionInfo.h"

#include <QList>
#include <QRect>
#include <QWidget>

class VelOperateButton;

// A strip of operate buttons, one per category, at a pitch of 58 pixels. At
// most one button is checked; the list reports the checked category's ID.
class VelOperateButtonListWidget : public QWidget {
    Q_OBJECT
public:
    VelOperateButtonListWidget(const QList<SectionInfo>& items, QWidget* parent = nullptr);
    ~VelOperateButtonListWidget() override;

    // The name of the last item with nID, "" when none has it.
    QString itemTextByID(int nID) const;
    // The first checked button's rectangle in screen coordinates; the null
    // rectangle (0, 0, right -1, bottom -1) when none is checked.
    QRect checkedItemGlobalRect() const;
    void setUncheckedItemsDisabled(bool b);
    void checkFirstItem();
    void checkItemByID(int nID);

    const QList<VelOperateButton*>& buttons() const { return m_buttons; }

signals:
    void checked(int nID);
    void sigSetCheckedItemIndexToOperater(int index);

public slots:
    void onItemChecked(int nID);
    void clearAllChecked();
    void setIndex();
    void onItemEntered(int nID);

private:
    void clearHoverOfOthers(int nID);

    int m_nCheckedPosition = 0;
    QList<VelOperateButton*> m_buttons;
    QList<SectionInfo> m_items;
};

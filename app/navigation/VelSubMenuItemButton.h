#pragma once

#include "ZClickLabelBase.h"

// One sub-type caption of the profile sub-menu: a clickable label that is
// either checked (its checked colours) or not (normal colours, hover colours
// under the mouse).
class VelSubMenuItemButton : public ZClickLabelBase<VelSubMenuItemButton> {
    Q_OBJECT
public:
    explicit VelSubMenuItemButton(QWidget* parent = nullptr);
    ~VelSubMenuItemButton() override;

    void setNormalBackgroundColor(const QColor& color) { m_normalBackground = color; }
    void setCheckedTextColor(const QColor& color) { m_checkedTextColor = color; }
    void setCheckedBackgroundColor(const QColor& color) { m_checkedBackground = color; }
    void setItemID(int nID) { m_nID = nID; }
    int itemID() const { return m_nID; }
    void setChecked(bool b);
    bool isChecked() const { return m_bChecked; }

signals:
    void clicked();
    void checked(int nID);
    void enterLabel();
    void leaveLabel();

public slots:
    void clickedReceived();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QColor m_checkedTextColor;
    QColor m_normalBackground;
    QColor m_checkedBackground;
    bool m_bChecked = false;
};

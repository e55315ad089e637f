#pragma once

#include <QColor>
#include <QLabel>

// One sub-type caption of the profile sub-menu: a clickable label that is
// either checked (its checked colours) or not (normal colours, hover colours
// under the mouse).
class VelSubMenuItemButton : public QLabel {
    Q_OBJECT
public:
    explicit VelSubMenuItemButton(QWidget* parent = nullptr);
    ~VelSubMenuItemButton() override;

    void setText(const QString& strText);
    void setTextColor(const QColor& color);
    void setHoverBackgroundColor(const QColor& color) { m_hoverBackground = color; }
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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void applyColors(const QColor& text, const QColor& background);

    QColor m_normalTextColor;
    QColor m_hoverTextColor;
    QColor m_checkedTextColor;
    QColor m_hoverBackground;
    QColor m_normalBackground;
    QColor m_checkedBackground;
    int m_nID = 0;
    bool m_bChecked = false;
};

#pragma once

#include "ZClickLabelBase.h"

// Clickable text label with a hover text colour (and optionally a hover
// background); clicked() on a left-button release inside it.
class ZClickLabel : public ZClickLabelBase<ZClickLabel>
{
    Q_OBJECT
public:
    explicit ZClickLabel(QWidget* parent = nullptr);
    ~ZClickLabel() override;

    void setHoverTextColor(const QColor& color) { m_hoverTextColor = color; }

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
};

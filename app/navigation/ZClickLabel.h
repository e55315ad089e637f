#pragma once

#include <QColor>
#include <QLabel>

// Clickable text label with a hover text colour (and optionally a hover
// background); clicked() on a left-button release inside it.
class ZClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZClickLabel(QWidget* parent = nullptr);
    ~ZClickLabel() override;

    void setText(const QString& strText);
    void setTextColor(const QColor& color);
    void setHoverTextColor(const QColor& color) { m_hoverTextColor = color; }
    void setHoverBackgroundColor(const QColor& color) { m_hoverBackground = color; }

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
    QColor m_normalTextColor;
    QColor m_hoverTextColor;
    QColor m_hoverBackground;
    int m_nID = 0;
};

#pragma once

#include <QColor>
#include <QLabel>
#include <QMouseEvent>

// The label part that ZClickLabel and VelSubMenuItemButton share: the
// pointing-hand cursor, the text kept in "Text4ZTF" as well, the colours and
// their style sheets, and the click on a left-button release inside the label.
// Derived declares clicked() and checked(int), connects clicked() to its
// clickedReceived() slot, which calls announceChecked().
template <class Derived> class ZClickLabelBase : public QLabel
{
public:
    explicit ZClickLabelBase(QWidget* parent)
        : QLabel(parent)
    {
        setCursor(Qt::PointingHandCursor);
    }

    void setText(const QString& strText)
    {
        setProperty("Text4ZTF", strText);
        QLabel::setText(strText);
    }

    // Normal and hover text colour; applied at once.
    void setTextColor(const QColor& color)
    {
        m_normalTextColor = color;
        m_hoverTextColor = color;
        setStyleSheet(QStringLiteral("%1 {color: %2;}").arg(className(), color.name()));
    }

    void setHoverBackgroundColor(const QColor& color) { m_hoverBackground = color; }

protected:
    static QString className() { return QString::fromLatin1(Derived::staticMetaObject.className()); }

    // "<class> {color: #rrggbb;background-color: #rrggbb}", without the
    // background part when it is invalid; an invalid text colour is black.
    void applyColors(const QColor& text, const QColor& background)
    {
        if (background.isValid())
            setStyleSheet(
                QStringLiteral("%1 {color: %2;background-color: %3}").arg(className(), text.name(), background.name()));
        else
            setStyleSheet(QStringLiteral("%1 {color: %2}").arg(className(), text.name()));
    }

    void announceChecked() { emit static_cast<Derived*>(this)->checked(m_nID); }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Taken here, so that a press never reaches the parent (the title bar would start a drag).
        Q_UNUSED(event)
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (rect().contains(event->pos()) && event->button() == Qt::LeftButton)
            emit static_cast<Derived*>(this)->clicked();
    }

    QColor m_normalTextColor;
    QColor m_hoverTextColor;
    QColor m_hoverBackground;
    int m_nID = 0;
};

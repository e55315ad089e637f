/*
 * Makes a QLabel behave like a link. A left release inside it emits clicked, which the
 * constructor's connection passes on as checked, while entering and leaving swap the style sheet
 * between the hover and normal colours.
 */
#include "ZClickLabel.h"

#include "ZLabelLook.h"

#include <QMouseEvent>

ZClickLabel::ZClickLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    connect(this, &ZClickLabel::clicked, this, &ZClickLabel::clickedReceived);
}

ZClickLabel::~ZClickLabel() = default;

void ZClickLabel::setText(const QString& strText)
{
    ZLabelLook::setText(this, strText);
}

// Overwrites the hover text colour as well, so a different hover colour has to be set after this
// call.
void ZClickLabel::setTextColor(const QColor& color)
{
    m_normalTextColor = color;
    m_hoverTextColor = color;
    setStyleSheet(QStringLiteral("ZClickLabel {color: %1;}").arg(color.name()));
}

void ZClickLabel::clickedReceived()
{
    emit checked(m_nID);
}

void ZClickLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken here so that a press never reaches the parent (the title bar would start a drag).
    Q_UNUSED(event)
}

void ZClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the label that took the press even if the pointer has left it, so
    // dragging off before letting go cancels the click.
    if (ZLabelLook::isClick(this, event))
        emit clicked();
}

// A label that shows a picture has no text and keeps its style sheet, but still emits enterLabel.
void ZClickLabel::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (!text().isEmpty())
        setStyleSheet(ZLabelLook::colorSheet(QStringLiteral("ZClickLabel"), m_hoverTextColor, m_hoverBackground));
    emit enterLabel();
}

void ZClickLabel::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (!text().isEmpty())
        setStyleSheet(QStringLiteral("ZClickLabel {color: %1;}").arg(m_normalTextColor.name()));
    emit leaveLabel();
}

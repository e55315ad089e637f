/*
 * Turns a click on the label into checked() with the stored number, and recolours non-empty text
 * as the mouse enters and leaves.
 */
#include "ZClickLabel.h"

ZClickLabel::ZClickLabel(QWidget* parent)
    : ZClickLabelBase(parent)
{
    connect(this, &ZClickLabel::clicked, this, &ZClickLabel::clickedReceived);
}

ZClickLabel::~ZClickLabel() = default;

void ZClickLabel::clickedReceived()
{
    announceChecked();
}

void ZClickLabel::enterEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (!text().isEmpty())
        applyColors(m_hoverTextColor, m_hoverBackground);
    emit enterLabel();
}

// The new style sheet names only the text colour, so a hover background goes away with the old
// one.
void ZClickLabel::leaveEvent(QEvent* event)
{
    Q_UNUSED(event)
    if (!text().isEmpty())
        setStyleSheet(QStringLiteral("ZClickLabel {color: %1;}").arg(m_normalTextColor.name()));
    emit leaveLabel();
}

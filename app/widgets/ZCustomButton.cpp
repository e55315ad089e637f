/*
 * Builds a strip button that takes focus neither by Tab nor by click.
 */
#include "ZCustomButton.h"

ZCustomButton::ZCustomButton(QWidget* parent)
    : ZStripButtonBase(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

ZCustomButton::~ZCustomButton() = default;

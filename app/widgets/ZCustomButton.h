#pragma once

#include "ZStripButtonBase.h"

// Flat push button drawn from one picture of up to four equal frames side by
// side (normal, hover, pressed, disabled); setImage fixes it to one frame's
// size (a stateCount of 0 means 4 frames, an empty path drops the picture).
// Users connect clicked().
class ZCustomButton : public ZStripButtonBase<ZCustomButton>
{
    Q_OBJECT
public:
    explicit ZCustomButton(QWidget* parent = nullptr);
    ~ZCustomButton() override;

    bool selectedLook() const { return false; }

signals:
    void signalEnter();
    void signalLeave();
};

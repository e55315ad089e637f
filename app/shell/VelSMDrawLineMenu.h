#pragma once

#include <QMenu>

// The help drop-down: a menu with a gray line along its left, bottom and right
// edges. The top edge is the title bar's tab, which joins it.
class VelSMDrawLineMenu : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
};

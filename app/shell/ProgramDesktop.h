#pragma once

#include <QIcon>

// What the desktop knows the running program by: the menu entry it was
// started from and the icon of its windows, the same pictures the menu shows.
class ProgramDesktop
{
public:
    // Needs the application object.
    static void apply();

    // The application icon at every size it is drawn in.
    static QIcon icon();
};

#pragma once

#include <QVector>
#include <QWidget>

// What the X server and the window manager hold about a window, read over a
// connection of the test's own, and the requests a desktop sends (taskbar
// minimise and restore).
namespace X11WindowProbe {

// The atoms of a window property (none when the window lacks it); present is
// set when the property exists at all.
QVector<unsigned long> atomProperty(WId window, const char* pName, bool* pPresent = nullptr);

// The window manager sets WM_STATE on a client window once it manages it; a
// state request sent before that would go unheard.
bool isManaged(WId window);

bool hasAboveState(WId window);

// WM_STATE says IconicState: the window manager has minimised the window.
bool isIconic(WId window);

// Mapped and all its ancestors mapped: on the screen, unless covered.
bool isViewable(WId window);

// Minimises the window as a taskbar does (WM_CHANGE_STATE to IconicState).
bool iconify(WId window);

// Restores and raises the window as a taskbar click does (_NET_ACTIVE_WINDOW).
bool activate(WId window);

} // namespace X11WindowProbe

#pragma once

// Thin EWMH helpers over Xlib for the top-most switch.
namespace X11WindowState {

// Adds or removes _NET_WM_STATE_ABOVE for the window. A mapped window asks the
// window manager (client message to the root window); an unmapped one gets the
// property written directly, which the window manager reads when it maps it.
bool setAbove(unsigned long nWindow, bool bAbove);

} // namespace X11WindowState

#include "X11WindowState.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace {

// One connection of our own for the life of the process; Qt's xcb connection is
// not public API in Qt 5 without extra modules.
Display* display()
{
    static Display* s_pDisplay = XOpenDisplay(nullptr);
    return s_pDisplay;
}

bool isMapped(Display* pDisplay, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(pDisplay, window, &attributes))
        return false;
    return attributes.map_state != IsUnmapped;
}

void writeStateProperty(Display* pDisplay, Window window, Atom stateAtom, Atom aboveAtom, bool bAbove)
{
    std::vector<Atom> states;
    Atom actualType = None;
    int nFormat = 0;
    unsigned long nItems = 0;
    unsigned long nBytesAfter = 0;
    unsigned char* pData = nullptr;
    if (XGetWindowProperty(
            pDisplay, window, stateAtom, 0, 1024, False, XA_ATOM, &actualType, &nFormat, &nItems, &nBytesAfter, &pData)
            == Success
        && pData) {
        if (actualType == XA_ATOM && nFormat == 32) {
            const Atom* pAtoms = reinterpret_cast<const Atom*>(pData);
            for (unsigned long i = 0; i < nItems; ++i) {
                if (pAtoms[i] != aboveAtom)
                    states.push_back(pAtoms[i]);
            }
        }
        XFree(pData);
    }
    if (bAbove)
        states.push_back(aboveAtom);
    XChangeProperty(pDisplay, window, stateAtom, XA_ATOM, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

} // namespace

bool X11WindowState::setAbove(unsigned long nWindow, bool bAbove)
{
    Display* pDisplay = display();
    if (!pDisplay || !nWindow)
        return false;
    const Window window = static_cast<Window>(nWindow);
    const Atom stateAtom = XInternAtom(pDisplay, "_NET_WM_STATE", False);
    const Atom aboveAtom = XInternAtom(pDisplay, "_NET_WM_STATE_ABOVE", False);

    if (!isMapped(pDisplay, window)) {
        writeStateProperty(pDisplay, window, stateAtom, aboveAtom, bAbove);
        // Qt reads and rewrites this property from its own connection when it maps the
        // window; wait until the server has ours, or Qt may write over it.
        XSync(pDisplay, False);
        return true;
    }

    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = stateAtom;
    event.xclient.format = 32;
    event.xclient.data.l[0] = bAbove ? 1 : 0; // _NET_WM_STATE_ADD / _NET_WM_STATE_REMOVE
    event.xclient.data.l[1] = static_cast<long>(aboveAtom);
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 1; // source indication: a normal application
    const Window root = DefaultRootWindow(pDisplay);
    const Status status = XSendEvent(pDisplay, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(pDisplay);
    return status != 0;
}

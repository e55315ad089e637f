/*
 * Asks the X server about a window, or posts a request to the root window, over a connection that
 * is opened and closed within the call. The state checks read a window property through
 * atomProperty(), while the two requests go through sendToRoot(). Nothing is kept between calls,
 * so each answer is the server's state at that moment, and a caller waiting for the window manager
 * has to ask again. Without a display the answers are false or empty.
 */
#include "X11WindowProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A short-lived connection of the test's own for each question.
class Connection
{
public:
    Connection()
        : m_pDisplay(XOpenDisplay(nullptr))
    {
    }
    ~Connection()
    {
        if (m_pDisplay)
            XCloseDisplay(m_pDisplay);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* display() const { return m_pDisplay; }

private:
    Display* m_pDisplay;
};

bool sendToRoot(WId window, const char* pMessage, long nFirst, long nSecond)
{
    Connection connection;
    Display* pDisplay = connection.display();
    if (!pDisplay)
        return false;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window);
    event.xclient.message_type = XInternAtom(pDisplay, pMessage, False);
    // Format 32 means the data is passed as longs, whatever their size on the platform.
    event.xclient.format = 32;
    event.xclient.data.l[0] = nFirst;
    event.xclient.data.l[1] = nSecond;
    // The window manager holds SubstructureRedirect on the root window, so this mask is what
    // delivers the message to it. True means only that the event was sent, not that the request
    // was carried out.
    const bool bSent = XSendEvent(pDisplay, DefaultRootWindow(pDisplay), False,
                           SubstructureRedirectMask | SubstructureNotifyMask, &event)
        != 0;
    // Waits until the server has processed the event before the destructor closes the connection.
    XSync(pDisplay, False);
    return bSent;
}

} // namespace

QVector<unsigned long> X11WindowProbe::atomProperty(WId window, const char* pName, bool* pPresent)
{
    QVector<unsigned long> atoms;
    Connection connection;
    Display* pDisplay = connection.display();
    if (!pDisplay)
        return atoms;
    const Atom property = XInternAtom(pDisplay, pName, False);
    Atom type = None;
    int nFormat = 0;
    unsigned long nItems = 0;
    unsigned long nAfter = 0;
    unsigned char* pData = nullptr;
    // Reads at most 64 items from the start of the property and leaves it in place. The window
    // must exist, as a BadWindow error goes to Xlib's process-wide error handler.
    const bool bRead = XGetWindowProperty(pDisplay, static_cast<Window>(window), property, 0, 64, False,
                           AnyPropertyType, &type, &nFormat, &nItems, &nAfter, &pData)
        == Success;
    // A missing property still returns Success, with type None. Without a display this line is not
    // reached, so callers set their flag beforehand.
    if (pPresent)
        *pPresent = bRead && type != None;
    if (bRead && pData && nFormat == 32) {
        // Xlib returns format 32 items as an array of longs, 8 bytes each on 64-bit Linux, so a
        // 32-bit type would misread them.
        const unsigned long* pAtoms = reinterpret_cast<const unsigned long*>(pData);
        atoms = QVector<unsigned long>(pAtoms, pAtoms + nItems);
    }
    if (pData)
        XFree(pData);
    return atoms;
}

bool X11WindowProbe::isManaged(WId window)
{
    bool bPresent = false;
    atomProperty(window, "WM_STATE", &bPresent);
    return bPresent;
}

bool X11WindowProbe::hasAboveState(WId window)
{
    // Atom numbers are shared by all clients of the server, so the value stays valid after this
    // connection closes and can be compared with what atomProperty() reads over its own.
    unsigned long above = 0;
    {
        Connection connection;
        if (!connection.display())
            return false;
        above = XInternAtom(connection.display(), "_NET_WM_STATE_ABOVE", False);
    }
    return atomProperty(window, "_NET_WM_STATE").contains(above);
}

bool X11WindowProbe::isIconic(WId window)
{
    // The items of WM_STATE are not all atoms: the first is the state number.
    const QVector<unsigned long> state = atomProperty(window, "WM_STATE");
    return !state.isEmpty() && state.first() == IconicState;
}

bool X11WindowProbe::isViewable(WId window)
{
    Connection connection;
    XWindowAttributes attributes;
    return connection.display() && XGetWindowAttributes(connection.display(), static_cast<Window>(window), &attributes)
        && attributes.map_state == IsViewable;
}

bool X11WindowProbe::iconify(WId window)
{
    return sendToRoot(window, "WM_CHANGE_STATE", IconicState, 0);
}

bool X11WindowProbe::activate(WId window)
{
    // Source 2: a pager or taskbar.
    return sendToRoot(window, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
}

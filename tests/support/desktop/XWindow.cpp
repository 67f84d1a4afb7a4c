/*
 * Asks a window to close itself through a WM_DELETE_WINDOW message, over an X connection opened
 * for that one request.
 */
#include "tests/support/desktop/XWindow.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace zavo::test {

void askToClose(const char *displayName, unsigned long window)
{
    Display *display = XOpenDisplay(displayName);
    if (!display)
        throw std::runtime_error("The display cannot be opened.");
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 means the data is read as longs, as atoms need.
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing also flushes the event, which XSendEvent only queues.
    XCloseDisplay(display);
}

} // namespace zavo::test

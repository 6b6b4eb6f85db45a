// SPDX-License-Identifier: MIT
#include "support/x_close.hpp"

#include <X11/Xlib.h>

namespace kelp::test {

// Opens its own connection to the display, sends one WM_PROTOCOLS client message to the window and
// closes the connection again.
bool SendCloseRequest(const std::string& display, unsigned long window) {
    Display* dpy = XOpenDisplay(display.c_str());
    if (dpy == nullptr) return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // A nonzero status means that Xlib could encode the event, not that the window has acted on
    // it.
    const Status sent = XSendEvent(dpy, window, False, NoEventMask, &ev);
    XFlush(dpy);
    XCloseDisplay(dpy);
    return sent != 0;
}

}  // namespace kelp::test

// SPDX-License-Identifier: MIT
#include "support/x_hints.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelp::test {

// Reads a window's WM_NORMAL_HINTS over a connection of its own and returns the minimum size, if
// there is one.
std::optional<MinimumSize> WindowMinimumSize(const std::string& display, unsigned long window) {
    Display* dpy = XOpenDisplay(display.c_str());
    if (dpy == nullptr) return std::nullopt;
    XSizeHints hints{};
    long supplied = 0;
    std::optional<MinimumSize> size;
    // The flag decides, since without PMinSize the two minimum fields carry no request.
    if (XGetWMNormalHints(dpy, window, &hints, &supplied) != 0 && (hints.flags & PMinSize) != 0) {
        size = MinimumSize{hints.min_width, hints.min_height};
    }
    XCloseDisplay(dpy);
    return size;
}

}  // namespace kelp::test

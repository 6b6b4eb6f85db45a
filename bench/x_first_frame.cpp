// SPDX-License-Identifier: MIT
// x_first_frame PROGRAM [ARGS...] - start-up time of a windowed program on
// $DISPLAY (an X server without a window manager, such as Xvfb): starts the
// program and watches for its window (a top-level window whose _NET_WM_PID
// is the program's), then for its first frame: the pixel at the middle of
// the window's top, 1 frame pixel into a 640 x 350 frame shown at the
// largest integer scale that fits, turning blue (colour 1 of the EGA palette:
// KELP's menu bar, the bare window's whole framebuffer). Prints
// "pid=N mapped_ms=M frame_ms=F" and leaves the program running, its output
// going to /dev/null; "timeout" after 10 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

// Blue as KELP's colour table (0, 0, 42 of 63) or the bare window's
// palette (0x0000AA) gives it.
bool Blue(unsigned long pixel) {
    const unsigned long r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
    return b >= 0x80 && r <= 0x10 && g <= 0x10;
}

struct Placed {
    Window window;
    int width;
    int height;
};

std::optional<unsigned long> WindowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        data == nullptr) {
        return std::nullopt;
    }
    std::optional<unsigned long> pid;
    if (count == 1 && format == 32) pid = *reinterpret_cast<unsigned long*>(data);
    XFree(data);
    return pid;
}

// The program's mapped top-level window, if there is one yet.
std::optional<Placed> FindWindow(Display* display, pid_t pid) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return std::nullopt;
    }
    std::optional<Placed> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable) continue;
        if (WindowPid(display, children[i]) == static_cast<unsigned long>(pid)) {
            found = Placed{children[i], a.width, a.height};
        }
    }
    if (children != nullptr) XFree(children);
    return found;
}

unsigned long PixelAt(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_first_frame: no display\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        // The program's own output is not ours: the caller reads our line.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const auto ms = [&start] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    std::optional<Placed> window;
    double mapped = 0;
    while (ms() < 10'000) {
        if (!window) {
            window = FindWindow(display, pid);
            if (window) mapped = ms();
        }
        if (window) {
            const int scale = std::max(1, std::min(window->width / 640, window->height / 350));
            const int y = (window->height - 350 * scale) / 2 + scale;
            if (Blue(PixelAt(display, window->window, window->width / 2, std::max(0, y)))) {
                std::printf("pid=%d mapped_ms=%.1f frame_ms=%.1f\n", pid, mapped, ms());
                XCloseDisplay(display);
                return 0;
            }
        }
        usleep(200);
    }
    std::printf("pid=%d timeout\n", pid);
    XCloseDisplay(display);
    return 1;
}

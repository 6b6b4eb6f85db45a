// SPDX-License-Identifier: MIT
// x_click_latency CLICK_X CLICK_Y SAMPLE_X SAMPLE_Y - click-to-screen time of
// the window under the pointer on $DISPLAY: moves the pointer to the click
// point, reads the root window's pixel at the sample point, presses and
// releases the left button through the XTest extension, and reads the pixel
// again until it changes. Prints the microseconds from the press's being
// sent to the changed pixel, or "timeout" after 2 s.
//
// x_click_latency settle CLICK_X CLICK_Y LEFT TOP WIDTH HEIGHT HOLD_MS MOVE_MS
// [whole] - the time until a click's whole result is on the screen: watches
// the rectangle (root coordinates; the pixels right of and below the click
// point, where the program draws its pointer, are left out unless "whole")
// while it presses,
// holds for HOLD_MS, releases, and waits until the rectangle has not changed
// for 0.5 s. With MOVE_MS > 0 the pointer comes from 6 pixels to the left
// MOVE_MS before the press. Then it moves the pointer a pixel and back and
// looks again: a result that shows only after that further input counts
// as stuck. Prints "MS_FROM_PRESS MS_FROM_RELEASE STUCK" (the last change;
// STUCK 0 or 1), or "none STUCK" when nothing changed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

unsigned long PixelAt(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A rectangle of the root window read through shared memory, so that a
// whole window is read in well under a millisecond.
class Watch {
public:
    Watch(Display* display, int left, int top, int width, int height, int px, int py, bool whole)
        : display_(display), left_(left), top_(top), px_(px - left), py_(py - top), whole_(whole) {
        image_ = XShmCreateImage(display, DefaultVisual(display, 0), DefaultDepth(display, 0),
                                 ZPixmap, nullptr, &shm_, width, height);
        shm_.shmid = shmget(IPC_PRIVATE, image_->bytes_per_line * image_->height, IPC_CREAT | 0600);
        shm_.shmaddr = image_->data = static_cast<char*>(shmat(shm_.shmid, nullptr, 0));
        shm_.readOnly = False;
        XShmAttach(display, &shm_);
        XSync(display, False);
        shmctl(shm_.shmid, IPC_RMID, nullptr);
    }
    ~Watch() {
        XShmDetach(display_, &shm_);
        XDestroyImage(image_);
        shmdt(shm_.shmaddr);
    }
    // The rectangle now, with the pointer's corner blanked.
    std::vector<char> read() {
        XShmGetImage(display_, DefaultRootWindow(display_), image_, left_, top_, AllPlanes);
        const int bpl = image_->bytes_per_line;
        const int bpp = image_->bits_per_pixel / 8;
        std::vector<char> out(image_->data, image_->data + bpl * image_->height);
        for (int y = py_; !whole_ && y < py_ + 24; ++y) {
            if (y < 0 || y >= image_->height) continue;
            for (int x = px_ - 8; x < px_ + 24; ++x) {
                if (x < 0 || x >= image_->width) continue;
                std::memset(&out[static_cast<std::size_t>(y * bpl + x * bpp)], 0,
                            static_cast<std::size_t>(bpp));
            }
        }
        return out;
    }

private:
    Display* display_;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    int left_, top_, px_, py_;
    bool whole_;
};

int Settle(Display* display, int argc, char** argv) {
    const int cx = std::atoi(argv[2]), cy = std::atoi(argv[3]);
    const int left = std::atoi(argv[4]), top = std::atoi(argv[5]);
    const int width = std::atoi(argv[6]), height = std::atoi(argv[7]);
    const int holdMs = std::atoi(argv[8]), moveMs = std::atoi(argv[9]);
    const bool whole = argc == 11 && std::string_view(argv[10]) == "whole";
    Watch watch(display, left, top, width, height, cx, cy, whole);
    XTestFakeMotionEvent(display, -1, moveMs > 0 ? cx - 6 : cx, cy, CurrentTime);
    XSync(display, False);
    usleep(300'000);  // the program takes the motion and settles
    std::vector<char> last = watch.read();
    if (moveMs > 0) {
        XTestFakeMotionEvent(display, -1, cx, cy, CurrentTime);
        XFlush(display);
        usleep(static_cast<useconds_t>(moveMs) * 1000);
    }
    const Clock::time_point pressed = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    Clock::time_point released{};
    Clock::time_point changed{};
    bool anyChange = false;
    bool up = false;
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (!up && MsSince(pressed, now) >= holdMs) {
            XTestFakeButtonEvent(display, 1, False, CurrentTime);
            XFlush(display);
            released = Clock::now();
            up = true;
        }
        std::vector<char> seen = watch.read();
        if (seen != last) {
            changed = Clock::now();
            anyChange = true;
            last = std::move(seen);
        }
        const Clock::time_point quietSince = anyChange && changed > released ? changed : released;
        if (up && MsSince(quietSince, Clock::now()) >= 500) break;
        if (MsSince(pressed, Clock::now()) > 5000) break;
    }
    // Further input: a pixel away and back. What changes then was waiting.
    XTestFakeMotionEvent(display, -1, cx + 1, cy, CurrentTime);
    XTestFakeMotionEvent(display, -1, cx, cy, CurrentTime);
    XFlush(display);
    usleep(400'000);
    const bool stuck = watch.read() != last;
    if (!anyChange) {
        std::printf("none %d\n", stuck ? 1 : 0);
    } else {
        std::printf("%.2f %.2f %d\n", MsSince(pressed, changed), MsSince(released, changed),
                    stuck ? 1 : 0);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if ((argc == 10 || argc == 11) && std::string_view(argv[1]) == "settle") {
        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr || !XShmQueryExtension(display)) {
            std::fprintf(stderr, "x_click_latency: no display with MIT-SHM\n");
            return 1;
        }
        const int code = Settle(display, argc, argv);
        XCloseDisplay(display);
        return code;
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s CLICK_X CLICK_Y SAMPLE_X SAMPLE_Y\n", argv[0]);
        return 2;
    }
    const int cx = std::atoi(argv[1]), cy = std::atoi(argv[2]);
    const int sx = std::atoi(argv[3]), sy = std::atoi(argv[4]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_click_latency: no display\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        std::fprintf(stderr, "x_click_latency: the display has no XTest\n");
        return 1;
    }
    XTestFakeMotionEvent(display, -1, cx, cy, CurrentTime);
    XSync(display, False);
    usleep(300'000);  // the program takes the motion and settles
    const unsigned long before = PixelAt(display, root, sx, sy);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point sent = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    while (Clock::now() - sent < std::chrono::seconds(2)) {
        if (PixelAt(display, root, sx, sy) != before) {
            const auto us =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - sent);
            std::printf("%lld\n", static_cast<long long>(us.count()));
            XCloseDisplay(display);
            return 0;
        }
    }
    std::printf("timeout\n");
    XCloseDisplay(display);
    return 1;
}

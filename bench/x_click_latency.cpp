// x_click_latency CLICK_X CLICK_Y SAMPLE_X SAMPLE_Y - click-to-screen time of
// the window under the pointer on $DISPLAY: moves the pointer to the click
// point, reads the root window's pixel at the sample point, presses and
// releases the left button through the XTest extension, and reads the pixel
// again until it changes. Prints the microseconds from the press's being
// sent to the changed pixel, or "timeout" after 2 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

unsigned long PixelAt(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel;
}

}  // namespace

int main(int argc, char** argv) {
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

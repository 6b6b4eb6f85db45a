// SPDX-License-Identifier: MIT
// Pixels, lines, rectangles, bars, ellipses and the flood fill.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/graphics/graphics.hpp"

namespace kelp {

namespace {

constexpr int kMaxRadius = 32767;
// Relative coordinates are held within this range (see absX) so sums and the
// exact rounding of lines cannot overflow; the program's 16-bit coordinates
// lie far inside it.
constexpr long long kCoordinateLimit = 1LL << 24;

// The 16-pixel patterns of the line styles, bit 15 first.
std::uint16_t StylePattern(const LineSettings& settings) {
    switch (settings.style) {
        case LineStyle::Solid:
            return 0xFFFF;
        case LineStyle::Dotted:
            return 0xCCCC;
        case LineStyle::Center:
            return 0xFC78;
        case LineStyle::Dashed:
            return 0xF8F8;
        case LineStyle::User:
            return settings.pattern;
    }
    return 0xFFFF;
}

bool PatternBit(std::uint16_t pattern, long long step) {
    return ((pattern >> (15 - step % 16)) & 1) != 0;
}

// Walks the line from (x1, y1) to (x2, y2) one pixel per step along its major
// axis, the minor coordinate rounded to the nearest pixel (Bresenham's choice).
// The ends are put in a fixed order first, so a line and its reverse cover the
// same pixels. A thick line is three such lines side by side along the minor
// axis. Steps whose major coordinate lies outside the clipping range of that
// axis are skipped, so far-away ends cost nothing. sink(x, y, step) gets every
// pixel; the ends are within kCoordinateLimit of the screen.
template <typename Sink>
void WalkLine(long long x1, long long y1, long long x2, long long y2, int thickness, long long xLo,
              long long xHi, long long yLo, long long yHi, Sink&& sink) {
    const bool xMajor = std::llabs(x2 - x1) >= std::llabs(y2 - y1);
    long long m1 = xMajor ? x1 : y1;
    long long n1 = xMajor ? y1 : x1;
    long long m2 = xMajor ? x2 : y2;
    long long n2 = xMajor ? y2 : x2;
    if (m2 < m1 || (m2 == m1 && n2 < n1)) {
        std::swap(m1, m2);
        std::swap(n1, n2);
    }
    const long long steps = m2 - m1;
    const long long rise = std::llabs(n2 - n1);
    const long long sign = n2 >= n1 ? 1 : -1;
    const long long lo = xMajor ? xLo : yLo;
    const long long hi = xMajor ? xHi : yHi;
    const long long first = std::max(0LL, lo - m1);
    const long long last = std::min(steps, hi - m1);
    const int half = thickness == kThickWidth ? 1 : 0;
    for (long long i = first; i <= last; ++i) {
        const long long major = m1 + i;
        const long long minor =
            n1 + (steps == 0 ? 0 : sign * ((2 * i * rise + steps) / (2 * steps)));
        for (int k = -half; k <= half; ++k) {
            if (xMajor) {
                sink(major, minor + k, i);
            } else {
                sink(minor + k, major, i);
            }
        }
    }
}

// One quadrant of the outline of an ellipse centred on (0, 0) with radii a and
// b, from (0, b) to (a, 0), handed to sink(dx, dy): the midpoint algorithm, in
// the same steps as the program's own XOR feedback ellipse, so the final shape
// matches its preview. Radius 0 gives the straight line (or the single point).
template <typename Sink>
void WalkEllipseQuadrant(int a, int b, Sink&& sink) {
    if (b == 0) {
        for (int x = 0; x <= a; ++x)
            sink(x, 0);
        return;
    }
    const double a2 = double(a) * a;
    const double b2 = double(b) * b;
    int x = 0;
    int y = b;
    double d1 = a2 / 4 + (b2 - a2 * b);
    sink(x, y);
    while (a2 * (y - 0.5) > b2 * (x + 1)) {
        if (d1 < 0) {
            d1 += b2 * (2.0 * x + 3);
        } else {
            d1 += b2 * (2.0 * x + 3) + a2 * (2 - 2.0 * y);
            --y;
        }
        ++x;
        sink(x, y);
    }
    double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
    while (y > 0) {
        if (d2 < 0) {
            d2 += b2 * (2.0 * x + 2) + a2 * (3 - 2.0 * y);
            ++x;
        } else {
            d2 += a2 * (3 - 2.0 * y);
        }
        --y;
        sink(x, y);
    }
    // Very flat ellipses can reach the axis before the tip; run on to it.
    while (x < a)
        sink(++x, 0);
}

// Whether the direction of (dx, dy) (screen y downwards) lies on the arc from
// start to end degrees, counter-clockwise from 3 o'clock.
bool OnArc(int dx, int dy, int start, int end) {
    if (end - start >= 360) return true;
    double angle = std::atan2(-double(dy), double(dx)) * 180.0 / 3.14159265358979323846;
    if (angle < 0) angle += 360;
    int s = start % 360;
    if (s < 0) s += 360;
    int e = end % 360;
    if (e < 0) e += 360;
    if (e < s || (e == s && end != start)) e += 360;
    return (angle >= s && angle <= e) || (angle + 360 >= s && angle + 360 <= e);
}

}  // namespace

// --- Pixels and clipping -------------------------------------------------------

int Graphics::absX(int x) const {
    return viewport_.left + int(std::clamp<long long>(x, -kCoordinateLimit, kCoordinateLimit));
}

int Graphics::absY(int y) const {
    return viewport_.top + int(std::clamp<long long>(y, -kCoordinateLimit, kCoordinateLimit));
}

Graphics::Rect Graphics::clipRect() const {
    Rect r{0, 0, kWidth - 1, height_ - 1};
    if (viewport_.clip) {
        r.left = std::max(r.left, viewport_.left);
        r.top = std::max(r.top, viewport_.top);
        r.right = std::min(r.right, viewport_.right);
        r.bottom = std::min(r.bottom, viewport_.bottom);
    }
    return r;
}

void Graphics::store(int x, int y, int colour) {
    std::uint8_t& at = frame_[std::size_t(y) * kWidth + std::size_t(x)];
    const auto value = static_cast<std::uint8_t>(colour & 15);
    if (at != value) {
        at = value;
        ++generation_;
        changes_.mark(x, y);
    }
}

void Graphics::plot(int x, int y, int colour) {
    if (!clipRect().contains(x, y)) return;
    if (writeMode_ == WriteMode::Xor) colour ^= pixel(x, y);
    store(x, y, colour);
}

void Graphics::plotCopy(int x, int y, int colour) {
    if (clipRect().contains(x, y)) store(x, y, colour);
}

std::uint8_t Graphics::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= kWidth || y >= height_) return 0;
    return frame_[std::size_t(y) * kWidth + std::size_t(x)];
}

std::span<const std::uint8_t> Graphics::frame() const {
    return std::span<const std::uint8_t>(frame_).first(std::size_t(kWidth) * height_);
}

void Graphics::putpixel(int x, int y, int colour) {
    plotCopy(absX(x), absY(y), colour);
}

int Graphics::getpixel(int x, int y) const {
    return pixel(absX(x), absY(y));
}

// --- Lines and rectangles -------------------------------------------------------

void Graphics::line(int x1, int y1, int x2, int y2) {
    const Rect clip = clipRect();
    const std::uint16_t pattern = StylePattern(lineSettings_);
    WalkLine(absX(x1), absY(y1), absX(x2), absY(y2), lineSettings_.thickness, clip.left, clip.right,
             clip.top, clip.bottom, [&](long long x, long long y, long long step) {
                 if (PatternBit(pattern, step) && clip.contains(int(x), int(y))) {
                     plot(int(x), int(y), colour_);
                 }
             });
}

void Graphics::rectangle(int x1, int y1, int x2, int y2) {
    const Rect clip = clipRect();
    const std::uint16_t pattern = StylePattern(lineSettings_);
    const int thickness = lineSettings_.thickness;
    const int left = absX(std::min(x1, x2));
    const int right = absX(std::max(x1, x2));
    const int top = absY(std::min(y1, y2));
    const int bottom = absY(std::max(y1, y2));
    // The sides overlap at the corners (and entirely in a flat rectangle); the
    // pixels are gathered first so each is drawn once and XOR twice restores.
    std::vector<int> pixels;
    auto side = [&](long long ax, long long ay, long long bx, long long by) {
        WalkLine(ax, ay, bx, by, thickness, clip.left, clip.right, clip.top, clip.bottom,
                 [&](long long x, long long y, long long step) {
                     if (PatternBit(pattern, step) && clip.contains(int(x), int(y))) {
                         pixels.push_back(int(y) * kWidth + int(x));
                     }
                 });
    };
    // A thick frame is a closed 3-pixel band: its top and bottom run past the corners.
    const int reach = thickness == kThickWidth ? 1 : 0;
    side(left - reach, top, right + reach, top);
    if (bottom != top) side(left - reach, bottom, right + reach, bottom);
    if (bottom - top >= 2) {
        side(left, top + 1, left, bottom - 1);
        if (right != left) side(right, top + 1, right, bottom - 1);
    }
    std::sort(pixels.begin(), pixels.end());
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
    for (int at : pixels) {
        plot(at % kWidth, at / kWidth, colour_);
    }
}

void Graphics::bar(int x1, int y1, int x2, int y2) {
    const Rect clip = clipRect();
    const int left = std::max(clip.left, absX(std::min(x1, x2)));
    const int right = std::min(clip.right, absX(std::max(x1, x2)));
    const int top = std::max(clip.top, absY(std::min(y1, y2)));
    const int bottom = std::min(clip.bottom, absY(std::max(y1, y2)));
    const int value = fillValue();
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            store(x, y, value);
    }
}

// --- Ellipse ----------------------------------------------------------------

void Graphics::ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    const int cx = absX(x);
    const int cy = absY(y);
    // Radii beyond the 16-bit range of the classic interface are cut to it.
    const int a = std::min(std::abs(xRadius), kMaxRadius);
    const int b = std::min(std::abs(yRadius), kMaxRadius);
    WalkEllipseQuadrant(a, b, [&](int dx, int dy) {
        const std::pair<int, int> mirrors[] = {{dx, dy}, {dx, -dy}, {-dx, -dy}, {-dx, dy}};
        for (const auto& [mx, my] : mirrors) {
            if (OnArc(mx, my, startAngle, endAngle)) plotCopy(cx + mx, cy + my, colour_);
        }
    });
}

// --- Flood fill ---------------------------------------------------------------

void Graphics::floodfill(int x, int y, int border) {
    const Rect clip = clipRect();
    const int sx = absX(x);
    const int sy = absY(y);
    border &= 15;
    if (!clip.contains(sx, sy) || pixel(sx, sy) == border) return;
    const int value = fillValue();
    const int width = clip.right - clip.left + 1;
    const int height = clip.bottom - clip.top + 1;
    // Pixels already filled are remembered apart from their colour, so a fill
    // colour that also occurs inside the region neither stops nor loops the fill.
    std::vector<bool> done(std::size_t(width) * height, false);
    auto fillable = [&](int px, int py) {
        return !done[std::size_t(py - clip.top) * width + (px - clip.left)] &&
               pixel(px, py) != border;
    };
    // Scan-line fill with its own stack of seeds: no recursion.
    std::vector<std::pair<int, int>> seeds{{sx, sy}};
    while (!seeds.empty()) {
        const auto [px, py] = seeds.back();
        seeds.pop_back();
        if (!fillable(px, py)) continue;
        int left = px;
        while (left > clip.left && fillable(left - 1, py))
            --left;
        int right = px;
        while (right < clip.right && fillable(right + 1, py))
            ++right;
        for (int fx = left; fx <= right; ++fx) {
            done[std::size_t(py - clip.top) * width + (fx - clip.left)] = true;
            store(fx, py, value);
        }
        for (int ny : {py - 1, py + 1}) {
            if (ny < clip.top || ny > clip.bottom) continue;
            bool inRun = false;
            for (int fx = left; fx <= right; ++fx) {
                const bool open = fillable(fx, ny);
                if (open && !inRun) seeds.emplace_back(fx, ny);
                inRun = open;
            }
        }
    }
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "editor/ellipse.hpp"

#include <cstdlib>

#include "platform/graphics/graphics.hpp"

namespace kelp {

void XorPlot4(Graphics& g, std::int32_t dx, std::int32_t dy, std::int32_t cx, std::int32_t cy) {
    const std::int32_t points[4][2] = {
        {cx + dx, cy + dy}, {cx + dx, cy - dy}, {cx - dx, cy - dy}, {cx - dx, cy + dy}};
    for (const auto& [x, y] : points)
        g.putpixel(x, y, g.getcolor() ^ g.getpixel(x, y));
}

// A second call with the same points and colour inverts the same pixels again and so removes the
// ellipse.
void XorEllipse(Graphics& g, int x0, int y0, int x1, int y1) {
    const std::int32_t a = std::abs(x1 - x0);
    const std::int32_t b = std::abs(y1 - y0);
    std::int32_t x = 0;
    std::int32_t y = b;
    const double a2 = double(a) * a;
    const double b2 = double(b) * b;
    double d1 = a2 / 4 + (b2 - a2 * b);
    XorPlot4(g, x, y, x0, y0);
    // The flat part: x moves on each step, y only when the decision value is not negative. Radii 4
    // and 2 start d1 at -24 and plot (0,2), (1,2), (2,2), (3,1).
    while (a2 * (y - 0.5) > b2 * (x + 1)) {
        if (d1 < 0) {
            d1 += b2 * (2.0 * x + 3);
        } else {
            d1 += b2 * (2.0 * x + 3) + a2 * (2 - 2.0 * y);
            --y;
        }
        ++x;
        XorPlot4(g, x, y, x0, y0);
    }
    // The steep part needs a new decision value, since now y moves on each step and x only
    // sometimes. The example goes on with d2 = -15 and ends at (4,0).
    double d2 = b2 * (x + 0.5) * (x + 0.5) + a2 * (y - 1.0) * (y - 1.0) - a2 * b2;
    while (y > 0) {
        if (d2 < 0) {
            d2 += b2 * (2.0 * x + 2) + a2 * (3 - 2.0 * y);
            ++x;
        } else {
            d2 += a2 * (3 - 2.0 * y);
        }
        --y;
        XorPlot4(g, x, y, x0, y0);
    }
}

void DrawEllipse(Graphics& g, int x0, int y0, int x1, int y1) {
    g.ellipse(x0, y0, 0, 360, std::abs(x1 - x0), std::abs(y1 - y0));
}

void FillEllipse(Graphics& g, int x0, int y0, int x1, int y1) {
    const int border = g.getcolor();
    DrawEllipse(g, x0, y0, x1, y1);
    // The outline was drawn in this same colour, so it is what stops the fill.
    g.floodfill(x0, y0, border);
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kelp {

class Graphics;

// Inverts (XOR with the drawing colour) each of the four mirror points
// (cx +- dx, cy +- dy) on its own: a point that two of them share is
// inverted twice and keeps its colour.
void XorPlot4(Graphics& g, std::int32_t dx, std::int32_t dy, std::int32_t cx, std::int32_t cy);

// The feedback ellipse: the midpoint ellipse centred at (x0, y0) with radii
// |x1 - x0| and |y1 - y0|, inverted point by point. Its decision values are
// formed in floating point, so screen-sized radii cannot overflow.
void XorEllipse(Graphics& g, int x0, int y0, int x1, int y1);

// The graphics interface's ellipse centred at (x0, y0) through the radii
// |x1 - x0| and |y1 - y0|, in the current colour.
void DrawEllipse(Graphics& g, int x0, int y0, int x1, int y1);

// DrawEllipse, then a flood fill from the centre up to the drawing colour
// with the current fill.
void FillEllipse(Graphics& g, int x0, int y0, int x1, int y1);

}  // namespace kelp

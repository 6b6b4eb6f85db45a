// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "icntool/colours.hpp"

namespace kelp::icntool {

// A colour in CIE L*a*b*, from sRGB through linear light and XYZ with the
// D65 white point.
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

Lab LabOf(const Colour& colour);

// The squared CIE76 distance: the squared Euclidean distance in Lab.
double SquaredDistance(const Lab& one, const Lab& other);

// The number of the colour nearest to the given one (CIE76); of colours
// equally near, the lower number. A colour among them is its own number.
std::uint8_t NearestColour(const Colour& colour, const Colours& colours);

}  // namespace kelp::icntool

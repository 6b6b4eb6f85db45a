// SPDX-License-Identifier: MIT
#pragma once

#include <array>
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

// Finds the nearest of 16 colours, their Lab worked out once.
class NearestColours {
public:
    explicit NearestColours(const Colours& colours);
    // The number of the colour nearest to the given one (CIE76); of colours
    // equally near, the lower number. A colour among them is its own number.
    std::uint8_t operator()(const Colour& colour) const;

private:
    std::array<Lab, 16> labs_;
};

// NearestColours(colours)(colour).
std::uint8_t NearestColour(const Colour& colour, const Colours& colours);

}  // namespace kelp::icntool

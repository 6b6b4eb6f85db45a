// SPDX-License-Identifier: MIT
#include "icntool/nearest_colour.hpp"

#include <array>
#include <cmath>

namespace kelp::icntool {

namespace {

// Finds the nearest of 16 colours by distance in L*a*b*, which follows the eye better than
// distance in RGB. Each colour goes from sRGB to linear light, then XYZ, then Lab; the 16 are
// converted once at construction, and a lookup converts its own colour and scans them. In this
// first step channels 0 to 10 take the straight piece and 11 upwards the power.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The cube root of CIE L*a*b*, with its straight piece near black.
double F(double t) {
    constexpr double delta = 6.0 / 29.0;
    // Both pieces give 6/29 where they meet. F(0) is 4/29, which makes the lightness of black 116
    // * 4/29 - 16 = 0.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

}  // namespace

Lab LabOf(const Colour& colour) {
    const double r = Linear(colour.red);
    const double g = Linear(colour.green);
    const double b = Linear(colour.blue);
    // Linear sRGB to XYZ, over the D65 white (0.95047, 1, 1.08883).
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    return Lab{116 * F(y) - 16, 500 * (F(x) - F(y)), 200 * (F(y) - F(z))};
}

// The root is left out because it would not change which distance is smaller.
double SquaredDistance(const Lab& one, const Lab& other) {
    const double dl = one.l - other.l;
    const double da = one.a - other.a;
    const double db = one.b - other.b;
    return dl * dl + da * da + db * db;
}

NearestColours::NearestColours(const Colours& colours) {
    for (std::size_t c = 0; c < colours.size(); ++c)
        labs_[c] = LabOf(colours[c]);
}

std::uint8_t NearestColours::operator()(const Colour& colour) const {
    const Lab lab = LabOf(colour);
    std::uint8_t best = 0;
    double bestDistance = SquaredDistance(lab, labs_[0]);
    for (std::size_t c = 1; c < labs_.size(); ++c) {
        const double d = SquaredDistance(lab, labs_[c]);
        // Strictly less, so a tie keeps the earlier colour: if 3 and 7 are equal, 3 stays.
        if (d < bestDistance) {
            best = static_cast<std::uint8_t>(c);
            bestDistance = d;
        }
    }
    return best;
}

// Converts all 16 colours at each call; for many pixels, keep one NearestColours instead.
std::uint8_t NearestColour(const Colour& colour, const Colours& colours) {
    return NearestColours(colours)(colour);
}

}  // namespace kelp::icntool

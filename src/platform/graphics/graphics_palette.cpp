// SPDX-License-Identifier: MIT
// The palette: colour number -> hardware entry -> 64-level RGB intensities.
#include "platform/graphics/graphics.hpp"

#include <algorithm>

namespace kelp {

namespace {

// The EGA default map of the 16 colour numbers onto the 64 hardware entries.
constexpr std::array<std::uint8_t, 16> kDefaultMap = {
    0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63,
};

// A hardware entry's bits are rgbRGB: bits 0-2 are blue, green and red at
// 2/3 intensity, bits 3-5 the same at 1/3; the levels add up (42 + 21 = 63).
int Level(int entry, int primaryBit, int secondaryBit) {
    return 42 * ((entry >> primaryBit) & 1) + 21 * ((entry >> secondaryBit) & 1);
}

Rgb DefaultRgb(int entry) {
    return Rgb{Level(entry, 2, 5), Level(entry, 1, 4), Level(entry, 0, 3)};
}

int ToEightBits(int level) {
    return level * 255 / 63;
}

}  // namespace

void Graphics::resetPalette() {
    paletteMap_ = kDefaultMap;
    for (int entry = 0; entry < 64; ++entry)
        rgbTable_[std::size_t(entry)] = DefaultRgb(entry);
    ++generation_;
    changes_.markAll();
}

std::array<std::uint8_t, 16> Graphics::getpalette() const {
    return paletteMap_;
}

void Graphics::setrgbpalette(int entry, int red, int green, int blue) {
    if (entry < 0 || entry >= 64) return;
    // The hardware keeps the low 6 bits of each intensity.
    const Rgb levels{red & 63, green & 63, blue & 63};
    Rgb& kept = rgbTable_[std::size_t(entry)];
    if (kept == levels) return;  // nothing on the screen changes
    kept = levels;
    // Every pixel may show the entry: the whole frame is recoloured, unless
    // no colour number uses it.
    if (std::find(paletteMap_.begin(), paletteMap_.end(), entry) == paletteMap_.end()) return;
    ++generation_;
    changes_.markAll();
}

Rgb Graphics::displayColour(int colour) const {
    const Rgb& level = rgbTable_[paletteMap_[std::size_t(colour & 15)]];
    return Rgb{ToEightBits(level.red), ToEightBits(level.green), ToEightBits(level.blue)};
}

}  // namespace kelp

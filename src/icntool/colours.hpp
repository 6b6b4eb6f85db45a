// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "palette/palette_table.hpp"
#include "platform/system/result.hpp"

namespace kelp::icntool {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The 8-bit colours of the 16 colour numbers.
using Colours = std::array<Colour, 16>;

// The colours the program's screen shows before the palette screen changes
// them.
Colours DefaultColours();

// The colours the palette screen shows for a table: each intensity keeps its
// low 6 bits, as the display hardware does, scaled to 8 bits.
Colours PaletteColours(const PaletteTable& table);

// The default colours, or a palette file's when a name is given; why not
// when the file cannot be read or holds no whole palette.
Result<Colours> ColoursFor(const std::string* paletteFile);

// "#RRGGBB".
std::string HexOf(const Colour& colour);

// A colour as one number, 0xRRGGBB, for looking it up.
constexpr std::uint32_t ColourKey(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
}
constexpr std::uint32_t ColourKey(const Colour& c) {
    return ColourKey(c.red, c.green, c.blue);
}

// The colour number of each of the colours, by ColourKey: a colour that two
// numbers share is the lower one.
std::map<std::uint32_t, std::uint8_t> ColourNumberOf(const Colours& colours);

// "#RRGGBB" of an RGBA pixel (4 bytes), followed by " with alpha A" when it
// is not fully opaque.
std::string PixelText(const std::uint8_t* rgba);

}  // namespace kelp::icntool

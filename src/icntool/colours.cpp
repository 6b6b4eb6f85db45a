// SPDX-License-Identifier: MIT
#include "icntool/colours.hpp"

#include <cstdio>

#include "palette/rgb_file.hpp"
#include "platform/graphics/display_link.hpp"
#include "platform/graphics/graphics.hpp"

namespace kelp::icntool {

namespace {

// The colours come from the graphics interface itself, so they are the ones
// the program shows; it needs a display only to draw, which is not done here.
class NoDisplay final : public DisplayLink {
public:
    bool openDisplay(int, int) override { return false; }
    void resizeDisplay(int, int) override {}
    void closeDisplay() override {}
};

// Both DefaultColours and PaletteColours read their result back through here, so a palette change
// shows up as whatever the graphics interface reports after it, not as the raw table values.
Colours Shown(const Graphics& graphics) {
    Colours colours;
    for (int c = 0; c < 16; ++c) {
        const Rgb rgb = graphics.displayColour(c);
        colours[std::size_t(c)] =
            Colour{static_cast<std::uint8_t>(rgb.red), static_cast<std::uint8_t>(rgb.green),
                   static_cast<std::uint8_t>(rgb.blue)};
    }
    return colours;
}

}  // namespace

Colours DefaultColours() {
    // Declared before graphics, which is built from it, so that it is destroyed after it.
    NoDisplay display;
    const Graphics graphics(display);
    return Shown(graphics);
}

Colours PaletteColours(const PaletteTable& table) {
    NoDisplay display;
    Graphics graphics(display);
    // The table goes by colour number, while setrgbpalette is given map[c]; passing c itself would
    // set the wrong entry wherever the two differ. The map has 16 entries, so the table may hold
    // no more.
    const std::array<std::uint8_t, 16> map = graphics.getpalette();
    for (std::size_t c = 0; c < table.size(); ++c) {
        graphics.setrgbpalette(map[c], table[c].red, table[c].green, table[c].blue);
    }
    return Shown(graphics);
}

Result<Colours> ColoursFor(const std::string* paletteFile) {
    if (paletteFile == nullptr) return DefaultColours();
    // Handed to the reader to fill in, and used only when the outcome is Read.
    PaletteTable table = DefaultPalette();
    const PaletteRead read = ReadPaletteFile(*paletteFile, table);
    switch (read.outcome) {
        case PaletteReadOutcome::Read:
            return PaletteColours(table);
        case PaletteReadOutcome::Missing:
            return Fail("Read of " + *paletteFile + " failed: No such file or directory");
        case PaletteReadOutcome::Failed:
            break;
    }
    return Fail(read.message);
}

std::string HexOf(const Colour& colour) {
    // Room for '#', six hex digits and the closing null: each part is 8 bits wide, so it never
    // takes more than two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
    return text;
}

std::map<std::uint32_t, std::uint8_t> ColourNumberOf(const Colours& colours) {
    std::map<std::uint32_t, std::uint8_t> numberOf;
    // Counts down so that a lower number overwrites a higher one: if 0 and 8 share a colour, 8 is
    // stored first and then replaced by 0.
    for (int c = 15; c >= 0; --c)
        numberOf[ColourKey(colours[std::size_t(c)])] = static_cast<std::uint8_t>(c);
    return numberOf;
}

std::string PixelText(const std::uint8_t* rgba) {
    const std::string hex = HexOf(Colour{rgba[0], rgba[1], rgba[2]});
    return rgba[3] == 255 ? hex : hex + " with alpha " + std::to_string(rgba[3]);
}

}  // namespace kelp::icntool

// SPDX-License-Identifier: MIT
// The palette map, the 64-entry RGB table and the displayed colours.
#include "platform/graphics/graphics.hpp"
#include "platform/graphics_test_fixture.hpp"

namespace kelp::test {
namespace {

using PaletteTest = GraphicsTest;

bool SameRgb(const Rgb& a, const Rgb& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The 16 default colours as shown, 8 bits per channel.
const Rgb kDefaultColours[16] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
};

TEST_F(PaletteTest, DefaultsAreTheEgaMapAndItsColours) {
    const std::array<std::uint8_t, 16> ega = {0,  1,  2,  3,  4,  5,  20, 7,
                                              56, 57, 58, 59, 60, 61, 62, 63};
    EXPECT_EQ(gfx.getpalette(), ega);
    for (int c = 0; c < 16; ++c) {
        const Rgb shown = gfx.displayColour(c);
        EXPECT_TRUE(SameRgb(shown, kDefaultColours[c]))
            << "colour " << c << ": " << shown.red << ", " << shown.green << ", " << shown.blue;
    }
}

TEST_F(PaletteTest, SetrgbpaletteRecoloursTheEntryAtOnce) {
    const std::uint64_t before = gfx.generation();
    gfx.setrgbpalette(20, 63, 0, 21);  // entry 20 shows colour 6
    EXPECT_GT(gfx.generation(), before);
    EXPECT_TRUE(SameRgb(gfx.displayColour(6), Rgb{255, 0, 85}));
    EXPECT_EQ(gfx.getpalette()[6], 20) << "the map is unchanged";
    for (int c : {0, 5, 7, 15})
        EXPECT_TRUE(SameRgb(gfx.displayColour(c), kDefaultColours[c]));

    gfx.setrgbpalette(7, 64 + 10, 128, 63 + 64);  // only the low 6 bits count
    EXPECT_TRUE(SameRgb(gfx.displayColour(7), Rgb{10 * 255 / 63, 0, 255}));

    gfx.setrgbpalette(64, 1, 1, 1);  // no such entry
    gfx.setrgbpalette(-1, 1, 1, 1);
    for (int c = 8; c < 16; ++c)
        EXPECT_TRUE(SameRgb(gfx.displayColour(c), kDefaultColours[c]));

    gfx.setrgbpalette(6, 63, 63, 63);  // an entry no colour shows by default
    EXPECT_TRUE(SameRgb(gfx.displayColour(6), Rgb{255, 0, 85}));
}

}  // namespace
}  // namespace kelp::test

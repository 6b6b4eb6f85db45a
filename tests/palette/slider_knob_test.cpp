// SPDX-License-Identifier: MIT
// The sliders' knobs as the palette screen opens: every slider shows one
// knob at its colour's intensity, whatever the intensity, the middle of the
// range included, and a move takes that knob away with it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "palette/palette_points.hpp"
#include "palette/palette_screen.hpp"
#include "palette/palette_table.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/program_run.hpp"
#include "support/session.hpp"

namespace kelp {
namespace {

namespace pal = test::palette;
using pal::Channel;

// Knob positions: 343 pixels of track for 64 units from x 178.
constexpr int kKnobOf0 = 178;
constexpr int kKnobOf31 = 344;
constexpr int kKnobOf32 = 350;  // 349.5, rounded up
constexpr int kKnobOf33 = 355;
constexpr int kKnobOf41 = 398;
constexpr int kKnobOf63 = 516;

struct Case {
    const char* what;
    std::array<std::int16_t, 3> intensities;  // colour 0's red, green, blue
    std::array<int, 3> knobs;
    std::array<int, 3> values;  // as the value boxes show them
};

const Case kCases[] = {
    {"all three at the middle", {32, 32, 32}, {kKnobOf32, kKnobOf32, kKnobOf32}, {32, 32, 32}},
    {"the middle beside both ends", {0, 32, 112}, {kKnobOf0, kKnobOf32, kKnobOf63}, {0, 32, 63}},
    {"either side of the middle", {31, 63, 33}, {kKnobOf31, kKnobOf63, kKnobOf33}, {31, 63, 33}},
};

constexpr std::array<Channel, 3> kChannels{pal::kRed, pal::kGreen, pal::kBlue};

TEST(PaletteSliderKnob, EachSliderShowsOneKnobAtItsIntensityFromTheStart) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        test::Session s;
        s.openGraphics();
        s.mouse.Init();
        s.mouse.ShowPointer();
        Graphics& g = s.gfx();
        Palette palette;
        palette.table[0].red = c.intensities[0];
        palette.table[0].green = c.intensities[1];
        palette.table[0].blue = c.intensities[2];
        bool looked = false;
        Script& script = s.backend.script();
        script.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            looked = true;
            for (std::size_t k = 0; k < 3; ++k) {
                SCOPED_TRACE("slider " + std::to_string(k));
                EXPECT_EQ(pal::KnobOf(g, kChannels[k]), c.knobs[k]);
                EXPECT_EQ(pal::ValueShown(g, kChannels[k]), c.values[k]);
            }
        });
        // Each slider moved to 41: the knob goes there and none is left
        // where it was.
        for (const Channel k : kChannels)
            pal::Slide(script, k, 400);
        script.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            for (const Channel k : kChannels) {
                EXPECT_EQ(pal::KnobOf(g, k), kKnobOf41) << k;
                EXPECT_EQ(pal::ValueShown(g, k), 41) << k;
            }
        });
        pal::Leave(script);
        PaletteScreen(s.ctx, palette);
        EXPECT_TRUE(looked);
        EXPECT_EQ(palette.table[0].red, 41);
        EXPECT_EQ(palette.table[0].green, 41);
        EXPECT_EQ(palette.table[0].blue, 41);
    }
}

}  // namespace
}  // namespace kelp

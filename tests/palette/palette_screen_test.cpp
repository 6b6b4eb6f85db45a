// SPDX-License-Identifier: MIT
// The palette screen on its own: what it does on a display that is not VGA.
#include <gtest/gtest.h>

#include <vector>

#include "palette/palette_points.hpp"
#include "palette/palette_screen.hpp"
#include "palette/palette_table.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"
#include "support/session.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp {
namespace {

// The EGA driver has one mode: the screen shows its notice until Continue
// is clicked, and does nothing else.
TEST(PaletteScreen, OnEgaShowsANoticeUntilContinueAndChangesNothing) {
    test::Session s;
    Graphics& g = s.gfx();
    g.registerbgidriver(LinkedDriver::EgaVga);
    int driver = kEga;
    int mode = 1;
    g.initgraph(driver, mode, "");
    ASSERT_EQ(g.getmaxmode(), 1);
    s.mouse.Init();
    s.mouse.ShowPointer();
    const Rgb red = g.displayColour(4);

    Palette palette;
    palette.table[4].red = 10;
    const Palette before = palette;
    bool looked = false;
    s.backend.script()
        .move(600, 300)
        .idle(2)
        .checkpoint([&] {
            looked = true;
            EXPECT_TRUE(test::PanelAt(g, 175, 166, 455, 210, true, 7, '0'));
            EXPECT_TRUE(test::RegionMatches(
                g, 184, 170, test::TextPicture("This option only available on VGA", 1, 7)));
            EXPECT_TRUE(test::PanelAt(g, 275, 185, 355, 205, false, 4, '7')) << "Continue, armed";
            EXPECT_EQ(g.pixel(98, 30), 0) << "no palette panel";
        })
        .click(100, 100)  // beside Continue: the notice stays
        .idle(2)
        .click(315, 195);
    PaletteScreen(s.ctx, palette);
    // Returned at the click on Continue; another poll would have ended the
    // script.
    EXPECT_TRUE(looked);
    EXPECT_EQ(palette.table, before.table);
    EXPECT_EQ(palette.file, before.file);
    const Rgb now = g.displayColour(4);
    EXPECT_EQ(now.red, red.red);
    EXPECT_EQ(now.green, red.green);
    EXPECT_EQ(now.blue, red.blue);
}

// A slider held with the pointer still does no work: the frame does not
// change over many polls, so a window neither shows it again nor wakes up.
// A move that changes the value changes the colour, the knob and the value.
TEST(PaletteScreen, AHeldSliderChangesTheFrameOnlyWhenItsValueChanges) {
    using test::palette::OnSlider;
    test::ProgramRun run;
    Graphics& g = run.gfx();
    Script& s = run.script();
    const test::Point start = OnSlider(test::palette::kRed, 300);
    std::uint64_t generation = 0;
    Rgb colour{};
    int knob = 0;
    bool looked = false;
    test::Click(s, test::palette::kMenuEntry).idle(3);
    s.move(start.x, start.y).idle(2).press().idle(2).checkpoint([&] {
        generation = g.generation();
        colour = g.displayColour(0);
        knob = test::palette::KnobOf(g, test::palette::kRed);
        g.takeChanges();
    });
    s.idle(50).checkpoint([&] {
        EXPECT_EQ(g.generation(), generation) << "held still, nothing is drawn";
        const FrameChanges::Taken changes = g.takeChanges();
        EXPECT_FALSE(changes.whole);
        EXPECT_TRUE(changes.areas.empty());
        EXPECT_EQ(g.displayColour(0), colour);
    });
    // Three units to the right: the red of colour 0 grows, the knob follows.
    s.move(start.x + 16, start.y).idle(2).checkpoint([&] {
        looked = true;
        EXPECT_NE(g.generation(), generation);
        EXPECT_GT(g.displayColour(0).red, colour.red);
        EXPECT_EQ(g.displayColour(0).green, colour.green);
        EXPECT_EQ(g.displayColour(0).blue, colour.blue);
        EXPECT_EQ(test::palette::KnobOf(g, test::palette::kRed), knob + 16);
        generation = g.generation();
    });
    s.idle(20).checkpoint([&] { EXPECT_EQ(g.generation(), generation); });
    run.run();
    EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace kelp

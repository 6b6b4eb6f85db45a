// SPDX-License-Identifier: MIT
// BuildMainScreen in both screen heights, first builds and rebuilds.
#include "shell/main_screen.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/graphics/display_setup.hpp"
#include "platform/system/program_exit.hpp"
#include "shell/info.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"
#include "support/temp_dir.hpp"

namespace kelp {
namespace {

// Builds the main screen on a headless session and checks the outcome as zone words, button
// coordinates and pixels of the frame. The constructor body copies Kelp.ICN only after the members
// exist, so a test has the file in its working folder before it calls BuildMainScreen. Member
// order matters: the folder must exist before it is entered, and the session before the screen
// that refers to its parts. Being destroyed in reverse, the screen goes first and the folder last.
class MainScreenBuild : public ::testing::Test {
protected:
    MainScreenBuild() : in(dir.path()) {
        std::filesystem::copy_file(KELP_ICN_PATH, dir / "Kelp.ICN");
    }

    // Zone n of the main zone list as its seven words.
    std::vector<std::int16_t> Zone(int n) const {
        // Zones count from 1 and lie end to end: zone 2 is words 7 to 13. The list must already
        // hold n zones, so build the screen first.
        const auto at = screen.zones().begin() + 7 * (n - 1);
        return {at, at + 7};
    }

    test::TempDir dir;
    test::ScopedChdir in;
    test::Session s;
    MainScreen screen{s.ctx, s.display, s.objects.selector};
};

TEST_F(MainScreenBuild, In640x480TheLowerPartsFollowTheScreenHeight) {
    screen.BuildMainScreen("VGA 2");
    const Graphics& g = s.gfx();
    ASSERT_EQ(g.getmaxy(), 479);
    EXPECT_EQ(screen.screenName(), "VGAHI");
    EXPECT_EQ(Zone(1), (std::vector<std::int16_t>{92, 26, 538, 436, 2, 0, 5}));
    EXPECT_EQ(Zone(2), (std::vector<std::int16_t>{1, 451, 635, 476, 2, 1, 5}));
    // The panels end at 437, the colour bar lies from 445 to 479.
    EXPECT_EQ(screen.button(MainButton::LeftPanel).y2, 437);
    EXPECT_EQ(screen.button(MainButton::RightPanel).y2, 437);
    EXPECT_TRUE(test::RegionMatches(g, 84, 436, "88\n88"));
    // Rows 438 to 444, the black gap between panels and colour bar.
    EXPECT_TRUE(test::RegionMatches(g, 0, 438, test::Solid(640, 7, 0)));
    EXPECT_TRUE(test::RegionMatches(g, 0, 445, test::Solid(640, 3, 7)));
    // Colour 9's swatch starts at x = 40 * 9 + 6 = 366 and is 30 wide, so it ends at 395.
    EXPECT_TRUE(test::RegionMatches(g, 40 * 9 + 6, 451, test::Solid(30, 24, 9)));
    EXPECT_TRUE(test::RegionMatches(g, 0, 478, test::Solid(640, 2, 7)));
    // The information box, re-made for the height, is not on the screen.
    EXPECT_EQ(screen.button(MainButton::InfoBox).y1, 215);
    EXPECT_EQ(screen.button(MainButton::InfoBox).y2, 435);
    EXPECT_EQ(screen.infoBox().text.y1, 335);
    EXPECT_FALSE(screen.button(MainButton::InfoBox).shown);
    // Drawn by hand, since the build only places the box; the corners then prove that the drawing
    // uses the new coordinates.
    DrawInfoBox(s.ctx, screen.infoBox());
    EXPECT_TRUE(test::RegionMatches(g, 190, 215, "FF\nFF"));
    EXPECT_TRUE(test::RegionMatches(g, 449, 434, "88\n88"));
    // The grid area reaches 432; the first icon is still 32 x 20 of 13 pixels.
    EXPECT_EQ(screen.editor().grid().area().y2, 432);
    // Twenty rows of 13 from 99 put the last grid line at 359, well above 432.
    EXPECT_EQ(screen.editor().grid().top(), 99);
    EXPECT_EQ(screen.editor().grid().cellWidth(), 13);
}

TEST_F(MainScreenBuild, ARebuildKeepsTheButtonsStateAndTheSameRequestRedrawsNothing) {
    screen.BuildMainScreen(MainScreen::kStartRequest);
    ASSERT_EQ(s.gfx().getmaxy(), 349);
    // The line tool selected, Grid Lock off, a red left colour.
    screen.button(MainButton::ToolPixel).ToggleDown();
    // A button's look and the drawing state are set separately, so each choice here needs both;
    // the toggles rely on the pixel tool starting pressed.
    screen.button(MainButton::ToolLine).ToggleDown();
    screen.drawing().tool = ToolKind::Line;
    screen.editor().ToggleGridLock();
    screen.drawing().leftColour = 4;
    screen.button(MainButton::LeftColour).SetFaceColour(4);

    screen.BuildMainScreen("VGA 2");
    const Graphics& g = s.gfx();
    ASSERT_EQ(g.getmaxy(), 479);
    // A light top left corner means raised, a dark one pressed.
    EXPECT_TRUE(test::RegionMatches(g, 554, 61, "FF\nFF")) << "pixel tool up";
    EXPECT_TRUE(test::RegionMatches(g, 596, 61, "88\n88")) << "line tool down";
    EXPECT_TRUE(test::RegionMatches(g, 554, 31, "FF\nFF")) << "Grid Lock up";
    EXPECT_EQ(g.pixel(10, 257), 4);
    EXPECT_EQ(screen.drawing().tool, ToolKind::Line);
    EXPECT_EQ(screen.editor().rows(), 20);
    EXPECT_EQ(screen.editor().columns(), 32);

    // A copy, because the next build works on the same frame.
    const std::vector<std::uint8_t> before(g.frame().begin(), g.frame().end());
    const int level = s.mouse.showLevel();
    screen.BuildMainScreen("VGA 2");
    EXPECT_TRUE(before == std::vector<std::uint8_t>(g.frame().begin(), g.frame().end()));
    EXPECT_EQ(s.mouse.showLevel(), level) << "the mouse restarted and shows the pointer";
}

TEST_F(MainScreenBuild, WithoutAMouseTheProgramEnds) {
    // Only the mouse is absent, so a missing display cannot be what ends the build.
    test::Session noMouse({}, HeadlessBackend::Options{.display = true, .mouse = false});
    MainScreen m(noMouse.ctx, noMouse.display, noMouse.objects.selector);
    try {
        m.BuildMainScreen(MainScreen::kStartRequest);
        // Reached only if the build returns instead of throwing.
        FAIL() << "no fatal error";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.message(), "ERROR: Mouse required");
        EXPECT_EQ(e.exitCode(), kFailureExitCode);
    }
}

}  // namespace
}  // namespace kelp

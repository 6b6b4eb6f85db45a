// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/graphics/display_setup.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"

namespace kelp {
namespace {

using test::RegionMatches;
using test::Session;
using test::Solid;

// Drives display set-up and shutdown through a whole session, checking the graphics state and the
// mouse together. Each test makes one or two set-up requests, and where a second follows, the
// fixture first draws a bar and moves and reshapes the pointer, so that what the second request
// resets or keeps can be seen.
struct DisplayFixture : ::testing::Test {
    // A bar of colour 5 away from the pointer, with the pointer shown as the
    // hand at (300, 200).
    void DrawAndShowPointer() {
        s.gfx().setfillstyle(FillStyle::Solid, 5);
        s.gfx().bar(10, 30, 49, 69);
        s.mouse.MoveTo(300, 200);
        s.mouse.ShowPointer();
        s.mouse.SetShape(2);
    }
    // After DrawAndShowPointer the pointer is at x 300 with shape 2, so x 0 and shape 1 can only
    // come from a restart.
    void ExpectMouseRestarted() {
        EXPECT_TRUE(s.mouse.Present());
        EXPECT_EQ(s.mouse.showLevel(), 0);
        EXPECT_EQ(s.mouse.currentShape(), 1);
        EXPECT_EQ(s.mouse.rawX(), 0);
    }

    Session s;
    // Bound to a member of s, so s must stay declared before it.
    Display& display = s.display;
};

TEST_F(DisplayFixture, FirstRequestOpensGraphicsAndStartsTheMouse) {
    s.mouse.Init();  // at program start, in text mode
    display.DisplaySetup("VGA 1 EGA 1");
    EXPECT_TRUE(s.gfx().isOpen());
    EXPECT_EQ(display.device().driver, 9);
    EXPECT_EQ(display.device().mode, 1);
    EXPECT_EQ(display.device().maxY, 349);
    EXPECT_EQ(display.lastRequest(), "VGA 1 EGA 1");
    ExpectMouseRestarted();
}

TEST_F(DisplayFixture, AnotherRequestChangesTheModeAndTheMouseFollowsTheNewHeight) {
    display.DisplaySetup("VGA 1 EGA 1");
    DrawAndShowPointer();
    display.DisplaySetup("VGA 2");
    EXPECT_EQ(display.device().mode, 2);
    EXPECT_EQ(display.device().maxY, 479);
    EXPECT_EQ(display.device().driver, 9);
    EXPECT_TRUE(RegionMatches(s.gfx(), 0, 0, Solid(640, 480, 0))) << "the screen is cleared";
    ExpectMouseRestarted();
    // Row 470 lies beyond 349, the last row of the first mode, so reading it back unclipped shows
    // that the mouse range grew too.
    s.backend.script().move(600, 470);
    s.mouse.Poll(0);
    EXPECT_EQ(s.mouse.rawY(), 470);
}

TEST_F(DisplayFixture, SameRequestLeavesTheModeAloneButRestartsTheMouse) {
    display.DisplaySetup("VGA 2");
    DrawAndShowPointer();
    display.DisplaySetup("VGA 2");
    EXPECT_EQ(display.device().mode, 2);
    // The bar's corners are inclusive: 10 to 49 and 30 to 69 make 40 by 40 pixels.
    EXPECT_TRUE(RegionMatches(s.gfx(), 10, 30, Solid(40, 40, 5))) << "nothing redrawn or cleared";
    ExpectMouseRestarted();
}

TEST_F(DisplayFixture, ShutdownFinishesTheMouseThenClosesGraphics) {
    display.DisplaySetup("VGA 1 EGA 1");
    s.mouse.ShowPointer();
    display.DisplayShutdown();
    EXPECT_FALSE(s.mouse.Present());
    EXPECT_EQ(s.platform.memory.inUse(), 0u);
    EXPECT_FALSE(s.gfx().isOpen());
    EXPECT_FALSE(s.backend.displayOpen());
}

}  // namespace
}  // namespace kelp

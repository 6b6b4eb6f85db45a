// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "platform/input/zones.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"
#include "ui/button.hpp"
#include "ui/message_box.hpp"
#include "ui/ui_pictures.hpp"
#include "ui/ui_screen.hpp"

namespace kelp {
namespace {

using test::Canvas;
using test::PanelAt;
using test::RegionMatches;
using test::RegionPicture;
using test::Session;

using test::Rect;
using test::Screen;

// The worked example on 640 x 350: the box, its two buttons and their
// texts, then presses that must be ignored (between the buttons, the middle
// button on "Yes", outside the box) before the click on "No".
TEST(MessageBox, ResizeQuestionIsLaidOutAndIgnoresStrayPresses) {
    Screen screen;
    Graphics& gfx = screen.gfx();
    bool checked = false;
    screen.script()
        .move(600, 20)
        .checkpoint([&] {
            checked = true;
            EXPECT_TRUE(PanelAt(gfx, 271, 149, 367, 199, true, 7, '0'));
            EXPECT_TRUE(PanelAt(gfx, 278, 179, 307, 192, true, 7, '7'));
            EXPECT_TRUE(PanelAt(gfx, 331, 179, 360, 192, true, 7, '7'));
            EXPECT_TRUE(
                test::Matches(gfx, Canvas(284, 160, 72, 14, '7').centred(320, 167, "Resize?", 1)));
            EXPECT_TRUE(
                test::Matches(gfx, Canvas(281, 181, 24, 10, '7').centred(293, 186, "Yes", 1)));
            EXPECT_TRUE(
                test::Matches(gfx, Canvas(336, 181, 22, 10, '7').centred(346, 186, "No", 1)));
        })
        .click(320, 185)  // on the box between the buttons
        .move(290, 185)
        .press(MouseButton::Middle)
        .release(MouseButton::Middle)
        .click(100, 100)  // outside the box
        .click(345, 185);
    EXPECT_EQ(MessageBox(screen.s.ctx, "//C1Resize?", "Yes", "", "No"), 2);
    EXPECT_TRUE(checked);
}

TEST(MessageBox, ResultIsThePositionAmongThePresentButtons) {
    struct Case {
        std::string message, left, centre, right;
        Rect box;
        int clickX;
        int result;
    };
    const std::vector<Case> cases = {
        {"//C1Q?", "A", "B", "C", {279, 149, 359, 199}, 290, 1},
        {"//C1Q?", "A", "B", "C", {279, 149, 359, 199}, 318, 2},
        {"//C1Q?", "A", "B", "C", {279, 149, 359, 199}, 345, 3},
        {"//C1Resize?", "Yes", "", "No", {271, 149, 367, 199}, 290, 1},
        {"//C1Resize?", "Yes", "", "No", {271, 149, 367, 199}, 345, 2},
        // A long message widens the box; the centre button is its only one.
        {"Magnify must be Off", "", "Continue", "", {239, 149, 399, 199}, 285, 1},
        {"Magnify must be Off", "", "Continue", "", {239, 149, 399, 199}, 355, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.message << " at " << c.clickX);
        Screen screen;
        screen.script()
            .move(600, 20)
            .checkpoint([&] {
                EXPECT_TRUE(
                    PanelAt(screen.gfx(), c.box.x1, c.box.y1, c.box.x2, c.box.y2, true, 7, '0'));
            })
            .click(c.clickX, 185);
        EXPECT_EQ(MessageBox(screen.s.ctx, c.message, c.left, c.centre, c.right), c.result);
    }
}

TEST(MessageBox, PutsBackTheScreenUnderTheBox) {
    Screen screen;
    test::FillPattern(screen.gfx());
    const std::string before = RegionPicture(screen.gfx(), 260, 140, 380, 210);
    screen.s.mouse.ShowPointer();
    // Both pointer shapes take their background buffer on first use.
    screen.s.mouse.SetShape(2);
    screen.s.mouse.SetShape(1);
    const std::size_t memory = screen.s.platform.memory.inUse();
    screen.script().click(290, 185);
    EXPECT_EQ(MessageBox(screen.s.ctx, "//C1Resize?", "Yes", "", "No"), 1);
    EXPECT_EQ(screen.s.mouse.showLevel(), 1);
    EXPECT_EQ(screen.s.platform.memory.inUse(), memory);
    screen.s.mouse.HidePointer();
    EXPECT_TRUE(RegionMatches(screen.gfx(), 260, 140, before));
}

// Without a message the box is a bar 50 to 77 pixels above the bottom that
// stays on the screen.
TEST(MessageBox, BarWithoutMessageStaysNearTheBottom) {
    struct Case {
        int mode;
        std::string left, centre, right;
        Rect bar;
        Rect clicked;
        int result;
    };
    const std::vector<Case> cases = {
        {1, "Prev", "Quit", "Next", {243, 272, 395, 299}, {351, 279, 388, 292}, 3},
        {2, "Prev", "Quit", "Next", {243, 402, 395, 429}, {296, 409, 342, 422}, 2},
        {2, "", "Continue", "", {273, 402, 365, 429}, {280, 409, 358, 422}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", result " << c.result);
        Screen screen(c.mode);
        const std::size_t memory = screen.s.platform.memory.inUse();
        screen.script().click(c.clicked.x1 + 2, c.clicked.y1 + 2);
        EXPECT_EQ(MessageBox(screen.s.ctx, "", c.left, c.centre, c.right), c.result);
        EXPECT_TRUE(PanelAt(screen.gfx(), c.bar.x1, c.bar.y1, c.bar.x2, c.bar.y2, true, 7, '0'));
        EXPECT_TRUE(PanelAt(screen.gfx(), c.clicked.x1, c.clicked.y1, c.clicked.x2, c.clicked.y2,
                            true, 7, '7'));
        EXPECT_EQ(screen.s.platform.memory.inUse(), memory);
    }
}

// Without memory for the box's background the panel and the message are
// not drawn, the buttons are, and the end clears the box to black.
TEST(MessageBox, WithoutMemoryForTheBackgroundClearsTheBoxAtTheEnd) {
    Screen screen;
    Graphics& gfx = screen.gfx();
    test::FillPattern(gfx);
    const std::string before = RegionPicture(gfx, 271, 149, 300, 170);
    screen.s.platform.memory.setLimits(screen.s.platform.memory.inUse() + 600, 600);
    screen.script()
        .move(600, 20)
        .checkpoint([&] {
            EXPECT_TRUE(RegionMatches(gfx, 271, 149, before));
            EXPECT_TRUE(PanelAt(gfx, 278, 179, 307, 192, true, 7, '.'));
        })
        .click(290, 185);
    EXPECT_EQ(MessageBox(screen.s.ctx, "//C1Resize?", "Yes", "", "No"), 1);
    EXPECT_TRUE(RegionMatches(gfx, 270, 148, test::Solid(99, 53, 0)));
    EXPECT_EQ(gfx.pixel(269, 147), (269 + 3 * 147) % 16);
}

// With Grid Lock's snapping installed the pointer moves freely over the
// box, and snaps again afterwards; without it nothing changes.
TEST(AskUser, TakesSnappingOutOfTheBox) {
    struct Case {
        const char* what;
        bool snapping;
        std::string message;
        int xDuring;  // where the pointer at x 293 is reported over the box
        int xAfter;   // where x 293 snaps to afterwards
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"snapping, box", true, "//C1Resize?", 293, 295},
        {"snapping, bar", true, "", 293, 295},
        {"no snapping", false, "//C1Resize?", 293, 293},
    };
    // clang-format on
    // The grid: cells of 14 from (92, 26), snapping to their centres.
    const std::array<SnapZone, 1> grid{SnapZone{92, 26, 639, 349, 7, 7, 14, 14}};
    const WordList gridSteps = MakeSnapTable(grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen;
        MouseDevice& mouse = screen.s.mouse;
        if (c.snapping) mouse.SetSnapTable(gridSteps);
        const bool centre = c.message.empty();
        const int y = centre ? 285 : 185;
        screen.script()
            .move(293, y)
            .checkpoint([&] { EXPECT_EQ(mouse.X(), c.xDuring); })
            .click(293, y);
        const int result = AskUser(screen.s.ctx, c.message, centre ? "" : "Yes",
                                   centre ? "Continue" : "", centre ? "" : "No");
        EXPECT_EQ(result, 1);
        EXPECT_EQ(mouse.Snap(293, y).first, c.xAfter);
    }
}

}  // namespace
}  // namespace kelp

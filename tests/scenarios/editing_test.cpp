// SPDX-License-Identifier: MIT
// Whole sessions through the main loop: drawing with the pixel tool,
// choosing colours, Grid Lock, and buttons that must do nothing.
#include <gtest/gtest.h>

#include <vector>

#include "support/main_screen_points.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::CellColour;
using test::CellX;
using test::CellY;
using test::IconX;
using test::IconY;

TEST(PixelTool, HoldingTheButtonPaintsEveryCellPassedAndAddingRightSwitchesColour) {
    test::ProgramRun run;
    Script& s = run.script();
    s.move(CellX(1), CellY(1)).press(MouseButton::Left);
    s.move(CellX(2), CellY(1)).move(CellX(3), CellY(1)).move(CellX(4), CellY(1));
    s.press(MouseButton::Right).move(CellX(5), CellY(1)).move(CellX(6), CellY(1));
    s.release(MouseButton::Right).release(MouseButton::Left);
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        const Graphics& g = run.gfx();
        const int expected[] = {7, 7, 7, 8, 8, 7, 0};
        for (int column = 1; column <= 7; ++column) {
            EXPECT_EQ(CellColour(g, 1, column), expected[column - 1]) << "cell " << column;
            EXPECT_EQ(g.pixel(IconX(column), IconY(1)), expected[column - 1])
                << "icon pixel " << column;
        }
        EXPECT_EQ(CellColour(g, 2, 1), 0);
        EXPECT_EQ(g.pixel(IconX(1), IconY(2)), 0);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(PixelTool, GridLinesBelongToTheCellRightOrBelowAndTheMarginIsInert) {
    for (bool gridLock : {true, false}) {
        SCOPED_TRACE(gridLock ? "Grid Lock on" : "Grid Lock off");
        test::ProgramRun run;
        Script& s = run.script();
        if (!gridLock) s.click(593, 42);  // Grid Lock button up
        std::vector<std::uint8_t> before;
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            before = test::FrameCopy(run.gfx());
        });
        // Clicks in the grid zone's margin, outside every cell.
        s.click(95, 30).click(100, 300).click(530, 300).click(537, 40);
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            EXPECT_TRUE(before == test::FrameCopy(run.gfx())) << "the margin changed something";
        });
        // On the vertical line between columns 1 and 2, then on the
        // horizontal line between rows 2 and 3.
        s.click(121, CellY(1)).click(CellX(5), 62);
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            const Graphics& g = run.gfx();
            EXPECT_EQ(CellColour(g, 1, 1), 0);
            EXPECT_EQ(CellColour(g, 1, 2), 7);
            EXPECT_EQ(CellColour(g, 2, 5), 0);
            EXPECT_EQ(CellColour(g, 3, 5), 7);
            EXPECT_EQ(g.pixel(IconX(2), IconY(1)), 7);
            EXPECT_EQ(g.pixel(IconX(5), IconY(3)), 7);
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

TEST(ColourBar, EachButtonSetsItsOwnColour) {
    test::ProgramRun run;
    Script& s = run.script();
    // Swatch 12 with the left button, 9 with the right.
    s.click(40 * 12 + 20, 330, MouseButton::Left);
    s.click(40 * 9 + 20, 330, MouseButton::Right);
    // Paint with left and right.
    s.click(CellX(1), CellY(1), MouseButton::Left).click(CellX(2), CellY(1), MouseButton::Right);
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        const Graphics& g = run.gfx();
        EXPECT_EQ(g.pixel(10, 257), 12);  // L Color face
        EXPECT_EQ(g.pixel(10, 291), 9);   // R Color face
        EXPECT_EQ(g.pixel(10, 274), 8);   // LR Color unchanged
        EXPECT_EQ(CellColour(g, 1, 1), 12);
        EXPECT_EQ(CellColour(g, 1, 2), 9);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(ColourBar, LeftAndRightTogetherSetTheLRColourInEitherOrder) {
    struct Case {
        MouseButton first, second;
        int pause;  // idle polls between the two presses
    };
    for (const Case c : {Case{MouseButton::Left, MouseButton::Right, 0},
                         Case{MouseButton::Right, MouseButton::Left, 0},
                         Case{MouseButton::Left, MouseButton::Right, 3},
                         Case{MouseButton::Right, MouseButton::Left, 3}}) {
        SCOPED_TRACE(c.pause);
        test::ProgramRun run;
        Script& s = run.script();
        s.move(40 * 12 + 20, 330).press(c.first).idle(c.pause).press(c.second);
        s.idle(c.pause).release(c.first).release(c.second).idle(2);
        // The next click is not swallowed, whether on the colour bar or in
        // the grid: right on swatch 9, then left in the grid, which paints
        // in the unchanged left colour.
        s.click(40 * 9 + 20, 330, MouseButton::Right).idle(2);
        s.click(CellX(1), CellY(1), MouseButton::Left);
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            const Graphics& g = run.gfx();
            EXPECT_EQ(g.pixel(10, 274), 12);  // LR Color face
            EXPECT_EQ(g.pixel(10, 257), 7);   // L Color as it was
            EXPECT_EQ(g.pixel(10, 291), 9);   // R Color from the click after
            EXPECT_EQ(CellColour(g, 1, 1), 7);
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

TEST(MainLoop, MiddleButtonAloneDoesNothingOnAnyZone) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        before = test::FrameCopy(run.gfx());
    });
    for (auto [x, y] :
         {std::pair{CellX(3), CellY(3)}, {100, 330}, {593, 42}, {610, 75}, {40, 244}, {20, 8}}) {
        s.click(x, y, MouseButton::Middle);
    }
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_TRUE(before == test::FrameCopy(run.gfx())) << "a middle click changed the screen";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(ToolButtons, SelectingMovesTheDownStateAndTheCurrentToolStaysDown) {
    test::ProgramRun run;
    Script& s = run.script();
    s.click(614, 75);  // line tool
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_EQ(run.gfx().pixel(554, 61), 15) << "pixel tool up";
        EXPECT_EQ(run.gfx().pixel(596, 61), 8) << "line tool down";
    });
    s.click(614, 75);  // again: nothing changes
    s.click(572, 75);  // back to the pixel tool
    s.click(CellX(1), CellY(1));
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_EQ(run.gfx().pixel(554, 61), 8) << "pixel tool down";
        EXPECT_EQ(run.gfx().pixel(596, 61), 15) << "line tool up";
        EXPECT_EQ(CellColour(run.gfx(), 1, 1), 7);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

}  // namespace
}  // namespace kelp

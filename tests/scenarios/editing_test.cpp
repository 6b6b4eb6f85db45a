// SPDX-License-Identifier: MIT
// Whole sessions through the main loop: drawing with the pixel tool,
// choosing colours, Grid Lock, and buttons that must do nothing.
#include <gtest/gtest.h>

#include <vector>

#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::CellColour;
using test::CellX;
using test::CellY;
using test::Click;
using test::ColourShown;
using test::IconPixel;
using test::SwatchCentre;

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
            EXPECT_EQ(IconPixel(g, column, 1), expected[column - 1]) << "icon pixel " << column;
        }
        EXPECT_EQ(CellColour(g, 2, 1), 0);
        EXPECT_EQ(IconPixel(g, 1, 2), 0);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// Places in the grid zone's margin, outside every cell, and on the grid's
// lines: the vertical one between columns 1 and 2 in row 1, the horizontal
// one between rows 2 and 3 in column 5.
constexpr test::Point kGridMargin[] = {test::kGridMarginCorner, {100, 300}, {530, 300}, {537, 40}};
const test::Point kBetweenColumnsOneAndTwo{121, CellY(1)};
const test::Point kBetweenRowsTwoAndThree{CellX(5), 62};

TEST(PixelTool, GridLinesBelongToTheCellRightOrBelowAndTheMarginIsInert) {
    for (bool gridLock : {true, false}) {
        SCOPED_TRACE(gridLock ? "Grid Lock on" : "Grid Lock off");
        test::ProgramRun run;
        Script& s = run.script();
        if (!gridLock) Click(s, test::kGridLock);  // Grid Lock button up
        std::vector<std::uint8_t> before;
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            before = test::FrameCopy(run.gfx());
        });
        // Clicks in the grid zone's margin, outside every cell.
        for (const test::Point p : kGridMargin)
            Click(s, p);
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            EXPECT_TRUE(before == test::FrameCopy(run.gfx())) << "the margin changed something";
        });
        // On the vertical line between columns 1 and 2, then on the
        // horizontal line between rows 2 and 3.
        Click(s, kBetweenColumnsOneAndTwo);
        Click(s, kBetweenRowsTwoAndThree);
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            const Graphics& g = run.gfx();
            EXPECT_EQ(CellColour(g, 1, 1), 0);
            EXPECT_EQ(CellColour(g, 1, 2), 7);
            EXPECT_EQ(CellColour(g, 2, 5), 0);
            EXPECT_EQ(CellColour(g, 3, 5), 7);
            EXPECT_EQ(IconPixel(g, 2, 1), 7);
            EXPECT_EQ(IconPixel(g, 5, 3), 7);
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

TEST(ColourBar, EachButtonSetsItsOwnColour) {
    test::ProgramRun run;
    Script& s = run.script();
    // Swatch 12 with the left button, 9 with the right.
    Click(s, SwatchCentre(12), MouseButton::Left);
    Click(s, SwatchCentre(9), MouseButton::Right);
    // Paint with left and right.
    s.click(CellX(1), CellY(1), MouseButton::Left).click(CellX(2), CellY(1), MouseButton::Right);
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        const Graphics& g = run.gfx();
        EXPECT_TRUE(ColourShown(g, ColourSlot::Left, 12));
        EXPECT_TRUE(ColourShown(g, ColourSlot::Right, 9));
        EXPECT_TRUE(ColourShown(g, ColourSlot::Both, 8)) << "unchanged";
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
        s.move(SwatchCentre(12).x, SwatchCentre(12).y).press(c.first).idle(c.pause).press(c.second);
        s.idle(c.pause).release(c.first).release(c.second).idle(2);
        // The next click is not swallowed, whether on the colour bar or in
        // the grid: right on swatch 9, then left in the grid, which paints
        // in the unchanged left colour.
        Click(s, SwatchCentre(9), MouseButton::Right).idle(2);
        s.click(CellX(1), CellY(1), MouseButton::Left);
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
            const Graphics& g = run.gfx();
            EXPECT_TRUE(ColourShown(g, ColourSlot::Both, 12));
            EXPECT_TRUE(ColourShown(g, ColourSlot::Left, 7)) << "as it was";
            EXPECT_TRUE(ColourShown(g, ColourSlot::Right, 9)) << "from the click after";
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
    for (const test::Point p : {test::Cell(3, 3), test::SwatchCentre(2), test::kGridLock,
                                test::kLineTool, test::kExit, test::kInfoMenu}) {
        Click(s, p, MouseButton::Middle);
    }
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_TRUE(before == test::FrameCopy(run.gfx())) << "a middle click changed the screen";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(ToolButtons, SelectingMovesTheDownStateAndTheCurrentToolStaysDown) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, test::kLineTool);
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_TRUE(test::ToolButtonUp(run.gfx(), ToolKind::Pixel));
        EXPECT_TRUE(test::ToolSelected(run.gfx(), ToolKind::Line));
    });
    Click(s, test::kLineTool);  // again: nothing changes
    Click(s, test::kPixelTool);
    s.click(CellX(1), CellY(1));
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_TRUE(test::ToolSelected(run.gfx(), ToolKind::Pixel));
        EXPECT_TRUE(test::ToolButtonUp(run.gfx(), ToolKind::Line));
        EXPECT_EQ(CellColour(run.gfx(), 1, 1), 7);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

}  // namespace
}  // namespace kelp

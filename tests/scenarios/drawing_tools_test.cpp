// SPDX-License-Identifier: MIT
// The shape tools, the flood fill, cut and paste and magnify, driven through
// the main loop as a user's drags and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_command_steps.hpp"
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
using test::DragCells;
using test::IconPicture;
using test::IconPixel;
using test::IconX;
using test::IconY;
using test::Point;
namespace steps = test::steps;

constexpr int kFrameWidth = 640;

void Park(Script& s) {
    s.move(test::kParkX, test::kParkY).idle(2);
}

// Every pixel that differs between two frames lies in the icon or inside a
// grid cell whose icon pixel changed: the drag left nothing of its feedback.
::testing::AssertionResult ChangedOnlyTheIconAndItsCells(const std::vector<std::uint8_t>& before,
                                                         const std::vector<std::uint8_t>& after) {
    const auto at = [](const std::vector<std::uint8_t>& f, int x, int y) {
        return f[static_cast<std::size_t>(y * kFrameWidth + x)];
    };
    const auto iconChanged = [&](int column, int row) {
        return at(before, IconX(column), IconY(row)) != at(after, IconX(column), IconY(row));
    };
    for (int y = 0; y < 350; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            if (at(before, x, y) == at(after, x, y)) continue;
            if (x >= IconX(1) && x <= IconX(32) && y >= IconY(1) && y <= IconY(20)) continue;
            const int column = (x - 108) / 13 + 1;
            const int row = (y - 36) / 13 + 1;
            const bool interior = x > 108 && y > 36 && (x - 108) % 13 != 0 && (y - 36) % 13 != 0;
            if (interior && column <= 32 && row <= 20 && iconChanged(column, row)) continue;
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") changed from " << int(at(before, x, y))
                   << " to " << int(at(after, x, y));
        }
    }
    return ::testing::AssertionSuccess();
}

// Each shape tool dragged from cell (27, 8) to beyond the grid's right
// edge, over the right panel: the shape is clipped at the icon's edge, and
// the feedback leaves nothing behind. The pictures show columns 21 to 32
// and rows 3 to 13 of the icon.
struct ShapeCase {
    const char* name;
    Point tool;
    const char* picture;
};
const ShapeCase kShapeTools[] = {
    {"line", test::kLineTool, R"(
        000000000000
        000000000000
        000000000000
        000000000000
        000000000000
        000000770000
        000000007770
        000000000007
        000000000000
        000000000000
        000000000000)"},
    {"rectangle", test::kRectangleTool, R"(
        000000000000
        000000000000
        000000000000
        000000000000
        000000000000
        000000777777
        000000700000
        000000700000
        000000700000
        000000777777
        000000000000)"},
    {"filled rectangle", test::kFilledRectangleTool, R"(
        000000000000
        000000000000
        000000000000
        000000000000
        000000000000
        000000777777
        000000777777
        000000777777
        000000777777
        000000777777
        000000000000)"},
    {"ellipse", test::kEllipseTool, R"(
        000000000000
        077777777777
        700000000000
        000000000000
        000000000000
        000000000000
        000000000000
        000000000000
        700000000000
        077777777777
        000000000000)"},
    {"filled ellipse", test::kFilledEllipseTool, R"(
        000000000000
        077777777777
        777777777777
        777777777777
        777777777777
        777777777777
        777777777777
        777777777777
        777777777777
        077777777777
        000000000000)"},
};

TEST(ShapeTools, ADragPastTheGridsEdgeIsClippedAndLeavesNoFeedback) {
    for (const ShapeCase& c : kShapeTools) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        std::vector<std::uint8_t> before;
        Click(s, c.tool);
        Park(s);
        s.checkpoint([&] { before = test::FrameCopy(run.gfx()); });
        test::Drag(s, {CellX(27), CellY(8)}, {600, CellY(12)});
        Park(s);
        s.checkpoint([&] {
            const Graphics& g = run.gfx();
            EXPECT_TRUE(test::RegionMatches(g, IconX(21), IconY(3), c.picture));
            EXPECT_TRUE(ChangedOnlyTheIconAndItsCells(before, test::FrameCopy(g)));
            EXPECT_EQ(CellColour(g, 8, 27), IconPixel(g, 27, 8));
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

TEST(ShapeTools, ADragFromACellBackToItselfPaintsThatPixel) {
    for (const ShapeCase& c : {kShapeTools[0], kShapeTools[1], kShapeTools[2]}) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        Click(s, c.tool);
        // Out and back within the grid, ending in the cell it started in.
        s.move(CellX(5), CellY(4)).press().move(CellX(9), CellY(8)).move(CellX(5) + 3, CellY(4));
        s.release();
        Park(s);
        s.checkpoint([&] {
            EXPECT_TRUE(test::RegionMatches(run.gfx(), IconX(4), IconY(3), "000\n070\n000"));
            EXPECT_EQ(CellColour(run.gfx(), 4, 5), 7);
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// Over black cells the feedback of a colour-0 shape is white (over yellow
// ones blue, 14 XOR 15); the shape itself is black.
TEST(ShapeTools, ColourZeroShowsWhiteFeedbackAndPaintsBlack) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, test::SwatchCentre(14));
    Click(s, test::kFilledRectangleTool);
    DragCells(s, 2, 2, 8, 6);
    Click(s, test::SwatchCentre(0));
    Click(s, test::kRectangleTool);
    s.move(CellX(5), CellY(4)).press().move(CellX(12), CellY(9)).idle(2).checkpoint([&] {
        EXPECT_EQ(run.gfx().pixel(CellX(10), CellY(4)), 15);
        EXPECT_EQ(run.gfx().pixel(CellX(6), CellY(4)), 14 ^ 15);
    });
    s.release();
    Park(s);
    s.checkpoint([&] {
        EXPECT_TRUE(test::RegionMatches(run.gfx(), IconX(2), IconY(2), R"(
            EEEEEEE00
            EEEEEEE00
            EEE000000
            EEE0EEE00
            EEE0EEE00
            000000000)"));
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// With one radius 0 the mirror points coincide in pairs and are inverted
// twice: the grid shows nothing while the drag goes on.
TEST(ShapeTools, AnEllipseWithARadiusOfZeroShowsNoFeedback) {
    test::ProgramRun run;
    Script& s = run.script();
    std::string before;
    Click(s, test::kEllipseTool);
    Park(s);
    // Left of the pointer, which hangs below and right of its position.
    const auto grid = [&] {
        return test::RegionPicture(run.gfx(), 92, 26, CellX(15) - 1, CellY(9));
    };
    s.checkpoint([&] { before = grid(); });
    s.move(CellX(5), CellY(5)).press().move(CellX(10), CellY(5)).move(CellX(15), CellY(5));
    s.idle(2).checkpoint([&] { EXPECT_EQ(grid(), before); });
    s.release();
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// A vertical line of the drawing colour inside the ellipse stops the fill.
TEST(ShapeTools, AFilledEllipseStopsAtPixelsOfItsOwnColour) {
    test::ProgramRun run;
    Script& s = run.script();
    for (int row = 2; row <= 10; ++row)
        s.click(CellX(12), CellY(row));
    Click(s, test::kFilledEllipseTool);
    DragCells(s, 10, 6, 14, 9);
    Park(s);
    s.checkpoint([&] {
        const Graphics& g = run.gfx();
        EXPECT_EQ(IconPixel(g, 8, 6), 7);
        EXPECT_EQ(IconPixel(g, 11, 6), 7);
        EXPECT_EQ(IconPixel(g, 13, 6), 0) << "beyond the line";
        EXPECT_EQ(IconPixel(g, 14, 6), 7) << "the outline";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// --- Flood fill --------------------------------------------------------------

TEST(FloodFill, FillsTheWholeRegionAndAPixelOfTheFillColourChangesNothing) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> filled;
    // A line of colour 12 across the icon splits it into two regions.
    Click(s, test::SwatchCentre(12));
    Click(s, test::kLineTool);
    DragCells(s, 1, 10, 32, 10);
    Click(s, test::SwatchCentre(7));
    Click(s, test::kFloodFillTool);
    s.click(CellX(5), CellY(3)).idle(2);
    Park(s);
    s.checkpoint([&] {
        const Graphics& g = run.gfx();
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(1), test::Solid(32, 9, 7)));
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(10), test::Solid(32, 1, 12)));
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(11), test::Solid(32, 10, 0)));
        EXPECT_EQ(CellColour(g, 9, 32), 7);
        filled = test::FrameCopy(g);
    });
    s.click(CellX(20), CellY(2)).idle(2);
    Park(s);
    s.checkpoint([&] { EXPECT_TRUE(filled == test::FrameCopy(run.gfx())); });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// --- Cut and paste -------------------------------------------------------------

// Pixels in colours 9, 10, 12 and 14 from (column, row) to the right.
void PaintRow(Script& s, int column, int row) {
    int c = column;
    for (int colour : {9, 10, 12, 14}) {
        Click(s, test::SwatchCentre(colour));
        s.click(CellX(c++), CellY(row));
    }
    Click(s, test::kCutPasteTool);
}

// Selects cells (c0, r0) to (c1, r1), then moves the frame so that its
// lower-right corner is at the centre of cell (c, r) and clicks there.
void CutAndPaste(Script& s, int c0, int r0, int c1, int r1, Point target) {
    DragCells(s, c0, r0, c1, r1);
    s.move(target.x, target.y).idle().press().idle().release().idle(3);
}

TEST(CutAndPaste, AOneCellSelectionPastesOnePixel) {
    test::ProgramRun run;
    Script& s = run.script();
    PaintRow(s, 3, 3);
    CutAndPaste(s, 4, 3, 4, 3, {CellX(8), CellY(6)});
    Park(s);
    s.checkpoint([&] {
        EXPECT_TRUE(test::RegionMatches(run.gfx(), IconX(3), IconY(3), R"(
            9ACE00
            000000
            000000
            00000A)"));
        EXPECT_EQ(CellColour(run.gfx(), 6, 8), 10);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// The block goes down as it was before the paste, also where it overlaps
// itself, and a drag from the lower right selects what one from the upper
// left does.
TEST(CutAndPaste, AnOverlappingPasteGivesTheBlockAsItWasInEitherDragDirection) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "dragged from the lower right" : "dragged from the upper left");
        test::ProgramRun run;
        Script& s = run.script();
        PaintRow(s, 3, 3);
        if (reversed) {
            CutAndPaste(s, 6, 3, 3, 3, {CellX(7), CellY(3)});
        } else {
            CutAndPaste(s, 3, 3, 6, 3, {CellX(7), CellY(3)});
        }
        Park(s);
        s.checkpoint([&] {
            EXPECT_TRUE(test::RegionMatches(run.gfx(), IconX(2), IconY(3), "099ACE0\n0000000"));
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// A frame partly outside the cells pastes nothing: its upper-left corner
// left of the grid, or the pointer in the grid zone's margin right of it.
TEST(CutAndPaste, ATargetPartlyOutsideTheGridPastesNothing) {
    for (Point target : {Point{CellX(2), CellY(2)}, Point{533, CellY(8)}}) {
        SCOPED_TRACE(target.x);
        test::ProgramRun run;
        Script& s = run.script();
        std::string icon;
        PaintRow(s, 3, 3);
        Park(s);
        s.checkpoint([&] { icon = IconPicture(run.gfx(), 1, 1, 32, 20); });
        CutAndPaste(s, 3, 3, 5, 5, target);
        Park(s);
        s.checkpoint([&] { EXPECT_EQ(IconPicture(run.gfx(), 1, 1, 32, 20), icon); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// After Exit: the unsaved-work question is up, looked at with the pointer
// over its "Return to Program".
void ExpectUnsavedWorkQuestion(Script& s, test::ProgramRun& run) {
    s.move(400, 185).idle().checkpoint([&] {
        EXPECT_TRUE(test::steps::QuestionUp(run.gfx(), steps::kUnsavedExit))
            << "the unsaved-work question";
    });
}

// --- Magnify -------------------------------------------------------------------

// A point inside the window's cell (column, row), for a window of n x n
// cells magnified on 640 x 350 (cells as large as the grid area allows).
Point WindowCell(int n, int column, int row) {
    const int cell = n == 1 ? 275 : n == 6 ? 45 : 0;
    const int left = 92 + (448 - cell * n) / 2;
    const int top = 26 + (280 - cell * n) / 2;
    return {left + cell * (column - 1) + cell / 2, top + cell * (row - 1) + cell / 2};
}

TEST(Magnify, OneCellFillsTheGridAndDrawingChangesOnlyItsPixel) {
    test::ProgramRun run;
    Script& s = run.script();
    std::string icon;
    Click(s, test::kMagnifyTool);
    DragCells(s, 5, 5, 5, 5);
    Park(s);
    s.checkpoint([&] {
        const Graphics& g = run.gfx();
        icon = IconPicture(g, 1, 1, 32, 20);
        EXPECT_TRUE(test::Magnified(g));
        EXPECT_TRUE(test::ToolSelected(g, ToolKind::Pixel));
        EXPECT_TRUE(test::ButtonDown(g, MainButton::ToolMagnify))
            << "the magnify button stays down";
        // One cell of 275 pixels at (178, 28).
        EXPECT_EQ(g.pixel(178, 150), 8);
        EXPECT_EQ(g.pixel(453, 150), 8);
    });
    Click(s, WindowCell(1, 1, 1));
    Park(s);
    s.checkpoint([&] {
        const Graphics& g = run.gfx();
        icon[static_cast<std::size_t>(4 * 33 + 4)] = '7';
        EXPECT_EQ(IconPicture(g, 1, 1, 32, 20), icon);
        EXPECT_EQ(g.pixel(300, 150), 7);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// A line from inside the 6 x 6 window to beyond it changes only pixels of the
// window; going back shows the whole icon with the line, in a grey frame.
TEST(Magnify, ToolsAreClippedToTheWindowAndGoingBackShowsEveryChange) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, test::kMagnifyTool);
    DragCells(s, 5, 5, 10, 10);
    Click(s, test::kLineTool);
    test::Drag(s, WindowCell(6, 1, 3), {535, WindowCell(6, 1, 3).y});
    Park(s);
    s.checkpoint([&] {
        EXPECT_TRUE(test::RegionMatches(run.gfx(), IconX(3), IconY(6), R"(
            0000000000
            0077777700
            0000000000)"));
        EXPECT_EQ(run.gfx().pixel(WindowCell(6, 6, 3).x, WindowCell(6, 6, 3).y), 7);
    });
    Click(s, test::kMagnifyTool);
    Park(s);
    s.checkpoint([&] {
        const Graphics& g = run.gfx();
        EXPECT_TRUE(test::WholeIconShown(g)) << "the frame is grey again";
        EXPECT_TRUE(test::ButtonUp(g, MainButton::ToolMagnify));
        EXPECT_TRUE(test::ToolSelected(g, ToolKind::Pixel));
        for (int column = 4; column <= 11; ++column) {
            EXPECT_EQ(CellColour(g, 7, column), column >= 5 && column <= 10 ? 7 : 0) << column;
        }
        EXPECT_EQ(CellColour(g, 20, 32), 0);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// The black region goes on outside the window, but the fill stops at its
// edge.
TEST(Magnify, AFloodFillStopsAtTheWindowsEdge) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, test::kMagnifyTool);
    DragCells(s, 5, 5, 10, 10);
    Click(s, test::kFloodFillTool);
    Click(s, WindowCell(6, 3, 3)).idle(2);
    Park(s);
    s.checkpoint([&] {
        const Graphics& g = run.gfx();
        std::string expected;
        for (int row = 1; row <= 20; ++row) {
            for (int column = 1; column <= 32; ++column)
                expected += row >= 5 && row <= 10 && column >= 5 && column <= 10 ? '7' : '0';
            expected += '\n';
        }
        EXPECT_EQ(IconPicture(g, 1, 1, 32, 20), expected);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// A rectangle reaching outside the icon magnifies nothing.
TEST(Magnify, ARectangleReachingOutsideTheIconMagnifiesNothing) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, test::kMagnifyTool);
    test::Drag(s, {CellX(30), CellY(5)}, {535, CellY(8)});
    Park(s);
    s.checkpoint([&] {
        const Graphics& g = run.gfx();
        EXPECT_TRUE(test::WholeIconShown(g)) << "the frame stays grey";
        EXPECT_TRUE(test::ButtonUp(g, MainButton::ToolMagnify));
        EXPECT_TRUE(test::ToolSelected(g, ToolKind::Pixel));
        EXPECT_EQ(g.pixel(108, 36), 8) << "the grid is the whole icon";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// Undo and Clear while magnified: the snapshot is of the whole icon, Clear
// blackens the window only, and the icon is still unsaved afterwards, since
// the rest of it keeps its pixels.
TEST(Magnify, UndoRestoresTheWholeIconAndClearBlackensOnlyTheWindow) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, test::kLineTool);
    DragCells(s, 1, 3, 32, 3);
    Click(s, test::kMagnifyTool);
    DragCells(s, 5, 2, 10, 6);
    Click(s, test::kFilledRectangleTool);
    test::Drag(s, WindowCell(6, 1, 1), WindowCell(6, 6, 5));
    Click(s, test::kUndo);
    Click(s, test::kUndo);
    Park(s);
    s.checkpoint([&] {
        const Graphics& g = run.gfx();
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(2), test::Solid(32, 1, 0)));
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(3), test::Solid(32, 1, 7)));
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(4), test::Solid(32, 3, 0)));
        EXPECT_EQ(g.pixel(WindowCell(6, 3, 2).x, WindowCell(6, 3, 2).y), 7);
        EXPECT_EQ(g.pixel(WindowCell(6, 3, 1).x, WindowCell(6, 3, 1).y), 0);
    });
    Click(s, test::kClear);
    Click(s, test::kClear);
    Park(s);
    s.checkpoint([&] {
        EXPECT_TRUE(
            test::RegionMatches(run.gfx(), IconX(1), IconY(3), "77770000007777777777777777777777"));
    });
    Click(s, test::kExit);
    ExpectUnsavedWorkQuestion(s, run);
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// --- The unsaved-work question after every tool --------------------------------

TEST(DrawInGrid, EveryToolsPressLeavesTheIconUnsaved) {
    for (const ToolKind tool :
         {ToolKind::Line, ToolKind::Rectangle, ToolKind::FilledRectangle, ToolKind::Ellipse,
          ToolKind::FilledEllipse, ToolKind::FloodFill, ToolKind::CutPaste, ToolKind::Magnify}) {
        SCOPED_TRACE(tool);
        test::ProgramRun run;
        Script& s = run.script();
        Click(s, test::ToolPoint(tool));
        if (tool == ToolKind::CutPaste) {
            CutAndPaste(s, 3, 3, 4, 4, {CellX(9), CellY(9)});
        } else {
            DragCells(s, 3, 3, 6, 6);
        }
        Click(s, test::kExit);
        ExpectUnsavedWorkQuestion(s, run);
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

}  // namespace
}  // namespace kelp

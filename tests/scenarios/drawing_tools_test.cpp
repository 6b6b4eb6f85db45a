// The shape tools, the flood fill, cut and paste and magnify, driven through
// the main loop as a user's drags and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/main_screen_points.hpp"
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
using test::IconX;
using test::IconY;
using test::Point;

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
            EXPECT_EQ(CellColour(g, 8, 27), g.pixel(IconX(27), IconY(8)));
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
        EXPECT_EQ(g.pixel(IconX(8), IconY(6)), 7);
        EXPECT_EQ(g.pixel(IconX(11), IconY(6)), 7);
        EXPECT_EQ(g.pixel(IconX(13), IconY(6)), 0) << "beyond the line";
        EXPECT_EQ(g.pixel(IconX(14), IconY(6)), 7) << "the outline";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

}  // namespace
}  // namespace kelp

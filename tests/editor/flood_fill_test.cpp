// SPDX-License-Identifier: MIT
// The flood fill on a 64 x 64 icon, where a region can pass the 1,000 pixels
// a single pass may paint.
#include "editor/tools/flood_fill_tool.hpp"

#include <gtest/gtest.h>

#include "editor/editor_fixture.hpp"
#include "editor/icon_editor.hpp"

namespace kelp {
namespace {

class FloodFill64 : public test::EditorFixture {
protected:
    FloodFill64() : EditorFixture(64, 64) {}
    void Put(int c, int r, int colour) {
        s.gfx().putpixel(editor.iconX(c), editor.iconY(r), colour);
    }
    int Pixel(int c, int r) const {
        return s.platform.graphics.pixel(editor.iconX(c), editor.iconY(r));
    }
    // A press in the cell of icon pixel (c, r).
    void FillAt(int c, int r, int colour) {
        const auto [x, y] = editor.CellCenter(r + 1, c + 1);
        fill.Press(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), colour);
    }
    int Count(int colour) const {
        int n = 0;
        for (int r = 0; r < 64; ++r) {
            for (int c = 0; c < 64; ++c)
                n += Pixel(c, r) == colour;
        }
        return n;
    }

    FloodFillTool fill{s.ctx, editor};
};

// A winding corridor one pixel wide, 2,080 pixels long and touching the
// icon's edges: each pass goes on from where the last one stopped, so one
// click fills it all.
TEST_F(FloodFill64, PassesGoOnFromTheLastPendingNeighbourUntilTheRegionIsFull) {
    for (int r = 1; r < 64; r += 2) {
        const int opening = (r / 2) % 2 == 0 ? 63 : 0;
        for (int c = 0; c < 64; ++c) {
            if (c != opening) Put(c, r, 8);
        }
    }
    FillAt(0, 0, 12);
    EXPECT_EQ(Count(12), 32 * 64 + 32);
    EXPECT_EQ(Count(0), 0);
    EXPECT_EQ(editor.grid().CellColour(64, 1), 12) << "the grid shows the fill";
}

// An open 4,096-pixel icon takes more than one pass; what a click leaves
// unpainted a further click fills.
TEST_F(FloodFill64, ALargeRegionTakesSeveralPassesAndFurtherClicksFillTheRest) {
    FillAt(32, 32, 5);
    const int first = Count(5);
    EXPECT_GT(first, static_cast<int>(FloodFillTool::kPassLimit));
    for (int click = 0; click < 64 && Count(0) > 0; ++click) {
        for (int r = 0, done = 0; r < 64 && !done; ++r) {
            for (int c = 0; c < 64; ++c) {
                if (Pixel(c, r) == 0) {
                    FillAt(c, r, 5);
                    done = 1;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(Count(5), 64 * 64);
    // The box's margin, read as the target colour, is never painted.
    EXPECT_EQ(s.gfx().pixel(editor.iconX(-1), editor.iconY(10)), 0);
    EXPECT_EQ(s.gfx().pixel(editor.iconX(64), editor.iconY(10)), 0);
}

}  // namespace
}  // namespace kelp

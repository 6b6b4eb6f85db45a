// SPDX-License-Identifier: MIT
// Shift, Undo and Clear on the editor itself, where a magnified window can
// be set up directly: Clear stops at the window, a shift moves the whole
// icon under it, and the temporary image of a shift comes from the memory
// guard.
#include "editor/shift_undo_clear.hpp"

#include <gtest/gtest.h>

#include "editor/editor_fixture.hpp"
#include "editor/icon_editor.hpp"
#include "platform/system/program_exit.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"

namespace kelp {
namespace {

// The editor over its own preview box, Grid Lock and Clear buttons, with the
// start-up icon of 32 x 20 pixels.
class ShiftUndoClearTest : public test::EditorFixture {
protected:
    ShiftUndoClearTest() {
        clear.Init(554, 287, 632, 303, "//C1//JH//JVClear");
        clear.Show();
    }
    // The view as magnify leaves it: the window of 10 x 6 pixels whose upper
    // left pixel is the icon's (5, 4), in grid cells (1, 1) to (6, 10).
    void MagnifyWindow() { ASSERT_TRUE(editor.MagnifyTo(5, 4, 14, 9)); }
    void FillIcon(int colour) {
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 32; ++c)
                s.gfx().putpixel(editor.iconX(c), editor.iconY(r), colour);
        }
    }
    ::testing::AssertionResult IconMatches(int c, int r, const std::string& picture) {
        return test::RegionMatches(s.gfx(), editor.iconX(c), editor.iconY(r), picture);
    }
    ::testing::AssertionResult CellsAre(int colour) {
        for (int row = 1; row <= editor.rows(); ++row) {
            for (int column = 1; column <= editor.columns(); ++column) {
                if (editor.grid().CellColour(row, column) != colour)
                    return ::testing::AssertionFailure()
                           << "cell (" << row << ", " << column << ") is "
                           << int{editor.grid().CellColour(row, column)};
            }
        }
        return ::testing::AssertionSuccess();
    }

    Button clear{s.ctx};
};

TEST_F(ShiftUndoClearTest, ClearWhileMagnifiedBlackensOnlyTheWindowAndUndoBringsItBack) {
    FillIcon(9);
    EXPECT_TRUE(editor.showsWholeIcon());
    MagnifyWindow();
    EXPECT_FALSE(editor.showsWholeIcon());
    s.backend.script().click(593, 295);
    ASSERT_TRUE(ClearIcon(editor, clear));

    EXPECT_TRUE(IconMatches(5, 4, test::Solid(10, 6, 0)));
    // The ring of pixels around the window keeps its colour, and so do the
    // icon's corners.
    EXPECT_TRUE(IconMatches(4, 3, test::Solid(12, 1, 9)));
    EXPECT_TRUE(IconMatches(4, 10, test::Solid(12, 1, 9)));
    EXPECT_TRUE(IconMatches(4, 3, test::Solid(1, 8, 9)));
    EXPECT_TRUE(IconMatches(15, 3, test::Solid(1, 8, 9)));
    EXPECT_TRUE(IconMatches(0, 0, "9"));
    EXPECT_TRUE(IconMatches(31, 19, "9"));
    EXPECT_TRUE(CellsAre(0));

    Shift(editor, 0, 0);
    EXPECT_TRUE(IconMatches(0, 0, test::Solid(32, 20, 9)));
    EXPECT_TRUE(CellsAre(9));
}

TEST_F(ShiftUndoClearTest, ClearNotConfirmedChangesNothing) {
    FillIcon(9);
    MagnifyWindow();
    s.backend.script().click(300, 200);
    EXPECT_FALSE(ClearIcon(editor, clear));
    EXPECT_TRUE(IconMatches(0, 0, test::Solid(32, 20, 9)));
    EXPECT_TRUE(CellsAre(9));
}

TEST_F(ShiftUndoClearTest, AShiftWhileMagnifiedMovesTheWholeIconUnderTheWindow) {
    Graphics& g = s.gfx();
    g.putpixel(editor.iconX(15), editor.iconY(6), 12);   // right beside the window
    g.putpixel(editor.iconX(20), editor.iconY(15), 11);  // far from it
    g.putpixel(editor.iconX(0), editor.iconY(0), 10);    // at the left edge
    MagnifyWindow();
    EXPECT_TRUE(CellsAre(0));
    editor.TakeSnapshot();
    Shift(editor, -1, 0);
    EXPECT_TRUE(IconMatches(14, 6, "C0"));
    EXPECT_TRUE(IconMatches(19, 15, "B0"));
    EXPECT_TRUE(IconMatches(0, 0, "0")) << "pushed out at the left edge";
    // The pixel from beside the window shows in its last column.
    EXPECT_EQ(editor.grid().CellColour(3, 10), 12);
    EXPECT_EQ(editor.grid().CellColour(3, 9), 0);
}

TEST_F(ShiftUndoClearTest, AShiftWithoutMemoryForItsImageIsFatal) {
    FillIcon(9);
    s.platform.memory.setLimits(s.platform.memory.inUse(), 0);
    try {
        Shift(editor, 1, 0);
        FAIL() << "the shift went on without memory";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.message(), "ERROR: insufficient memory to continue (Undo Pixs)");
        EXPECT_EQ(e.exitCode(), kFailureExitCode);
    }
}

}  // namespace
}  // namespace kelp

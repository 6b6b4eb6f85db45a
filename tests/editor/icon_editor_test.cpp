// SPDX-License-Identifier: MIT
#include "editor/icon_editor.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "editor/editor_fixture.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"

namespace kelp {
namespace {

// The editor over its own preview box and Grid Lock button, with the
// start-up grid of 20 x 32 cells.
class IconEditorTest : public test::EditorFixture {
protected:
    int CellColour(int row, int column) const { return editor.grid().CellColour(row, column); }
    int IconPixel(int c, int r) const {
        return s.platform.graphics.pixel(editor.iconX(c), editor.iconY(r));
    }
};

TEST_F(IconEditorTest, ThePreviewBoxHoldsABlackIconWithAMargin) {
    // 32 x 20: the box (24, 29)-(63, 54), the icon at (28, 32).
    EXPECT_EQ(preview.x1, 24);
    EXPECT_EQ(preview.y1, 29);
    EXPECT_EQ(preview.x2, 63);
    EXPECT_EQ(preview.y2, 54);
    EXPECT_EQ(editor.iconX(0), 28);
    EXPECT_EQ(editor.iconY(0), 32);
    EXPECT_TRUE(test::RegionMatches(s.gfx(), 26, 31, test::Solid(36, 22, 0)));
    EXPECT_EQ(editor.snapshot().size(), Graphics::imagesize(24, 29, 63, 54));
    EXPECT_EQ(image::Width(editor.snapshot().data()), 40);
    EXPECT_EQ(image::Height(editor.snapshot().data()), 26);
}

TEST_F(IconEditorTest, SetPixelPaintsTheIconPixelAndItsCell) {
    editor.SetPixel(editor.CellCenter(3, 5).first, editor.CellCenter(3, 5).second, 12);
    EXPECT_EQ(IconPixel(4, 2), 12);
    EXPECT_EQ(CellColour(3, 5), 12);
    // Outside the cells nothing happens.
    const std::vector<std::uint8_t> before(s.gfx().frame().begin(), s.gfx().frame().end());
    editor.SetPixel(95, 30, 12);
    editor.SetPixel(530, 300, 12);
    EXPECT_TRUE(before ==
                std::vector<std::uint8_t>(s.gfx().frame().begin(), s.gfx().frame().end()));
}

TEST_F(IconEditorTest, RefreshWithADisplacementShowsTheShiftedIcon) {
    Graphics& g = s.gfx();
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 32; ++c)
            g.putpixel(editor.iconX(c), editor.iconY(r), 1 + (c % 14));
    }
    editor.Refresh(0, 0);
    EXPECT_EQ(CellColour(1, 1), 1);
    EXPECT_EQ(CellColour(1, 32), 1 + 31 % 14);
    // Shown as shifted one to the left: the last column shows the black
    // margin right of the icon.
    editor.Refresh(-1, 0);
    EXPECT_EQ(CellColour(1, 1), 2);
    EXPECT_EQ(CellColour(20, 31), 1 + 31 % 14);
    for (int row = 1; row <= 20; ++row)
        EXPECT_EQ(CellColour(row, 32), 0) << "row " << row;
}

TEST_F(IconEditorTest, RebuildPreviewMakesTheIconBlackAndSnapshotsIt) {
    editor.SetPixel(editor.CellCenter(1, 1).first, editor.CellCenter(1, 1).second, 14);
    ASSERT_TRUE(editor.ResizeTo(16, 16));
    EXPECT_EQ(preview.x1, 32);
    EXPECT_EQ(preview.x2, 55);
    EXPECT_EQ(preview.y2, 50);
    EXPECT_TRUE(test::RegionMatches(s.gfx(), 34, 31, test::Solid(20, 18, 0)));
    EXPECT_EQ(CellColour(1, 1), 0);
    // The undo image is the black box.
    editor.StampSnapshot(0, 100);
    EXPECT_TRUE(test::RegionMatches(s.gfx(), 2, 102, test::Solid(20, 18, 0)));
}

// An icon whose every pixel differs from its neighbours: 1 + (c + 3r) % 14.
class PatternedIcon : public IconEditorTest {
protected:
    PatternedIcon() {
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 32; ++c)
                s.gfx().putpixel(editor.iconX(c), editor.iconY(r), Colour(c, r));
        }
        editor.Refresh(0, 0);
    }
    static int Colour(int c, int r) { return 1 + (c + 3 * r) % 14; }
    // Every cell shows the icon pixel of the window from (c0, r0).
    ::testing::AssertionResult CellsShowFrom(int c0, int r0) const {
        for (int row = 1; row <= editor.rows(); ++row) {
            for (int column = 1; column <= editor.columns(); ++column) {
                if (CellColour(row, column) != Colour(c0 + column - 1, r0 + row - 1))
                    return ::testing::AssertionFailure() << "cell (" << row << ", " << column
                                                         << ") is " << CellColour(row, column);
            }
        }
        return ::testing::AssertionSuccess();
    }
};

// The corners may come in either order; back to the whole icon, every cell
// shows its pixel again.
TEST_F(PatternedIcon, MagnifyToShowsTheWindowAndShowWholeIconComesBack) {
    for (const auto [c0, r0, c1, r1] : {std::array{5, 4, 14, 9}, {14, 9, 5, 4}, {14, 4, 5, 9}}) {
        SCOPED_TRACE(testing::Message() << c0 << "," << r0 << " to " << c1 << "," << r1);
        ASSERT_TRUE(editor.MagnifyTo(c0, r0, c1, r1));
        EXPECT_EQ(editor.rows(), 6);
        EXPECT_EQ(editor.columns(), 10);
        EXPECT_FALSE(editor.showsWholeIcon());
        EXPECT_EQ(editor.cellPixelX(1), editor.iconX(5));
        EXPECT_TRUE(CellsShowFrom(5, 4));
        editor.ShowWholeIcon();
        EXPECT_EQ(editor.rows(), 20);
        EXPECT_EQ(editor.columns(), 32);
        EXPECT_TRUE(editor.showsWholeIcon());
        EXPECT_TRUE(CellsShowFrom(0, 0));
    }
}

TEST_F(PatternedIcon, MagnifyToRefusesARectangleNotWhollyInsideTheIcon) {
    const std::vector<std::uint8_t> before = test::FrameCopy(s.gfx());
    for (const auto [c0, r0, c1, r1] : {std::array{-1, 0, 3, 3},
                                        {0, -1, 3, 3},
                                        {28, 0, 32, 3},
                                        {32, 0, 28, 3},
                                        {0, 16, 3, 20},
                                        {0, 0, 31, 20}}) {
        EXPECT_FALSE(editor.MagnifyTo(c0, r0, c1, r1))
            << c0 << "," << r0 << " to " << c1 << "," << r1;
        EXPECT_TRUE(editor.showsWholeIcon());
    }
    EXPECT_TRUE(before == test::FrameCopy(s.gfx())) << "nothing was drawn";
}

// The copy is the icon alone, without the box's margin, also while the grid
// shows a window.
TEST_F(PatternedIcon, CopyIconHoldsTheIconsPixels) {
    ASSERT_TRUE(editor.MagnifyTo(2, 2, 5, 5));
    const Block copy = editor.CopyIcon("copy for the test");
    EXPECT_EQ(image::Width(copy.data()), 32);
    EXPECT_EQ(image::Height(copy.data()), 20);
    s.gfx().putimage(0, 100, copy.data(), PutMode::Copy);
    EXPECT_EQ(test::RegionPicture(s.gfx(), 0, 100, 31, 119),
              test::RegionPicture(s.gfx(), editor.iconX(0), editor.iconY(0), editor.iconX(31),
                                  editor.iconY(19)));
}

}  // namespace
}  // namespace kelp

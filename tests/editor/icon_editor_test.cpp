// SPDX-License-Identifier: MIT
#include "editor/icon_editor.hpp"

#include <gtest/gtest.h>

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
    int CellColour(int row, int column) const { return editor.grid().CellColor(row, column); }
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

}  // namespace
}  // namespace kelp

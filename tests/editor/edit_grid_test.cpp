// SPDX-License-Identifier: MIT
#include "editor/edit_grid.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/picture.hpp"
#include "support/session.hpp"

namespace kelp {
namespace {

struct GridCase {
    const char* name;
    int mode;
    int rows;
    int columns;
    int cell;
    int gridLeft;
    int gridTop;
};

// Readable values in test names and failure messages.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name << " (mode " << c.mode << ", " << c.rows << " x " << c.columns << " cells of "
        << c.cell << " at " << c.gridLeft << ", " << c.gridTop << ")";
}

// Mode 1 is 640 x 350, mode 2 is 640 x 480.
// clang-format off
const GridCase kGridCases[] = {
    {"Screen350Grid20x32", 1, 20, 32, 13, 108, 36},
    {"Screen350Grid64x64", 1, 64, 64, 4, 188, 38},
    {"Screen350Grid1x1", 1, 1, 1, 275, 178, 28},
    {"Screen480Grid64x64", 2, 64, 64, 6, 124, 37},
    {"Screen480Grid20x32", 2, 20, 32, 13, 108, 99},
};
// clang-format on

class EditGridGeometry : public ::testing::TestWithParam<GridCase> {};

// Cell sizes are the nearest integer of the area over the count, made square
// and lowered until a margin is left; the grid is centred in the area.
TEST_P(EditGridGeometry, CellSizeAndPlace) {
    const GridCase c = GetParam();
    test::Session s;
    s.openGraphics(c.mode);
    EditGrid grid(s.ctx);
    grid.Init(92, 26, 14, 14, (s.gfx().getmaxy() - 69) / 14, 32);
    ASSERT_TRUE(grid.Resize(c.rows, c.columns));
    EXPECT_EQ(grid.cellWidth(), c.cell);
    EXPECT_EQ(grid.cellHeight(), c.cell);
    EXPECT_EQ(grid.left(), c.gridLeft);
    EXPECT_EQ(grid.top(), c.gridTop);
}

INSTANTIATE_TEST_SUITE_P(Sizes, EditGridGeometry, ::testing::ValuesIn(kGridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The start-up grid on 640 x 350: 20 x 32 cells of 13 pixels at (108, 36).
class EditGridTest : public ::testing::Test {
protected:
    EditGridTest() {
        s.openGraphics(1);
        grid.Init(92, 26, 14, 14, 20, 32);
        EXPECT_TRUE(grid.Resize(20, 32));
    }
    test::Session s;
    EditGrid grid{s.ctx};
};

TEST_F(EditGridTest, RefusesSizesWithoutRoomForCells) {
    for (auto [rows, columns] : {std::pair{0, 5}, {5, 0}, {-1, 3}, {400, 10}, {10, 500}}) {
        EXPECT_FALSE(grid.Resize(rows, columns)) << rows << " x " << columns;
        EXPECT_EQ(grid.rows(), 20);
        EXPECT_EQ(grid.columns(), 32);
        EXPECT_EQ(grid.cellWidth(), 13);
    }
}

TEST_F(EditGridTest, CellAtTruncatesTowardZeroAndLinesBelongRightAndBelow) {
    struct Case {
        int x, y, row, column;
    };
    for (const Case c :
         {Case{108, 36, 1, 1}, Case{120, 48, 1, 1}, Case{121, 49, 2, 2}, Case{95, 30, 0, 0},
          Case{83, 11, 0, 0}, Case{82, 10, -1, -1}, Case{524, 296, 21, 33}}) {
        const auto [row, column] = grid.CellAt(c.x, c.y);
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(column, c.column) << c.x << "," << c.y;
    }
    EXPECT_EQ(grid.CellCenter(1, 1), std::make_pair(114, 42));
    EXPECT_EQ(grid.CellCenter(20, 32), std::make_pair(517, 289));
}

// With 64 rows the cells are 4 pixels high; the colour read back must be the
// cell's own, not the grid line's below it.
TEST_F(EditGridTest, SmallCellsReadTheirOwnColour) {
    ASSERT_TRUE(grid.Resize(64, 64));
    grid.Draw();
    grid.PaintCell(10, 10, 12);
    EXPECT_EQ(grid.CellColour(10, 10), 12);
    EXPECT_EQ(grid.CellColour(11, 10), 0);
    EXPECT_EQ(grid.CellColour(10, 11), 0);
}

TEST_F(EditGridTest, DrawShowsLinesAndBlackCells) {
    grid.Draw();
    EXPECT_TRUE(test::RegionMatches(s.gfx(), 108, 36, R"(
        88888888888888
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        80000000000008
        88888888888888)"));
    grid.PaintCell(1, 1, 14);
    grid.PaintCell(0, 1, 14);   // outside: nothing
    grid.PaintCell(1, 33, 14);  // outside: nothing
    EXPECT_TRUE(test::RegionMatches(s.gfx(), 108, 36, R"(
        88888888888888
        8EEEEEEEEEEEE8
        8EEEEEEEEEEEE8)"));
    EXPECT_TRUE(test::RegionMatches(s.gfx(), 108, 28, test::Solid(14, 1, 7)));
    EXPECT_TRUE(test::RegionMatches(s.gfx(), 524, 36,
                                    "8"
                                    "0"));
}

}  // namespace
}  // namespace kelp

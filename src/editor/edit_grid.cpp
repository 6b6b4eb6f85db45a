// SPDX-License-Identifier: MIT
#include "editor/edit_grid.hpp"

#include <algorithm>
#include <cmath>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"

namespace kelp {

namespace {

// Halves away from zero.
int Nearest(double v) {
    return static_cast<int>(std::lround(v));
}

// The smallest cell that keeps an interior pixel inside its grid lines.
constexpr int kMinCell = 2;

// The grid lines: solid, one pixel wide, dark grey.
constexpr std::uint8_t kLineColour = 8;

// Sums are formed in int and narrowed only when stored, because the members and the SnapZone
// fields are 16-bit words.
std::int16_t Word(int v) {
    return static_cast<std::int16_t>(v);
}

}  // namespace

EditGrid::EditGrid(Context& ctx) : ctx_(ctx), frame_(ctx), panel_(ctx) {}

void EditGrid::Init(int x1, int y1, int cellW, int cellH, int rowCount, int columnCount) {
    areaX1_ = Word(x1);
    areaY1_ = Word(y1);
    cellWidth_ = Word(cellW);
    cellHeight_ = Word(cellH);
    rows_ = Word(rowCount);
    columns_ = Word(columnCount);
    // The area is made to fit these cells exactly, so the centring below adds nothing and the
    // cells start at (x1, y1). With x1 92 and 32 columns of 14 pixels, areaX2_ is 92 + 448 = 540.
    // Later calls of Resize keep this area and fit other cell counts into it.
    areaX2_ = Word(x1 + cellW * columnCount);
    areaY2_ = Word(y1 + cellH * rowCount);
    left_ = Word(x1 + (areaX2_ - x1 - cellW * columnCount) / 2);
    top_ = Word(y1 + (areaY2_ - y1 - cellH * rowCount) / 2);
    frame_.Init(areaX1_ - 2, areaY1_ - 2, areaX2_ + 2, areaY2_ + 2, "");
    panel_.Init(areaX1_ - 2, areaY1_ - 2, areaX2_ + 2, areaY2_ + 2, "");
    panel_.SetFaceColour(0);
}

bool EditGrid::Resize(int rowCount, int columnCount) {
    if (rowCount <= 0 || columnCount <= 0) return false;
    // Cells are square, so the tighter direction decides. This first guess may be too large by
    // rounding or by leaving no margin, which the loop below corrects.
    int size = std::min(Nearest(double(areaX2_ - areaX1_) / columnCount),
                        Nearest(double(areaY2_ - areaY1_) / rowCount));
    // The 5 and 4 are the panel's overhang to the right and below the cells. In an area 448 wide,
    // 32 columns start at 14, but 448 + 5 does not fit; 13 gives 416 + 5, which does.
    while (size >= kMinCell && !(size * columnCount + areaX1_ + 5 < areaX2_ &&
                                 size * rowCount + areaY1_ + 4 < areaY2_)) {
        --size;
    }
    // No member has been written up to this point, so a refused count leaves the old grid fully
    // usable.
    if (size < kMinCell) return false;
    cellWidth_ = Word(size);
    cellHeight_ = Word(size);
    rows_ = Word(rowCount);
    columns_ = Word(columnCount);
    // Half of the space left over goes before the cells: 448 - 416 leaves 32, so the cells start
    // 16 pixels into the area.
    left_ = Word((areaX2_ - areaX1_ - cellWidth_ * columns_) / 2 + areaX1_);
    top_ = Word((areaY2_ - areaY1_ - cellHeight_ * rows_) / 2 + areaY1_);
    panel_.Init(left_ - 4, top_ - 3, left_ + cellWidth_ * columns_ + 5,
                top_ + cellHeight_ * rows_ + 4, "");
    panel_.SetFaceColour(0);
    // Set outright instead of toggled, so repeated calls of Resize cannot flip the panel up.
    panel_.down = true;
    return true;
}

void EditGrid::Draw() {
    Graphics& g = ctx_.gfx;
    const LineSettings oldLine = g.getlinesettings();
    const int oldColour = g.getcolor();
    g.setlinestyle(LineStyle::Solid, 0, kNormWidth);
    g.setcolor(kLineColour);
    {
        const HiddenPointer hidden(ctx_.mouse);
        // The order matters: the frame covers the whole area, so the panel must be shown after it,
        // and the lines are drawn last, on top of the panel.
        panel_.Hide();
        frame_.Show();
        panel_.Show();
        const int right = left_ + cellWidth_ * columns_;
        const int bottom = top_ + cellHeight_ * rows_;
        // Runs up to and including rows_, since n cells need n + 1 lines; the columns below do the
        // same.
        for (int i = 0; i <= rows_; ++i) {
            g.line(left_, top_ + cellHeight_ * i, right, top_ + cellHeight_ * i);
        }
        for (int j = 0; j <= columns_; ++j) {
            g.line(left_ + cellWidth_ * j, top_, left_ + cellWidth_ * j, bottom);
        }
    }
    g.setlinestyle(oldLine.style, oldLine.pattern, oldLine.thickness);
    g.setcolor(oldColour);
}

// Samples the middle row of the cell's interior (between its grid lines), so
// that cells only a few pixels high read their own colour, not a line's.
std::uint8_t EditGrid::CellColour(int row, int column) const {
    const int x = left_ + (column - 1) * cellWidth_ + cellWidth_ / 2;
    // For a cell 13 high this is offset 6 of the interior's 1 to 12; for the smallest cell, 2
    // high, it is offset 1, the only interior row.
    const int y = top_ + (row - 1) * cellHeight_ + 1 + (cellHeight_ - 2) / 2;
    return static_cast<std::uint8_t>(ctx_.gfx.getpixel(x, y));
}

void EditGrid::PaintCell(int row, int column, int colour) {
    if (!hasCell(row, column)) return;
    if (CellColour(row, column) == colour) return;
    Graphics& g = ctx_.gfx;
    g.setfillstyle(FillStyle::Solid, colour);
    const HiddenPointer hidden(ctx_.mouse);
    // The bar stays one pixel inside the lines on each side, so painting a cell never damages the
    // grid lines it shares with its neighbours.
    g.bar(left_ + (column - 1) * cellWidth_ + 1, top_ + (row - 1) * cellHeight_ + 1,
          left_ + column * cellWidth_ - 1, top_ + row * cellHeight_ - 1);
}

std::pair<int, int> EditGrid::CellAt(int x, int y) const {
    // The 1 is added before the cast, which cuts towards zero. One pixel left of the grid with
    // cells 13 wide gives -0.08 + 1 = 0.92, hence column 0, outside; an integer division would
    // have given column 1.
    const int column = static_cast<int>(double(x - left_) / cellWidth_ + 1.0);
    const int row = static_cast<int>(double(y - top_) / cellHeight_ + 1.0);
    return {row, column};
}

// The pair is x first, while CellAt returns the row first.
std::pair<int, int> EditGrid::CellCenter(int row, int column) const {
    return {(column - 1) * cellWidth_ + left_ + cellWidth_ / 2,
            (row - 1) * cellHeight_ + top_ + cellHeight_ / 2};
}

bool EditGrid::hasCell(int row, int column) const {
    return 1 <= row && row <= rows_ && 1 <= column && column <= columns_;
}

// The half cell is the same offset that CellCenter adds, and the full cell is the step to the next
// centre. The result describes the present cells only, so it must be fetched again after Resize.
SnapZone EditGrid::cellSnapZone() const {
    return {left_,
            top_,
            Word(left_ + cellWidth_ * columns_),
            Word(top_ + cellHeight_ * rows_),
            Word(cellWidth_ / 2),
            Word(cellHeight_ / 2),
            cellWidth_,
            cellHeight_};
}

}  // namespace kelp

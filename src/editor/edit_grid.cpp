// SPDX-License-Identifier: MIT
#include "editor/edit_grid.hpp"

#include <algorithm>
#include <cmath>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"

namespace kelp {

namespace {

// Halves away from zero.
int Nearest(double v) {
    return static_cast<int>(std::lround(v));
}

// The smallest cell that keeps an interior pixel inside its grid lines.
constexpr int kMinCell = 2;

}  // namespace

EditGrid::EditGrid(Context& ctx) : frame(ctx), panel(ctx), ctx_(ctx) {}

void EditGrid::Init(int x1, int y1, int cellW, int cellH, int rowCount, int columnCount) {
    areaX1 = static_cast<std::int16_t>(x1);
    areaY1 = static_cast<std::int16_t>(y1);
    cellWidth = static_cast<std::int16_t>(cellW);
    cellHeight = static_cast<std::int16_t>(cellH);
    rows = static_cast<std::int16_t>(rowCount);
    columns = static_cast<std::int16_t>(columnCount);
    areaX2 = static_cast<std::int16_t>(x1 + cellW * columnCount);
    areaY2 = static_cast<std::int16_t>(y1 + cellH * rowCount);
    gridLeft = static_cast<std::int16_t>(x1 + (areaX2 - x1 - cellW * columnCount) / 2);
    gridTop = static_cast<std::int16_t>(y1 + (areaY2 - y1 - cellH * rowCount) / 2);
    lineColor = 8;
    lineStyle = LineStyle::Solid;
    linePattern = 0;
    lineThickness = kNormWidth;
    frame.Init(areaX1 - 2, areaY1 - 2, areaX2 + 2, areaY2 + 2, "");
    panel.Init(areaX1 - 2, areaY1 - 2, areaX2 + 2, areaY2 + 2, "");
    panel.SetFaceColor(0);
}

bool EditGrid::Resize(int rowCount, int columnCount) {
    if (rowCount <= 0 || columnCount <= 0) return false;
    int size = std::min(Nearest(double(areaX2 - areaX1) / columnCount),
                        Nearest(double(areaY2 - areaY1) / rowCount));
    while (size >= kMinCell &&
           !(size * columnCount + areaX1 + 5 < areaX2 && size * rowCount + areaY1 + 4 < areaY2)) {
        --size;
    }
    if (size < kMinCell) return false;
    cellWidth = static_cast<std::int16_t>(size);
    cellHeight = static_cast<std::int16_t>(size);
    rows = static_cast<std::int16_t>(rowCount);
    columns = static_cast<std::int16_t>(columnCount);
    gridLeft = static_cast<std::int16_t>((areaX2 - areaX1 - cellWidth * columns) / 2 + areaX1);
    gridTop = static_cast<std::int16_t>((areaY2 - areaY1 - cellHeight * rows) / 2 + areaY1);
    panel.Init(gridLeft - 4, gridTop - 3, gridLeft + cellWidth * columns + 5,
               gridTop + cellHeight * rows + 4, "");
    panel.SetFaceColor(0);
    panel.down = true;
    return true;
}

void EditGrid::Draw() {
    Graphics& g = ctx_.gfx;
    const LineSettings oldLine = g.getlinesettings();
    const int oldColour = g.getcolor();
    g.setlinestyle(lineStyle, linePattern, lineThickness);
    g.setcolor(lineColor);
    ctx_.mouse.HidePointer();
    panel.Hide();
    frame.Show();
    panel.Show();
    const int right = gridLeft + cellWidth * columns;
    const int bottom = gridTop + cellHeight * rows;
    for (int i = 0; i <= rows; ++i) {
        g.line(gridLeft, gridTop + cellHeight * i, right, gridTop + cellHeight * i);
    }
    for (int j = 0; j <= columns; ++j) {
        g.line(gridLeft + cellWidth * j, gridTop, gridLeft + cellWidth * j, bottom);
    }
    ctx_.mouse.ShowPointer();
    g.setlinestyle(oldLine.style, oldLine.pattern, oldLine.thickness);
    g.setcolor(oldColour);
}

// Samples the middle row of the cell's interior (between its grid lines), so
// that cells only a few pixels high read their own colour, not a line's.
std::uint8_t EditGrid::CellColor(int row, int column) const {
    const int x = gridLeft + (column - 1) * cellWidth + cellWidth / 2;
    const int y = gridTop + (row - 1) * cellHeight + 1 + (cellHeight - 2) / 2;
    return static_cast<std::uint8_t>(ctx_.gfx.getpixel(x, y));
}

void EditGrid::PaintCell(int row, int column, int colour) {
    if (row > rows || column > columns || row <= 0 || column <= 0) return;
    if (CellColor(row, column) == colour) return;
    Graphics& g = ctx_.gfx;
    g.setfillstyle(FillStyle::Solid, colour);
    ctx_.mouse.HidePointer();
    g.bar(gridLeft + (column - 1) * cellWidth + 1, gridTop + (row - 1) * cellHeight + 1,
          gridLeft + column * cellWidth - 1, gridTop + row * cellHeight - 1);
    ctx_.mouse.ShowPointer();
}

void EditGrid::PaintCellAt(int x, int y, int colour) {
    const auto [row, column] = CellAt(x, y);
    PaintCell(row, column, colour);
}

std::pair<int, int> EditGrid::CellAt(int x, int y) const {
    const int column = static_cast<int>(double(x - gridLeft) / cellWidth + 1.0);
    const int row = static_cast<int>(double(y - gridTop) / cellHeight + 1.0);
    return {row, column};
}

std::pair<int, int> EditGrid::CellCenter(int row, int column) const {
    return {(column - 1) * cellWidth + gridLeft + cellWidth / 2,
            (row - 1) * cellHeight + gridTop + cellHeight / 2};
}

}  // namespace kelp

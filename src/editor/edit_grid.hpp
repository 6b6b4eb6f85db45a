// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <utility>

#include "platform/graphics/graphics.hpp"
#include "ui/button.hpp"

namespace kelp {

struct Context;

// The magnified view of the icon: a grid of cells in the grid area, each
// showing one icon pixel. It keeps no pixels of its own; cell colours are
// read back from the screen.
class EditGrid {
public:
    explicit EditGrid(Context& ctx);

    void Init(int x1, int y1, int cellWidth, int cellHeight, int rows, int columns);
    void Done() {}
    // New cell count; cell size and position follow from the area. False,
    // with nothing changed, for a count of 0 or one whose cells would leave
    // no interior pixel in the area.
    bool Resize(int rows, int columns);
    void Draw();
    void SetFrameColor(std::uint8_t colour) { frame.SetFaceColor(colour); }
    void ShowFrame() { frame.Show(); }
    std::uint8_t CellColor(int row, int column) const;
    void PaintCell(int row, int column, int colour);
    void PaintCellAt(int x, int y, int colour);
    // (row, column) under a screen point; outside 1..rows / 1..columns is
    // "outside".
    std::pair<int, int> CellAt(int x, int y) const;
    // Screen point (x, y) at the cell's centre.
    std::pair<int, int> CellCenter(int row, int column) const;

    std::int16_t areaX1 = 0;
    std::int16_t areaY1 = 0;
    std::int16_t areaX2 = 0;
    std::int16_t areaY2 = 0;
    std::int16_t gridLeft = 0;
    std::int16_t gridTop = 0;
    std::int16_t cellWidth = 0;
    std::int16_t cellHeight = 0;
    std::int16_t columns = 0;
    std::int16_t rows = 0;
    LineStyle lineStyle = LineStyle::Solid;
    std::uint16_t linePattern = 0;
    std::uint8_t lineThickness = kNormWidth;
    std::uint8_t lineColor = 8;
    Button frame;
    Button panel;

private:
    Context& ctx_;
};

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <utility>

#include "platform/input/zones.hpp"
#include "ui/button.hpp"
#include "ui/screen_rect.hpp"

namespace kelp {

struct Context;

// The magnified view of the icon: a grid of cells in the grid area, each
// showing one icon pixel. It keeps no pixels of its own; cell colours are
// read back from the screen. Rows and columns count from 1.
class EditGrid {
public:
    explicit EditGrid(Context& ctx);

    // The grid area from (x1, y1), room for rows x columns cells of
    // cellWidth x cellHeight, with the frame and the panel around it.
    void Init(int x1, int y1, int cellWidth, int cellHeight, int rows, int columns);
    // New cell count; cell size and position follow from the area. False,
    // with nothing changed, for a count of 0 or one whose cells would leave
    // no interior pixel in the area.
    bool Resize(int rows, int columns);
    // Draws the frame, the panel and the grid lines; every cell is black.
    void Draw();
    void SetFrameColour(std::uint8_t colour) { frame_.SetFaceColour(colour); }
    // Paints the frame over the whole grid area, hiding the grid.
    void ShowFrame() { frame_.Show(); }
    // Paints the cell's interior; a cell outside the grid is left alone.
    void PaintCell(int row, int column, int colour);

    std::uint8_t CellColour(int row, int column) const;
    // (row, column) under a screen point; outside 1..rows / 1..columns is
    // "outside".
    std::pair<int, int> CellAt(int x, int y) const;
    // Screen point (x, y) at the cell's centre.
    std::pair<int, int> CellCenter(int row, int column) const;
    bool hasCell(int row, int column) const;
    // The snapping to the cells' centres that Grid Lock installs.
    SnapZone cellSnapZone() const;

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }
    // The upper-left corner of cell (1, 1)'s lines.
    int left() const { return left_; }
    int top() const { return top_; }
    // The area the cells may take.
    ScreenRect area() const { return {areaX1_, areaY1_, areaX2_, areaY2_}; }
    // The Buttons behind the grid: the frame around the area and the sunken
    // panel around the cells.
    const Button& frame() const { return frame_; }
    const Button& panel() const { return panel_; }

private:
    Context& ctx_;
    std::int16_t areaX1_ = 0;
    std::int16_t areaY1_ = 0;
    std::int16_t areaX2_ = 0;
    std::int16_t areaY2_ = 0;
    std::int16_t left_ = 0;
    std::int16_t top_ = 0;
    std::int16_t cellWidth_ = 0;
    std::int16_t cellHeight_ = 0;
    std::int16_t columns_ = 0;
    std::int16_t rows_ = 0;
    Button frame_;
    Button panel_;
};

}  // namespace kelp

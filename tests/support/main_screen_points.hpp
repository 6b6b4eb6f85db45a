#pragma once

#include <string>

#include "platform/backend/headless_backend.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/picture.hpp"

namespace kelp::test {

// Places on the main screen in 640 x 350, for scenarios that click their
// way through it.

// The start-up grid: 20 x 32 cells of 13 pixels from (108, 36). Centre of
// cell (row, column), counted from 1, and the screen pixel of the icon that
// column and row show (the icon's upper-left pixel is at (28, 32)).
inline int CellX(int column) {
    return 114 + 13 * (column - 1);
}
inline int CellY(int row) {
    return 42 + 13 * (row - 1);
}
inline int IconX(int column) {
    return 27 + column;
}
inline int IconY(int row) {
    return 31 + row;
}
inline constexpr int kIconLeft = 28;
inline constexpr int kIconTop = 32;

// The colour of a cell as the grid shows it.
inline int CellColour(const Graphics& g, int row, int column) {
    return g.pixel(CellX(column), CellY(row) + 2);
}

// The icon's pixels from (column, row) on, counted from 1, as a picture of
// width x height.
inline std::string IconPicture(const Graphics& g, int column, int row, int width, int height) {
    return RegionPicture(g, IconX(column), IconY(row), IconX(column) + width - 1,
                         IconY(row) + height - 1);
}

// Centres of the tool buttons and of colour swatch i.
struct Point {
    int x, y;
};
inline constexpr Point kPixelTool{572, 75};
inline constexpr Point kLineTool{614, 75};
inline constexpr Point kRectangleTool{572, 108};
inline constexpr Point kFilledRectangleTool{614, 108};
inline constexpr Point kEllipseTool{572, 141};
inline constexpr Point kFilledEllipseTool{614, 141};
inline constexpr Point kFloodFillTool{614, 240};
inline constexpr Point kCutPasteTool{572, 207};
inline constexpr Point kMagnifyTool{614, 207};
inline constexpr Point kShiftLeft{562, 174};
inline constexpr Point kShiftRight{581, 174};
inline constexpr Point kShiftUp{614, 166};
inline constexpr Point kShiftDown{614, 181};
inline constexpr Point kUndo{593, 271};
inline constexpr Point kClear{593, 295};
inline constexpr Point kExit{40, 244};
inline constexpr Point SwatchCentre(int colour) {
    return {40 * colour + 20, 330};
}

inline Script& Click(Script& s, Point p, MouseButton button = MouseButton::Left) {
    return s.click(p.x, p.y, button);
}

// A drag from one screen point to another in a few moves. The program makes
// sure every button is up after a drag before it takes the next command,
// so the drag ends with a pause, as a user's does.
inline void Drag(Script& s, Point from, Point to, MouseButton button = MouseButton::Left) {
    s.move(from.x, from.y).press(button);
    for (int step = 1; step <= 3; ++step) {
        s.move(from.x + (to.x - from.x) * step / 3, from.y + (to.y - from.y) * step / 3);
    }
    s.release(button).idle(3);
}

// A drag between the centres of two cells (column, row).
inline void DragCells(Script& s, int c0, int r0, int c1, int r1,
                      MouseButton button = MouseButton::Left) {
    Drag(s, {CellX(c0), CellY(r0)}, {CellX(c1), CellY(r1)}, button);
}

}  // namespace kelp::test

// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

// Centres of the tool buttons and of colour swatch i, and other places to
// click.
struct Point {
    int x, y;
};
// The centre of grid cell (column, row), counted from 1.
inline Point Cell(int column, int row) {
    return {CellX(column), CellY(row)};
}
// A place in the grid zone's margin, above and left of every cell.
inline constexpr Point kGridMarginCorner{95, 30};

// The start-up grid on a screen whose last row is maxY: its top line is at
// 36 in 640 x 350 and at 99 in 640 x 480 (the grid area is centred in the
// taller screen), and the centre of its cell (column, row).
inline int GridTop(int maxY) {
    return maxY == 349 ? 36 : 99;
}
inline Point CellOn(int maxY, int column, int row) {
    return {CellX(column), GridTop(maxY) + 6 + 13 * (row - 1)};
}
inline constexpr int kIconTop = 32;

// The colour of the icon's pixel (column, row) in the preview box.
inline int IconPixel(const Graphics& g, int column, int row) {
    return g.pixel(IconX(column), IconY(row));
}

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
inline constexpr Point kSave{24, 217};
inline constexpr Point kLoad{63, 217};
inline constexpr Point kFileType{43, 135};
inline constexpr Point kFileName{43, 165};
inline constexpr Point kIconNumber{43, 190};
inline constexpr Point kGridLock{593, 42};
// The FileType menu's two entries, Start and Exit (src/icons/file_type_command.cpp).
inline constexpr Point kFileTypeStart{137, 133};
inline constexpr Point kFileTypeExit{137, 150};
inline constexpr Point kGridButton{43, 110};
// The menu bar's entries.
inline constexpr Point kInfoMenu{20, 8};
inline constexpr Point kHelpMenu{108, 8};
inline constexpr Point kVideoModeMenu{221, 8};
// The grid-size dialog's fields and its Exit, and the video-mode menu's two
// modes.
inline constexpr Point kWidthField{137, 112};
inline constexpr Point kHeightField{137, 129};
inline constexpr Point kBorderButton{137, 146};
inline constexpr Point kDialogExit{137, 163};
inline constexpr Point kEgaHi{254, 52};
inline constexpr Point kVgaHi{254, 72};
inline constexpr Point SwatchCentre(int colour) {
    return {40 * colour + 20, 330};
}
// A place on the colour bar (swatch 7), for a click that has to land
// outside the buttons of the command at hand.
inline constexpr Point kOnTheColourBar = SwatchCentre(7);

// A message box on a screen whose last row is maxY, as the program lays it
// out (src/ui/message_box.cpp): the box, and the button which (1 for the
// first present button, counted left to right).
struct Rect {
    int x1, y1, x2, y2;
};
inline Rect MessageBoxRect(std::string_view message, std::string_view left, std::string_view centre,
                           std::string_view right, int maxY = 349) {
    const int count = !left.empty() + !centre.empty() + !right.empty();
    const int bw = 8 * static_cast<int>(std::max({left.size(), centre.size(), right.size()}));
    const int boxWidth =
        std::max(8 * (static_cast<int>(message.size()) + 1), (bw + 14) * count + 14);
    const int top = message.empty() ? maxY - 77 : maxY / 2 - 25;
    const int bottom = message.empty() ? maxY - 50 : maxY / 2 + 25;
    return {(639 - boxWidth) / 2, top, (639 + boxWidth) / 2, bottom};
}
inline Rect AnswerRect(std::string_view message, std::string_view left, std::string_view centre,
                       std::string_view right, int which, int maxY = 349) {
    const Rect box = MessageBoxRect(message, left, centre, right, maxY);
    const int bw = 8 * static_cast<int>(std::max({left.size(), centre.size(), right.size()}));
    const int y1 = box.y2 - 20;
    const int y2 = box.y2 - 7;
    std::vector<Rect> present;
    if (!left.empty()) present.push_back({box.x1 + 7, y1, box.x1 + bw + 12, y2});
    if (!centre.empty()) present.push_back({(639 - bw) / 2 - 7, y1, (639 + bw) / 2 + 7, y2});
    if (!right.empty()) present.push_back({box.x2 - bw - 12, y1, box.x2 - 7, y2});
    return present.at(static_cast<std::size_t>(which - 1));
}
// Where a scenario clicks that button: across its middle, 6 pixels above
// its bottom edge.
inline Point AnswerPoint(std::string_view message, std::string_view left, std::string_view centre,
                         std::string_view right, int which, int maxY = 349) {
    const Rect r = AnswerRect(message, left, centre, right, which, maxY);
    return {(r.x1 + r.x2) / 2, r.y2 - 6};
}
// The help pages' bar, a box without a message: where a user clicks its
// button which, 1 Prev, 2 Quit, 3 Next.
inline Point HelpBarPoint(int which, int maxY = 349) {
    return AnswerPoint("", "Prev", "Quit", "Next", which, maxY);
}
// The file selector's list box lies from (110, 72) (src/ui/file_selector.cpp):
// entry k of its first column, counted from 1, from y 74 + 12 (k - 1) to
// 85 + 12 (k - 1). Where a user clicks it.
inline constexpr Point SelectorEntry(int k) {
    return {150, 79 + 12 * (k - 1)};
}

// The information box's Continue (a box without a message) on 640 x 350.
inline constexpr Point kInfoContinue{319, 285};

inline Script& Click(Script& s, Point p, MouseButton button = MouseButton::Left) {
    return s.click(p.x, p.y, button);
}
inline Script& Move(Script& s, Point p) {
    return s.move(p.x, p.y);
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

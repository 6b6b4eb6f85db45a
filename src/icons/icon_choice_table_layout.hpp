// SPDX-License-Identifier: MIT
#pragma once

// The icon choice table's layout: the table over the grid's frame and the
// bar below it with its four buttons, and the size of the table's cells.

#include <array>
#include <string_view>

#include "ui/screen_rect.hpp"

namespace kelp {

// The bar stands below the grid's frame, 50 pixels in from its sides, down
// to 2 pixels above the screen's last row.
constexpr ScreenRect ChoiceBarRect(ScreenRect frame, int maxY) {
    return {frame.x1 + 50, frame.y2 + 2, frame.x2 - 50, maxY - 2};
}

// The bar's buttons, from the bar's upper-left corner. The two arrow
// buttons show an icon of the program's own file each.
struct PageButton {
    ScreenRect rect;
    std::string_view icons;  // icon specification
};
inline constexpr PageButton kFirstPageButton{{9, 8, 43, 30}, "5 4 Kelp.ICN 18 0 0  0 0"};
inline constexpr PageButton kNextPageButton{{309, 8, 343, 30}, "9 6 Kelp.ICN 19 0 0  0 0"};
inline constexpr LabelledRect kAppendButton{{99, 12, 158, 26}, "//JH//JV//C1Append"};
inline constexpr LabelledRect kChoiceExitButton{{199, 12, 253, 26}, "//JH//JV//C1Exit"};

// The table's face lies this far inside its frame, within the bevel. It is
// the table's click zone, and the cells are drawn clipped to it.
inline constexpr int kTableFaceInset = 2;

// Every cell has room for the widest and the highest icon of the file, in
// its black frame (7 pixels more each way) with its number below; the first
// column starts a third of a cell from the table's left edge.
inline constexpr int kCellMarginX = 14;
inline constexpr int kCellMarginY = 28;
inline constexpr int kIconFrame = 7;
inline constexpr int kIconInFrame = 4;
inline constexpr int kNumberRoom = 14;

// The table's zones, numbered from 1 as PollZones reports them.
enum class IconChoiceZone : int { FirstPage = 1, Append, Exit, NextPage, Table };

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

// The grid-size dialog's layout. Its panel and Buttons are the main
// screen's (their rectangles are in its Button table); the dialog adds
// where the typed numbers show and its zones, the Buttons' rectangles.

namespace kelp {

// Where ReadNumber shows the Width and Height numbers: centred on these
// points, three cells wide.
inline constexpr int kSizeNumberX = 169;
inline constexpr int kWidthNumberY = 113;
inline constexpr int kHeightNumberY = 130;
inline constexpr int kSizeNumberCells = 3;
// The labels' text before the number ("Width:  ", "Height: ").
inline constexpr int kSizeLabelCells = 8;

// The dialog's zones, numbered from 1 as PollZones reports them.
enum class GridSizeZone : int { Width = 1, Height, Border, Exit };

}  // namespace kelp

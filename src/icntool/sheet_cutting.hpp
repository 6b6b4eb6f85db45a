// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "icntool/png_images.hpp"
#include "platform/system/result.hpp"

namespace kelp::icntool {

// The most padding a sheet is written or cut with.
inline constexpr int kLargestPadding = 255;

// How a sheet is cut: cells of width x height with padding pixels around
// and between them, as `sheet --padding P --no-numbers` lays them out.
struct SheetGrid {
    int width = 0;
    int height = 0;
    int padding = 0;
};

// One cell cut from a sheet: its upper-left pixel on the sheet, and its
// pixels.
struct SheetCell {
    int x = 0;
    int y = 0;
    RgbaPicture picture;
};

// Whether a picture of width x height is taken for cutting or scaling
// down: at most kLargestSheet each way, as the sheet command writes.
Result<void> CheckSheetSize(int width, int height);

// The cells of the sheet, row by row, left to right: cell (column c, row r)
// starts at (P + c * (W + P), P + r * (H + P)), so a sheet of C x R cells is
// P + C * (W + P) pixels wide and P + R * (H + P) tall; any other size is
// refused. The background is the colour and alpha of the padding, as the
// sheet's upper-left pixel has it; without padding, of the lower-right pixel,
// since a sheet fills from the upper left and its empty cells, if any, are
// last. Cells wholly of the background are left out; refused when every cell
// is.
Result<std::vector<SheetCell>> CutSheet(const RgbaPicture& sheet, const SheetGrid& grid);

}  // namespace kelp::icntool

// SPDX-License-Identifier: MIT
#include "icntool/sheet_cutting.hpp"

#include <algorithm>
#include <string>

#include "icntool/contact_sheet.hpp"

namespace kelp::icntool {

namespace {

// How many cells of size with padding round them a length holds; 0 when it
// holds no whole number of them.
int CellsIn(int length, int size, int padding) {
    // Each cell brings one padding along, and the sheet has one more in front. With size 32 and
    // padding 2, a length of 104 gives (104 - 2) / 34 = 3 cells. The size must be at least 1, or
    // pitch could be 0.
    const int pitch = size + padding;
    // There must be room for one cell with padding on both sides, and nothing may be left over: a
    // length of 103 leaves 101 % 34 = 33 and is refused.
    if (length < size + 2 * padding || (length - padding) % pitch != 0) return 0;
    return (length - padding) / pitch;
}

// For size 32 and padding 2 this reads "2 + N x 34", the form of the lengths CellsIn takes.
std::string Length(int size, int padding) {
    return std::to_string(padding) + " + N x " + std::to_string(size + padding);
}

}  // namespace

Result<void> CheckSheetSize(int width, int height) {
    if (width >= 1 && height >= 1 && width <= kLargestSheet && height <= kLargestSheet) return {};
    return Fail("the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels; one to cut or scale down is at most " + std::to_string(kLargestSheet) +
                " each way");
}

Result<std::vector<SheetCell>> CutSheet(const RgbaPicture& sheet, const SheetGrid& grid) {
    const int columns = CellsIn(sheet.width, grid.width, grid.padding);
    const int rows = CellsIn(sheet.height, grid.height, grid.padding);
    if (columns == 0 || rows == 0) {
        return Fail("cells of " + std::to_string(grid.width) + " x " + std::to_string(grid.height) +
                    " with padding " + std::to_string(grid.padding) + " make a sheet " +
                    Length(grid.width, grid.padding) + " pixels wide and " +
                    Length(grid.height, grid.padding) + " tall, not " +
                    std::to_string(sheet.width) + " x " + std::to_string(sheet.height));
    }
    const auto pixel = [&](int x, int y) {
        return sheet.rgba.begin() +
               std::ptrdiff_t((std::size_t(y) * std::size_t(sheet.width) + std::size_t(x)) * 4);
    };
    // The grid has at least one cell each way by now, so both corners exist. This is an iterator
    // to the first of the pixel's four bytes.
    const auto background =
        grid.padding > 0 ? pixel(0, 0) : pixel(sheet.width - 1, sheet.height - 1);
    std::vector<SheetCell> cells;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            SheetCell cell{grid.padding + c * (grid.width + grid.padding),
                           grid.padding + r * (grid.height + grid.padding),
                           RgbaPicture{grid.width, grid.height, {}}};
            cell.picture.rgba.reserve(std::size_t(grid.width) * std::size_t(grid.height) * 4);
            bool allBackground = true;
            for (int y = cell.y; y < cell.y + grid.height; ++y) {
                const auto row = pixel(cell.x, y);
                // The row ends with the cell, not with the sheet, so padding and neighbouring
                // cells are not copied.
                const auto end = row + std::ptrdiff_t(grid.width) * 4;
                cell.picture.rgba.insert(cell.picture.rgba.end(), row, end);
                // Once one pixel differs the comparing stops for the whole cell, but the copying
                // goes on to its last row.
                for (auto p = row; p != end && allBackground; p += 4)
                    allBackground = std::equal(p, p + 4, background);
            }
            // A cell left out leaves no gap in the vector, so a later cell's place on the sheet is
            // known only from its x and y.
            if (!allBackground) cells.push_back(std::move(cell));
        }
    }
    if (cells.empty()) {
        return Fail("every cell of the sheet is its background, " + PixelText(&*background));
    }
    return cells;
}

}  // namespace kelp::icntool

// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>

#include "icntool/colours.hpp"
#include "icntool/png_images.hpp"

namespace kelp::icntool {

// One icon on the sheet: its number and its ImageBuffer.
struct SheetIcon {
    int number = 0;
    std::span<const std::uint8_t> image;
};

// The largest sheet, in pixels each way.
inline constexpr int kLargestSheet = 16'384;

// How the sheet is laid out.
struct SheetLayout {
    int scale = 1;                  // every pixel drawn as scale x scale
    int columns = 0;                // 0: as many as the square root of the count calls for
    std::optional<int> padding;     // none: the framed look
    bool numbers = true;            // each icon's number below it
    std::optional<int> background;  // a colour number for the ground; none: grey
};

// The sheet: colour numbers when every pixel is one of the 16 colours,
// otherwise RGB.
struct SheetPicture {
    int width = 0;
    int height = 0;
    std::optional<std::vector<std::uint8_t>> numbers;
    RgbPicture rgb;  // when there are no numbers
};

// A contact sheet of the icons: a grid of cells, row by row, on a ground.
//
// Without padding, each cell holds an icon at its upper middle, framed by a
// line so its edges show, and its number below in the 8x8 font, with a
// margin of 6 pixels round the cell's contents. With padding P, the icons
// are unframed in cells as wide and tall as the largest (and as wide as the
// longest number, when numbers are shown), P pixels of ground around and
// between the cells: without numbers, cell (c, r) starts at
// (P + c * (W + P), P + r * (H + P)).
//
// The ground is a grey that is none of the default colours, the frames a
// darker grey and the numbers black; with a background colour number, the
// ground is that colour and the frames and numbers colour 0 or 15,
// whichever is farther from it (CIE76; 0 when equally far). Refused when the sheet would be larger
// than kLargestSheet either way.
Result<SheetPicture> ContactSheet(std::span<const SheetIcon> icons, const Colours& colours,
                                  const SheetLayout& layout);

}  // namespace kelp::icntool

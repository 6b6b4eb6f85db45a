// SPDX-License-Identifier: MIT
#pragma once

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

// A contact sheet of the icons: a grid of cells, as many columns as the
// square root of the count calls for, on a grey ground that is none of the
// default colours. Each cell holds an icon at its upper middle, framed by a
// darker grey line so its edges show, and its number below in the 8x8 font.
// Every pixel is then drawn as scale x scale. Refused when the sheet would
// be larger than kLargestSheet either way.
Result<RgbPicture> ContactSheet(std::span<const SheetIcon> icons, const Colours& colours,
                                int scale);

}  // namespace kelp::icntool

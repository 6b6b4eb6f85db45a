// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/result.hpp"

namespace kelp::icntool {

// Text pictures, the form of the program's icon assets: one row of the icon
// a line, one hex digit (0-F) a pixel.

// The picture of an ImageBuffer, upper-case digits, each row ended by a new
// line.
std::string PictureOf(std::span<const std::uint8_t> image);

struct TextPicture {
    int width = 0;
    int height = 0;
    std::string rows;  // the rows alone, one a line
};

// Reads a picture as the assets hold it: lines that start with ';' are
// comments, blank lines and blanks around a row are left out, '.' counts as
// colour 0; every row must have the same number of pixels. Why not, with
// the line number, when the text is no picture.
Result<TextPicture> ReadTextPicture(std::string_view text);

}  // namespace kelp::icntool

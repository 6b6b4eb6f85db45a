// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

namespace kelp::icn {

// An icon's dimensions and its whole ImageBuffer, as it is read from or
// written to an icon file.
struct IconImage {
    std::int16_t width = 0;  // 0 = no image
    std::int16_t height = 0;
    std::span<const std::uint8_t> image;  // ImageBuffer; empty = none
};

}  // namespace kelp::icn

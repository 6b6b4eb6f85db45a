// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kelp::icntool {

// A pixel's place in messages: "(x, y)", from 0 at the upper left.
inline std::string PixelPlace(std::int64_t x, std::int64_t y) {
    std::string text = "(";
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ')';
    return text;
}

// A pixel whose palette index the picture's palette does not hold.
inline std::string IndexBeyondPalette(std::int64_t x, std::int64_t y, std::size_t index,
                                      std::size_t entries) {
    return "the pixel at " + PixelPlace(x, y) + " has index " + std::to_string(index) +
           ", but the palette holds only " + std::to_string(entries) +
           (entries == 1 ? " colour" : " colours");
}

}  // namespace kelp::icntool

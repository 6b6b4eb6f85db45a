// SPDX-License-Identifier: MIT
#pragma once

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

}  // namespace kelp::icntool

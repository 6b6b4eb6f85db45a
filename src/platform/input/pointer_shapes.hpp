// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelp {

inline constexpr int kPointerWidth = 16;
inline constexpr int kPointerHeight = 20;

using PointerPicture = std::array<std::string_view, kPointerHeight>;

// The two pointer pictures, row 0 at the top: a hex digit is the colour the
// pixel shows, '.' lets the screen show through. Shape 1 (the mouse, shown
// over no zone) is opaque; shape 2 (the hand, shown over zones) points to the
// upper left. The active point of both is the upper-left pixel.
const PointerPicture& PointerShapePicture(int k);

// The picture drawn in XOR mode: the digit where the mask is 0, else 0.
std::vector<std::uint8_t> PointerShapeImage(int k);
// The mask drawn in AND mode first: 0 where the picture covers the screen,
// 15 where the screen shows through.
std::vector<std::uint8_t> PointerShapeMask(int k);

}  // namespace kelp

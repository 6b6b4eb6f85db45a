// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "icntool/png_images.hpp"
#include "platform/system/result.hpp"

namespace kelp::icntool {

// The largest factor a picture is scaled by, up or down.
inline constexpr int kLargestScale = 16;

// Colour numbers (or any one-byte pixels) of a width x height picture, row
// by row, with every pixel drawn as k x k: nearest neighbour.
std::vector<std::uint8_t> ScaleUp(int width, int height, std::span<const std::uint8_t> pixels,
                                  int k);

// Every k-th pixel of the picture, each way: the picture ScaleUp by k would
// have made. Refused when its width or height is no multiple of k, or at the
// first k x k block (row by row) whose pixels are not all one colour and
// alpha, named by its upper-left pixel and the first pixel in it that
// differs.
Result<RgbaPicture> ScaleDown(const RgbaPicture& picture, int k);

}  // namespace kelp::icntool

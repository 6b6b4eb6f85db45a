// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace kelp {

// The fixed-pitch 8x8 font: 256 glyphs of 8 rows, bit 7 the leftmost pixel.
// Built from assets/font8x8.txt at build time.
extern const std::array<std::array<std::uint8_t, 8>, 256> kFont8x8;

}  // namespace kelp

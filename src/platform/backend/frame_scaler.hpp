// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/backend/display_fit.hpp"
#include "platform/graphics/frame_changes.hpp"

namespace kelp {

// A 32-bit pixel surface to draw into; pitch in bytes.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int pitch = 0;
    Size size;
};

// Draws the indexed frame (frame.width bytes a row) into the target at the
// place FitFrame gives, nearest-neighbour, and fills the rest with the border
// colour. palette maps colour numbers 0-15 to target pixels.
void ScaleFrame(std::span<const std::uint8_t> indexed, Size frame,
                const std::array<std::uint32_t, 16>& palette, std::uint32_t border,
                const PixelTarget& target);

// Draws only the surface pixels that show the frame pixels of area, exactly
// as ScaleFrame draws them, and gives the surface rectangle drawn (empty
// when area shows nowhere).
FrameRect ScaleArea(std::span<const std::uint8_t> indexed, Size frame,
                    const std::array<std::uint32_t, 16>& palette, const PixelTarget& target,
                    FrameArea area);

}  // namespace kelp

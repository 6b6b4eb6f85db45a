// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelp {
class Graphics;
}

namespace kelp::test {

// Text pictures: one character per pixel, a hex digit is a colour, '.' is
// "don't care"; rows are separated by new lines, blank lines are skipped and
// leading spaces of a row are ignored (so raw strings may be indented).

// The framebuffer region (x1, y1)-(x2, y2) as a picture of hex digits.
std::string RegionPicture(const Graphics& gfx, int x1, int y1, int x2, int y2);

// Compares the framebuffer at (x, y) with a picture; on failure prints both.
::testing::AssertionResult RegionMatches(const Graphics& gfx, int x, int y,
                                         std::string_view picture);

// A copy of the whole frame, to compare one moment with another.
std::vector<std::uint8_t> FrameCopy(const Graphics& gfx);

// A picture of w x h pixels all of one colour.
std::string Solid(int w, int h, int colour);

}  // namespace kelp::test

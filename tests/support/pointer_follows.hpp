// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend/headless_backend.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/main_screen_points.hpp"
#include "support/picture.hpp"

namespace kelp::test {

// Whether the pointer's picture moves when the mouse moves by one pixel from
// a to b: not while it snaps to the centre of the cell under it.
inline void ExpectPointerFollows(Script& s, const Graphics& g, Point a, Point b, bool follows) {
    auto before = std::make_shared<std::vector<std::uint8_t>>();
    s.move(a.x, a.y).idle(2).checkpoint([&g, before] { *before = FrameCopy(g); });
    s.move(b.x, b.y).idle(2).checkpoint([&g, before, follows] {
        EXPECT_EQ(*before != FrameCopy(g), follows)
            << (follows ? "the pointer should follow the mouse" : "the pointer should snap");
    });
}

}  // namespace kelp::test

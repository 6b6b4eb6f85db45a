// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "support/picture.hpp"
#include "support/session.hpp"
#include "ui/button.hpp"

namespace kelp::test {

struct Rect {
    int x1, y1, x2, y2;
};

// A fresh screen (640 x 350 unless mode 2) with the mouse device started and
// its pointer hidden, for the toolkit's drawing tests.
struct Screen {
    explicit Screen(int mode = 1) {
        s.openGraphics(mode);
        s.mouse.Init();
    }
    Graphics& gfx() { return s.gfx(); }
    Script& script() { return s.backend.script(); }
    Button make(const Rect& r, std::string_view label = "") {
        Button b(s.ctx);
        b.Init(r.x1, r.y1, r.x2, r.y2, label);
        return b;
    }
    // The screen around r, cut to the screen, as a picture.
    std::string around(const Rect& r, int margin = 6) {
        return RegionPicture(gfx(), std::max(r.x1 - margin, 0), std::max(r.y1 - margin, 0),
                             std::min(r.x2 + margin, gfx().getmaxx()),
                             std::min(r.y2 + margin, gfx().getmaxy()));
    }
    ::testing::AssertionResult aroundIs(const Rect& r, const std::string& picture, int margin = 6) {
        return RegionMatches(gfx(), std::max(r.x1 - margin, 0), std::max(r.y1 - margin, 0),
                             picture);
    }
    Session s;
};

}  // namespace kelp::test

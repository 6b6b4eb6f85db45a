// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/graphics/display_link.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/picture.hpp"

namespace kelp::test {

// A display that records what the graphics interface asks of it.
class FakeDisplay : public DisplayLink {
public:
    bool available = true;  // false: no display can be opened
    bool open = false;
    int width = 0;
    int height = 0;
    int closes = 0;

    bool openDisplay(int w, int h) override {
        if (!available) return false;
        open = true;
        width = w;
        height = h;
        return true;
    }
    void resizeDisplay(int w, int h) override {
        width = w;
        height = h;
    }
    void closeDisplay() override {
        open = false;
        ++closes;
    }
};

// A Graphics over a FakeDisplay, opened in VGA mode 1 (640 x 350) unless a
// test asks otherwise.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override { Open(1); }

    void Open(int mode) {
        gfx.registerbgidriver(LinkedDriver::EgaVga);
        int driver = kVga;
        gfx.initgraph(driver, mode, "");
        ASSERT_EQ(gfx.graphresult(), grOk);
    }

    // Paints a picture of hex digits with its upper-left pixel at (x, y),
    // relative to the viewport; '.' leaves a pixel as it is.
    void Paint(int x, int y, std::string_view picture) {
        int row = 0;
        int col = 0;
        for (char c : picture) {
            if (c == '\n') {
                if (col > 0) ++row;
                col = 0;
                continue;
            }
            if (c == ' ' && col == 0) continue;
            if (c != '.') gfx.putpixel(x + col, y + row, Value(c));
            ++col;
        }
    }

    std::vector<std::uint8_t> Snapshot() const {
        return std::vector<std::uint8_t>(gfx.frame().begin(), gfx.frame().end());
    }

    static int Value(char c) {
        return c <= '9' ? c - '0' : (c >= 'a' ? c - 'a' + 10 : c - 'A' + 10);
    }

    FakeDisplay display;
    Graphics gfx{display};
};

}  // namespace kelp::test

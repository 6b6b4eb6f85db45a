// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace kelp {
class Graphics;
}

namespace kelp::test {

// An expected screen region, built as the screen should have been drawn: a
// fill colour (or '.' for "don't care") with text painted on it from the
// font's glyphs (only the ink pixels, as outtext draws them).
class Canvas {
public:
    Canvas(int x, int y, int width, int height, char fill);

    // Paints the text with its upper-left corner at (left, top) in colour.
    Canvas& text(int left, int top, std::string_view s, int colour);
    // Paints the text centred on (cx, cy), as centre / centre justification
    // places 8x8 text.
    Canvas& centred(int cx, int cy, std::string_view s, int colour);
    // Sets one pixel.
    Canvas& pixel(int px, int py, int colour);

    int x() const { return x_; }
    int y() const { return y_; }
    std::string picture() const;

private:
    int x_;
    int y_;
    int width_;
    std::vector<std::string> rows_;
};

// Compares the framebuffer with the canvas at the canvas' place.
::testing::AssertionResult Matches(const Graphics& gfx, const Canvas& canvas);

// The panel's two-pixel bevel at its corners and the pixels just outside
// it: raised (white top and left, dark grey right and bottom) or sunken;
// outside is the expected colour around it ('.' = don't care).
::testing::AssertionResult PanelAt(const Graphics& gfx, int x1, int y1, int x2, int y2, bool raised,
                                   int face, char outside);

// Fills the whole screen with a pattern in which neighbouring pixels differ.
void FillPattern(Graphics& gfx);

}  // namespace kelp::test

// SPDX-License-Identifier: MIT
#include "ui/ui_pictures.hpp"

#include "platform/graphics/font8x8.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/picture.hpp"

namespace kelp::test {

namespace {

// Keeps the low four bits only, so 15 gives 'F' and 16 wraps to '0'.
char Hex(int colour) {
    return "0123456789ABCDEF"[colour & 15];
}

}  // namespace

Canvas::Canvas(int x, int y, int width, int height, char fill)
    : x_(x), y_(y), width_(width), rows_(height, std::string(width, fill)) {}

// Takes screen coordinates and ignores pixels outside the canvas, so text may run past an edge
// without a bounds check by the caller.
Canvas& Canvas::pixel(int px, int py, int colour) {
    const int c = px - x_;
    const int r = py - y_;
    if (r >= 0 && r < static_cast<int>(rows_.size()) && c >= 0 && c < width_) {
        rows_[r][c] = Hex(colour);
    }
    return *this;
}

// Sets only the glyphs' foreground pixels. Whatever lies between them stays, so texts drawn over
// each other add up in call order.
Canvas& Canvas::text(int left, int top, std::string_view s, int colour) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The cast keeps codes from 128 up, such as \x82, from becoming negative indexes where
        // char is signed.
        const auto& glyph = kFont8x8[static_cast<unsigned char>(s[i])];
        for (int row = 0; row < 8; ++row) {
            for (int bit = 0; bit < 8; ++bit) {
                if (glyph[row] & (0x80 >> bit)) {
                    pixel(left + 8 * static_cast<int>(i) + bit, top + row, colour);
                }
            }
        }
    }
    return *this;
}

// Half of an 8-pixel cell is 4: the seven characters of "Resize?" centred on (320, 167) start at
// (292, 163).
Canvas& Canvas::centred(int cx, int cy, std::string_view s, int colour) {
    return text(cx - 4 * static_cast<int>(s.size()), cy - 4, s, colour);
}

std::string Canvas::picture() const {
    std::string out;
    for (const std::string& row : rows_)
        out += row + '\n';
    return out;
}

::testing::AssertionResult Matches(const Graphics& gfx, const Canvas& canvas) {
    return RegionMatches(gfx, canvas.x(), canvas.y(), canvas.picture());
}

::testing::AssertionResult PanelAt(const Graphics& gfx, int x1, int y1, int x2, int y2, bool raised,
                                   int face, char outside) {
    // Raised panels have light upper and left borders and dark lower and right ones; sunken panels
    // swap the two.
    const char light = raised ? 'F' : '8';
    const char dark = raised ? '8' : 'F';
    const char f = Hex(face);
    const std::string o(1, outside);
    // Upper-left corner from (x1 - 1, y1 - 1), lower-right from (x2 - 2, y2 - 2).
    const std::string upperLeft = o + o + o + o + "\n" + o + light + light + light + "\n" + o +
                                  light + light + light + "\n" + o + light + light + f + "\n";
    // The borders are two pixels thick, so the face first shows at (x2 - 2, y2 - 2), the first
    // character here.
    const std::string lowerRight = std::string{f, dark, dark} + o + "\n" +
                                   std::string{dark, dark, dark} + o + "\n" +
                                   std::string{dark, dark, dark} + o + "\n" + o + o + o + o + "\n";
    // The other two corners, where the light and dark lines meet.
    const std::string upperRight =
        o + o + o + "\n" + std::string{light, dark} + o + "\n" + std::string{dark, dark} + o + "\n";
    const std::string lowerLeft =
        o + light + dark + "\n" + o + dark + dark + "\n" + o + o + o + "\n";
    // Only the four corners are compared, each with a one-pixel rim outside the box; edges and
    // interior stay unchecked. The first mismatch returns and names its corner.
    auto result = RegionMatches(gfx, x1 - 1, y1 - 1, upperLeft);
    if (!result) return result << " (upper-left corner)";
    result = RegionMatches(gfx, x2 - 2, y2 - 2, lowerRight);
    if (!result) return result << " (lower-right corner)";
    result = RegionMatches(gfx, x2 - 1, y1 - 1, upperRight);
    if (!result) return result << " (upper-right corner)";
    result = RegionMatches(gfx, x1 - 1, y2 - 1, lowerLeft);
    if (!result) return result << " (lower-left corner)";
    return ::testing::AssertionSuccess();
}

// Neighbouring pixels differ by 1 across and 3 down, modulo 16, so a background put back one pixel
// off in either direction shows up as a mismatch.
void FillPattern(Graphics& gfx) {
    for (int y = 0; y < gfx.height(); ++y) {
        for (int x = 0; x < gfx.width(); ++x)
            gfx.putpixel(x, y, (x + 3 * y) % 16);
    }
}

}  // namespace kelp::test

// SPDX-License-Identifier: MIT
// Text in the fixed-pitch 8x8 font.
#include "platform/graphics/font8x8.hpp"
#include "platform/graphics/graphics.hpp"

namespace kelp {

namespace {

// Draws strings by enlarging 8x8 glyph bitmaps straight into the frame. The justification and
// style setters keep their values in text_, which the measuring methods and drawText read, so they
// must be called before the output they should affect. outtextxy draws at a given point, while
// outtext uses the current position and may advance it.
constexpr int kGlyphSize = 8;
constexpr int kLargestCharSize = 10;

}  // namespace

void Graphics::settextjustify(int horiz, int vert) {
    // A bad value in either argument leaves both settings as they were.
    if (horiz < kLeftText || horiz > kRightText || vert < kBottomText || vert > kTopText) {
        result_ = grError;
        return;
    }
    text_.horiz = horiz;
    text_.vert = vert;
}

void Graphics::settextstyle(int font, int direction, int charSize) {
    // Only horizontal text is drawn; every font number draws with the 8x8 font.
    if (font < 0 || direction != 0) {
        result_ = grError;
        return;
    }
    text_.font = font;
    text_.direction = direction;
    // The size is held to 1 through 10: 0 becomes 1 and 12 becomes 10.
    text_.charSize = charSize < 1 ? 1 : charSize > kLargestCharSize ? kLargestCharSize : charSize;
}

TextSettings Graphics::gettextsettings() const {
    return text_;
}

int Graphics::textwidth(std::string_view text) const {
    return kGlyphSize * text_.charSize * static_cast<int>(text.size());
}

int Graphics::textheight(std::string_view /*text*/) const {
    return kGlyphSize * text_.charSize;
}

void Graphics::outtextxy(int x, int y, std::string_view text) {
    drawText(x, y, text);
}

void Graphics::outtext(std::string_view text) {
    drawText(cpX_, cpY_, text);
    // Only left-justified text moves the position, so successive calls then continue one line.
    if (text_.horiz == kLeftText) cpX_ += textwidth(text);
}

void Graphics::drawText(int x, int y, std::string_view text) {
    const int w = textwidth(text);
    const int h = textheight(text);
    int left = absX(x);
    // At size 2, "AB" is 32 pixels wide, so centring moves it 16 to the left.
    if (text_.horiz == kCenterText) left -= w / 2;
    if (text_.horiz == kRightText) left -= w;
    int top = absY(y);
    if (text_.vert == kBottomText) top -= h;
    if (text_.vert == kCenterText) top -= h / 2;
    const int size = text_.charSize;
    const Rect clip = clipRect();
    // Only ink is drawn: the paper stays as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cast keeps character codes above 127 from becoming negative indexes where char is
        // signed.
        const auto& glyph = kFont8x8[static_cast<unsigned char>(text[i])];
        const int glyphLeft = left + static_cast<int>(i) * kGlyphSize * size;
        for (int row = 0; row < kGlyphSize; ++row) {
            for (int col = 0; col < kGlyphSize; ++col) {
                if ((glyph[std::size_t(row)] & (0x80 >> col)) == 0) continue;
                for (int dy = 0; dy < size; ++dy) {
                    for (int dx = 0; dx < size; ++dx) {
                        const int px = glyphLeft + col * size + dx;
                        const int py = top + row * size + dy;
                        // The clip test must stay, as store writes unchecked.
                        if (clip.contains(px, py)) store(px, py, colour_);
                    }
                }
            }
        }
    }
}

}  // namespace kelp

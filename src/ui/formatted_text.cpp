// SPDX-License-Identifier: MIT
#include "ui/formatted_text.hpp"

#include <cstdint>
#include <string_view>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "ui/button.hpp"

namespace kelp {

namespace {

// Length of each code, "//" and the code letter included; 0 = no code.
int CodeLength(char letter) {
    switch (letter) {
        case 'C':
        case 'J':
        case 'N':
        case 'T':
            return 4;
        case 'L':
            return 3;
        case 'P':
            return 5;
        default:
            return 0;
    }
}

// A complete code starts at pos: two slashes, a code letter and all of its
// arguments before the end of the label.
bool CodeAt(std::string_view text, std::size_t pos) {
    if (pos + 2 >= text.size() || text[pos] != '/' || text[pos + 1] != '/') return false;
    const int length = CodeLength(text[pos + 2]);
    return length > 0 && pos + static_cast<std::size_t>(length) <= text.size();
}

// The one-character string read as a decimal number: '0' to '9', else 0.
int DigitValue(char c) {
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

std::int16_t Coord(long value) {
    return static_cast<std::int16_t>(value);
}

}  // namespace

void DrawFormattedText(Context& ctx, const Button& box) {
    Graphics& gfx = ctx.gfx;
    const std::string_view text = box.label;
    const TextSettings saved = gfx.gettextsettings();
    gfx.settextjustify(kLeftText, kTopText);
    gfx.setcolor(8);

    const int w = gfx.textwidth("W");
    const int h = gfx.textheight("I");
    const std::int16_t centreX = Coord((box.x1 + box.x2) / 2 + 1);
    std::int16_t penX = Coord(box.x1 + 4);
    std::int16_t penY = Coord(box.y1 + 4);
    bool centred = false;
    auto lineStart = [&] { return centred ? centreX : Coord(box.x1 + 4); };

    std::size_t pos = 0;
    while (pos < text.size()) {
        if (CodeAt(text, pos)) {
            const char letter = text[pos + 2];
            const char arg = letter == 'L' ? '\0' : text[pos + 3];
            switch (letter) {
                case 'C':
                    gfx.setcolor(arg >= 'A' && arg <= 'F' ? arg - 'A' + 10 : DigitValue(arg));
                    break;
                case 'J':
                    gfx.settextjustify(kCenterText, 1);
                    penX = centreX;
                    centred = true;
                    if (arg == 'V') {
                        penY = Coord((box.y1 + box.y2) / 2 + 1);
                    } else if (arg == 'H') {
                        penY = Coord(box.y1 + 8);
                    } else if (arg == 'N') {
                        gfx.settextjustify(kLeftText, 1);
                        penX = Coord(box.x1 + 4);
                        centred = false;
                    }
                    break;
                case 'L':
                    penX = lineStart();
                    break;
                case 'N': {
                    int lines = 0;
                    if (arg >= '1' && arg <= '9') lines = arg - '0';
                    if (arg >= 'A' && arg <= 'Z') lines = arg - 'A' + 10;
                    if (lines > 0) penY = Coord(penY + static_cast<long>(lines * h * 1.25));
                    if (arg == '-') penY = Coord(penY + static_cast<long>(h * 0.75));
                    penX = lineStart();
                    break;
                }
                case 'P':
                    if (arg == 'V') {
                        penY = Coord(penY + DigitValue(text[pos + 4]));
                    } else {
                        penX = Coord(penX + DigitValue(text[pos + 4]));
                    }
                    break;
                case 'T':
                    penX = Coord(penX + static_cast<std::int32_t>(DigitValue(arg)) * 8 * w);
                    break;
            }
            pos += static_cast<std::size_t>(CodeLength(letter));
            continue;
        }
        // A run of plain characters up to the next code. A '/' that begins
        // no complete code (a lone '/', "//" before a letter that is no
        // code, a code cut off by the end of the label) is drawn as an
        // ordinary character, so every step moves on by at least one.
        std::size_t end = pos + 1;
        while (end < text.size() && !CodeAt(text, end))
            ++end;
        const std::string_view run = text.substr(pos, end - pos);
        gfx.outtextxy(penX, penY, run);
        penX = Coord(penX + static_cast<long>(w) * static_cast<long>(run.size()));
        pos = end;
    }

    gfx.settextstyle(saved.font, saved.direction, saved.charSize);
    gfx.settextjustify(saved.horiz, saved.vert);
}

}  // namespace kelp

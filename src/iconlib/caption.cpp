// SPDX-License-Identifier: MIT
#include "iconlib/caption.hpp"

#include <algorithm>
#include <string>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/strings.hpp"

namespace kelp {

namespace {

// Draws a string in which bytes 1 to 25 steer pen, font, colour and emphasis, and reports the box
// it covered. Visible characters gather in run and are drawn together once a control code or the
// end follows, while cx already moves on by each character's width. Moves between runs set cx,
// runX and the graphics pen to the same place, so the next run starts there. Line style and colour
// are put back at the end; font and size stay as last set.
enum Code : unsigned char {
    kLineUp = 1,
    kBold = 2,
    kHighlight = 3,
    kFont = 6,
    kHalfSpace = 8,
    kTab9 = 9,
    kLineFeed = 10,
    kOneHighlighted = 11,
    kReturn = 13,
    kLinesDown = 14,
    kCharSize = 19,
    kTab = 20,
    kUnderline = 21,
    kHalfLineDown = 24,
};

// The range is wider than the codes listed above. Byte 0 and bytes from 26 up count as visible
// characters.
bool IsControl(unsigned char c) {
    return c >= 1 && c <= 25;
}

// Codes 9, 10 and 13 neither act nor end a run.
bool Transparent(unsigned char c) {
    return c == kTab9 || c == kLineFeed || c == kReturn;
}

// The run that holds the character at i ends there when the text ends or a
// control code follows (looking past the transparent codes).
bool RunEndsAfter(std::string_view text, std::size_t i) {
    // In "AB", 10, "C" the look past 10 finds C, so the three letters share one run; in "AB", 10,
    // 2 it finds the bold code and the run ends at B.
    std::size_t j = i + 1;
    while (j < text.size() && Transparent(static_cast<unsigned char>(text[j])))
        ++j;
    return j == text.size() || IsControl(static_cast<unsigned char>(text[j]));
}

std::int16_t Word(int v) {
    return static_cast<std::int16_t>(v);
}

}  // namespace

CaptionBox DrawCaption(Context& ctx, int x, int y, int lineCount, int lineGap, int font,
                       int charSize, std::string_view text, int highlightColour, std::int16_t& penX,
                       std::int16_t& penY) {
    Graphics& g = ctx.gfx;
    int minX = 32'767, minY = 32'767, maxX = 0, maxY = 0;
    std::string run;
    bool bold = false, highlight = false, underline = false;

    // The object needs its name: a temporary would be destroyed at once, before anything is drawn.
    const HiddenPointer hidden(ctx.mouse);
    // Underlines are drawn in the current line style, so the caller's settings are kept here and
    // set again at the end.
    const LineSettings lines = g.getlinesettings();
    g.setlinestyle(LineStyle::Solid, 0xFFFF, kNormWidth);
    g.moveto(penX, penY);
    int cx = penX;
    int runX = penX;
    int cy = y;
    int size = charSize;
    int fnt = font;
    // The colour to return to, read now so that code 11 and the end of the caption have one even
    // if code 3 never comes.
    int saved = g.getcolor();
    g.settextstyle(fnt, 0, size);
    int ux = 0, uy = 0;
    // Measured anew at each use, because codes 6 and 19 change the font and size midway.
    const auto lineHeight = [&] { return g.textheight("I") + lineGap; };
    // Line moves return to x, which can differ from the penX where the first line began.
    const auto toMargin = [&] {
        cx = x;
        g.moveto(cx, cy);
        runX = cx;
    };
    const auto flush = [&] {
        g.outtext(run);
        // Bold is the run drawn a second time one pixel to the right. The pen gains one pixel for
        // the whole run, not one per character.
        if (bold) {
            cx += 1;
            g.outtextxy(runX + 1, cy, run);
        }
        g.moveto(cx, cy);
        run.clear();
        runX = cx;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(text[i]);
        if (IsControl(ch)) {
            switch (ch) {
                case kLineUp:
                    cy -= lineHeight();
                    toMargin();
                    break;
                case kBold:
                    bold = !bold;
                    break;
                case kHighlight:
                    highlight = !highlight;
                    if (highlight) {
                        saved = g.getcolor();
                        g.setcolor(highlightColour);
                    } else {
                        g.setcolor(saved);
                    }
                    break;
                case kFont: {
                    // At least one character is taken, then up to the closing code.
                    std::size_t j = i + 1;
                    // The bytes 6, '1', '2', 6 give "12" and leave j at the second 6.
                    std::string digits;
                    if (j < text.size()) digits += text[j++];
                    while (j < text.size() && static_cast<unsigned char>(text[j]) != kFont) {
                        digits += text[j++];
                    }
                    fnt = StrToInt(digits);
                    g.settextstyle(fnt, 0, size);
                    i = j;  // the closing code (or the end); the loop steps past it
                    break;
                }
                case kHalfSpace:
                    cx += g.textwidth(" ") / 2;
                    runX = cx;
                    g.moveto(cx, cy);
                    break;
                case kOneHighlighted:
                    if (i + 1 < text.size()) {
                        // The next byte is consumed here, so even one in the control range is
                        // drawn instead of acted on.
                        const std::string one(1, text[++i]);
                        g.setcolor(highlightColour);
                        g.outtext(one);
                        cx += g.textwidth(one);
                        g.setcolor(saved);
                        g.moveto(cx, cy);
                        runX = cx;
                    }
                    break;
                case kLinesDown:
                    cy += lineCount * lineHeight();
                    toMargin();
                    break;
                case kCharSize: {
                    // With charSize 2, three codes in a row give k = 3 and size 6. The factor
                    // applies to charSize, not to the current size, so a single code returns to
                    // the caption's own size.
                    int k = 1;
                    while (i + 1 < text.size() &&
                           static_cast<unsigned char>(text[i + 1]) == kCharSize) {
                        ++k;
                        ++i;
                    }
                    size = k * charSize;
                    g.settextstyle(fnt, 0, size);
                    break;
                }
                case kTab:
                    cx += 5 * g.textwidth(" ");
                    g.moveto(cx, cy);
                    runX = cx;
                    break;
                case kUnderline:
                    // The first code only notes where the line starts; the second draws it to cx.
                    // The run before it has been flushed by then, since a control code ends a run.
                    underline = !underline;
                    if (underline) {
                        ux = cx;
                        uy = cy + g.textheight(" ");
                    } else {
                        g.line(ux, uy, cx, cy + g.textheight(" "));
                    }
                    break;
                case kHalfLineDown:
                    cy += lineHeight() / 2;
                    toMargin();
                    break;
                default:
                    break;  // not a code of the language: skipped
            }
            continue;
        }
        // Once a run has a character, later spaces join it and are drawn with it.
        if (ch == ' ' && run.empty()) {
            // A space before any visible character of a run only moves the pen.
            cx += g.textwidth(" ");
            runX = cx;
            g.moveto(cx, cy);
            continue;
        }
        // The minimum is taken before cx moves on and the maximum after, past the flush, so that
        // the extra pixel of bold is counted.
        minX = std::min(minX, cx);
        minY = std::min(minY, cy);
        run += static_cast<char>(ch);
        cx += g.textwidth(std::string_view(&text[i], 1));
        if (RunEndsAfter(text, i)) flush();
        maxX = std::max(maxX, cx);
        maxY = std::max(maxY, cy);
    }
    g.setlinestyle(lines.style, lines.pattern, lines.thickness);
    penX = Word(cx);
    penY = Word(cy);
    // The box reaches one space past the furthest pen position and one text height below the
    // lowest line, measured in the font and size in force at the end.
    maxX += g.textwidth(" ");
    maxY += g.textheight(" ");
    g.setcolor(saved);
    return CaptionBox{Word(minX), Word(minY), Word(maxX), Word(maxY)};
}

}  // namespace kelp

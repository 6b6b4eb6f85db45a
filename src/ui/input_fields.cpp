// SPDX-License-Identifier: MIT
#include "ui/input_fields.hpp"

#include <string_view>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/text_settings_guard.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/strings.hpp"

namespace kelp {

namespace {

// The two leading spaces make the string three characters wide, as the numbers are, so centring it
// near the same x puts the underscore under the last digit.
constexpr std::string_view kNumberCursor = "  _";  // under the units cell

// Waits for the next key; each test of an empty queue is one poll of the
// input source, which sleeps while nothing happens.
std::uint8_t NextKey(Keyboard& keyboard) {
    while (!keyboard.keyPressed()) {
    }
    return keyboard.readKey();
}

unsigned char UpCase(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

}  // namespace

CharSet CharRange(unsigned char first, unsigned char last) {
    CharSet set;
    // The counter is wider than a char, which would wrap from 255 to 0 and never end. A first
    // above last gives the empty set.
    for (unsigned c = first; c <= last; ++c)
        set.set(c);
    return set;
}

CharSet FileNameChars() {
    return CharRange('.', '.') | CharRange('0', '9') | CharRange('A', 'Z') | CharRange('_', '_');
}

// ':' directly follows '9', so the digit range also admits it, which lets a drive such as C: be
// typed.
CharSet DirectoryChars() {
    // '/' as well as '\': both separate directories.
    return CharRange('.', '/') | CharRange('0', ':') | CharRange('A', 'Z') | CharRange('\\', '\\') |
           CharRange('_', '_');
}

CharSet PatternChars() {
    return CharRange(' ', ' ') | CharRange('*', '*') | CharRange('.', '.') | CharRange('0', '9') |
           CharRange('?', '?') | CharRange('A', 'Z') | CharRange('_', '_');
}

CharSet ColourNameChars() {
    return CharRange(' ', 255);
}

// Typing replaces the shown value, as number starts at 0; value tracks what is on screen. limit
// must fit in 16 signed bits, or value will differ from the number drawn.
void ReadNumber(Context& ctx, int x, int y, int limit, std::int16_t& value) {
    Graphics& gfx = ctx.gfx;
    MouseDevice& mouse = ctx.mouse;
    mouse.FlushKeyboard();
    const TextSettingsGuard settings(gfx);
    gfx.settextjustify(kCenterText, 1);
    int number = 0;
    const HiddenPointer hidden(mouse);
    gfx.setcolor(1);
    gfx.outtextxy(x - 1, y + 1, kNumberCursor);

    std::uint8_t key = 0;
    do {
        key = NextKey(ctx.keyboard);
        if (key >= '0' && key <= '9') {
            // The digit is checked before it is kept, so the value never
            // passes limit (nor overflows).
            const int longer = number * 10 + (key - '0');
            // With limit 255, the keys 2, 5, 6 leave 25, since 256 is dropped; a further 5 then
            // gives 255.
            if (longer <= limit) number = longer;
        } else if (key == Keyboard::kBackspace) {
            number /= 10;
        } else if (key == 0 && NextKey(ctx.keyboard) == Keyboard::kDeleteScan) {
            // The scan code is already read by the test above, so another extended key changes
            // nothing and leaves no stray byte.
            number /= 10;
        }
        // Erasing needs the old value, so it comes before value is overwritten. Enter passes here
        // too and, pressed at once, stores and draws 0.
        gfx.setcolor(7);
        gfx.outtextxy(x, y, IntToStr(value, 3));
        gfx.setcolor(1);
        gfx.outtextxy(x, y, IntToStr(number, 3));
        value = static_cast<std::int16_t>(number);
    } while (key != Keyboard::kEnter);

    gfx.setcolor(7);
    gfx.outtextxy(x - 1, y + 1, kNumberCursor);
}

void ReadText(Context& ctx, const CharSet& allowed, int x, int y, std::string& text,
              int maxLength) {
    Graphics& gfx = ctx.gfx;
    MouseDevice& mouse = ctx.mouse;
    mouse.FlushKeyboard();
    const TextSettingsGuard settings(gfx);
    gfx.settextjustify(kLeftText, kTopText);
    const int w = gfx.textwidth("W");
    const auto limit = static_cast<std::size_t>(maxLength < 0 ? 0 : maxLength);
    // Works from the text on screen, not from typed, so the underscore is erased exactly where it
    // was drawn: with x 100, w 8 and three characters, both times at 124.
    auto cursorX = [&] { return x + w * static_cast<int>(text.size()); };
    std::string typed;
    const HiddenPointer hidden(mouse);
    gfx.setcolor(1);

    std::uint8_t key = 0;
    do {
        if (text.size() < limit) gfx.outtextxy(cursorX(), y + 1, "_");
        key = NextKey(ctx.keyboard);
        // Extended keys, Backspace and Enter are never taken as characters,
        // whatever set a caller passes; an extended key's scan code is
        // always consumed.
        if (key == 0) {
            if (NextKey(ctx.keyboard) == Keyboard::kDeleteScan && !typed.empty()) {
                typed.pop_back();
            }
        } else if (key == Keyboard::kBackspace) {
            if (!typed.empty()) typed.pop_back();
        } else if (key != Keyboard::kEnter && allowed.test(UpCase(key))) {
            if (typed.size() < limit) typed += static_cast<char>(key);
        }
        gfx.setcolor(7);
        gfx.outtextxy(x, y, text);
        if (text.size() < limit) gfx.outtextxy(cursorX(), y + 1, "_");
        gfx.setcolor(1);
        gfx.outtextxy(x, y, typed);
        // Assigned last, as the erasing above needs the old text and its length. Enter ends the
        // loop before a new underscore is drawn, so none stays behind.
        text = typed;
    } while (key != Keyboard::kEnter);
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "platform/input/keyboard.hpp"
#include "support/session.hpp"
#include "ui/input_fields.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp {
namespace {

using test::Canvas;
using test::Session;

// Keys as typed: a character code, or an extended key as kExtended + scan.
constexpr int kExtended = 0x100;
constexpr int kDelete = kExtended + Keyboard::kDeleteScan;
constexpr int kF1 = kExtended + 59;
constexpr int kF10 = kExtended + 68;
constexpr int kEscape = Keyboard::kEscape;
constexpr int kBackspace = Keyboard::kBackspace;
constexpr int kEnter = Keyboard::kEnter;

std::vector<int> Typed(std::string_view text, std::vector<int> tail = {kEnter}) {
    std::vector<int> keys(text.begin(), text.end());
    keys.insert(keys.end(), tail.begin(), tail.end());
    return keys;
}

void Feed(Script& script, const std::vector<int>& keys) {
    for (int k : keys) {
        if (k >= kExtended) {
            script.extendedKey(static_cast<std::uint8_t>(k - kExtended));
        } else {
            script.key(static_cast<std::uint8_t>(k));
        }
    }
}

// A light grey field surface with the pointer shown (away from the field)
// and unusual justification, all of which the fields must leave as found.
struct Field {
    Field() {
        s.openGraphics(1);
        s.mouse.Init();
        gfx().setfillstyle(FillStyle::Solid, 7);
        gfx().bar(100, 90, 300, 200);
        gfx().bar(0, 150, 200, 190);
        s.mouse.ShowPointer();
        // Keys typed before a field opens are dropped by it; the first poll
        // brings none.
        s.backend.script().idle();
    }
    Graphics& gfx() { return s.gfx(); }
    void expectStateLeft(int colour) {
        EXPECT_EQ(gfx().getcolor(), colour);
        EXPECT_EQ(gfx().gettextsettings().horiz, kRightText);
        EXPECT_EQ(gfx().gettextsettings().vert, kBottomText);
        EXPECT_EQ(s.mouse.showLevel(), 1);
    }
    Session s;
};

// The number shown as the field shows it: three cells centred on (x, y).
std::string Cells(int value) {
    std::string text = std::to_string(value);
    return std::string(text.size() < 3 ? 3 - text.size() : 0, ' ') + text;
}

TEST(ReadNumber, TypesANumberUpToTheLimit) {
    struct Case {
        const char* what;
        int limit;
        std::vector<int> keys;
        int result;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"6, 5: the 5 would pass 64", 64, Typed("65"), 6},
        {"6, 5, 4", 64, Typed("654"), 64},
        {"then Backspace", 64, Typed("654", {kBackspace, kEnter}), 6},
        {"Delete takes the last digit off", 64, Typed("64", {kDelete, kEnter}), 6},
        {"Enter at once", 64, Typed(""), 0},
        {"digits past the limit dropped one by one", 64, Typed("64999"), 64},
        {"Backspace on nothing", 64, Typed("", {kBackspace, '3', kEnter}), 3},
        {"Escape and function keys do nothing", 64, Typed("6", {kEscape, kF1, kF10, '4', kEnter}), 64},
        {"letters do nothing", 64, Typed("1x2"), 12},
        {"the next free icon number as limit", 5, Typed("75"), 5},
        {"no digit fits under limit 0", 0, Typed("9"), 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field field;
        Graphics& gfx = field.gfx();
        // The value the field showed before.
        gfx.settextjustify(kCenterText, 1);
        gfx.setcolor(1);
        gfx.outtextxy(169, 113, " 32");
        gfx.settextjustify(kRightText, kBottomText);
        Feed(field.s.backend.script(), c.keys);
        std::int16_t value = 32;

        ReadNumber(field.s.ctx, 169, 113, c.limit, value);

        EXPECT_EQ(value, c.result);
        field.expectStateLeft(7);
        // Only the new number is left; the cursor mark is erased.
        Canvas expected(150, 104, 40, 18, '7');
        expected.centred(169, 113, Cells(c.result), 1).centred(168, 114, "  _", 7);
        EXPECT_TRUE(test::Matches(gfx, expected));
    }
}

// While typing, the number so far is shown over the erased old one, with
// the cursor mark under the units cell.
TEST(ReadNumber, ShowsTheNumberWhileTyping) {
    Field field;
    Graphics& gfx = field.gfx();
    gfx.settextjustify(kCenterText, 1);
    gfx.setcolor(1);
    gfx.outtextxy(169, 130, "  8");
    gfx.settextjustify(kRightText, kBottomText);
    bool checked = false;
    field.s.backend.script().key('1').key('2').checkpoint([&] {
        checked = true;
        Canvas expected(150, 121, 40, 18, '7');
        expected.centred(168, 131, "  _", 1)
            .centred(169, 130, "  8", 7)
            .centred(169, 130, "  1", 7)
            .centred(169, 130, " 12", 1);
        EXPECT_TRUE(test::Matches(gfx, expected));
    });
    field.s.backend.script().key(kEnter);
    std::int16_t value = 8;
    ReadNumber(field.s.ctx, 169, 130, 64, value);
    EXPECT_TRUE(checked);
    EXPECT_EQ(value, 12);
}

TEST(ReadText, TypesAStringFromTheAcceptedCharacters) {
    struct Case {
        const char* what;
        CharSet allowed;
        int maxLength;
        std::string before;
        std::vector<int> keys;
        std::string result;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"the thirteenth character ignored", FileNameChars(), 12, "", Typed("abcdefghijklm"), "abcdefghijkl"},
        {"lower case kept, upper case tested", FileNameChars(), 12, "", Typed("Kelp.icn"), "Kelp.icn"},
        {"Enter at once empties the field", FileNameChars(), 12, "OLD.ICN", Typed(""), ""},
        {"characters outside the set ignored", FileNameChars(), 12, "", Typed("a*b c:d"), "abcd"},
        {"Backspace", FileNameChars(), 12, "", Typed("abc", {kBackspace, kEnter}), "ab"},
        {"Backspace first", FileNameChars(), 12, "NAME", Typed("", {kBackspace, 'x', kEnter}), "x"},
        {"Delete", FileNameChars(), 12, "", Typed("abc", {kDelete, kEnter}), "ab"},
        // The scan codes of F1 (';') and F10 ('D') are consumed, not typed.
        {"Escape and function keys do nothing", ColourNameChars(), 18, "", Typed("a", {kEscape, kF1, kF10, 'b', kEnter}), "ab"},
        {"colour names take any printable character", ColourNameChars(), 18, "Red", Typed("Sea/green \x82"), "Sea/green \x82"},
        {"directories take ':' and '\\'", DirectoryChars(), 38, "", Typed("c:\\work\\x_1"), "c:\\work\\x_1"},
        {"directories take '/' too", DirectoryChars(), 38, "", Typed("/work/Sub.2/"), "/work/Sub.2/"},
        {"patterns take '*' and '?'", PatternChars(), 38, "", Typed("*.ICN ?a*"), "*.ICN ?a*"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Field field;
        Graphics& gfx = field.gfx();
        gfx.setcolor(1);
        gfx.settextjustify(kLeftText, kTopText);
        gfx.outtextxy(11, 167, c.before);
        gfx.settextjustify(kRightText, kBottomText);
        Feed(field.s.backend.script(), c.keys);
        std::string text = c.before;

        ReadText(field.s.ctx, c.allowed, 11, 167, text, c.maxLength);

        EXPECT_EQ(text, c.result);
        field.expectStateLeft(1);
        // Only the new text is left, without a cursor.
        Canvas expected(3, 160, 190, 20, '7');
        expected.text(11, 167, c.result, 1);
        EXPECT_TRUE(test::Matches(gfx, expected));
    }
}

// Text typed in the window arrives as the font's characters: "é" is code
// 130 of code page 437, drawn and kept as such.
TEST(ReadText, TypedCharactersAreTheFontsCharacters) {
    Field field;
    field.s.backend.script().text("Crème brûlée").key(kEnter);
    std::string text;
    ReadText(field.s.ctx, ColourNameChars(), 11, 167, text, 18);
    EXPECT_EQ(text,
              "Cr\x8Ame br\x96l\x82"
              "e");
    Canvas expected(3, 160, 190, 20, '7');
    expected.text(11, 167, text, 1);
    EXPECT_TRUE(test::Matches(field.gfx(), expected));
}

// The cursor follows the text and is not drawn while the text is full.
TEST(ReadText, CursorOnlyWhileThereIsRoom) {
    Field field;
    Graphics& gfx = field.gfx();
    auto cursorAt = [&](int cell, bool drawn) {
        return [&, cell, drawn] {
            Canvas expected(11 + 8 * cell, 168, 8, 8, drawn ? '.' : '7');
            if (drawn) expected.text(11 + 8 * cell, 168, "_", 1);
            EXPECT_TRUE(test::Matches(gfx, expected)) << "cell " << cell;
        };
    };
    Script& script = field.s.backend.script();
    script.checkpoint(cursorAt(0, true));
    Feed(script, Typed("ABCDEFGHIJK", {}));
    script.checkpoint(cursorAt(11, true));
    script.key('L').checkpoint(cursorAt(12, false));
    script.key('M').checkpoint(cursorAt(12, false)).key(kEnter);
    std::string text;
    ReadText(field.s.ctx, FileNameChars(), 11, 167, text, 12);
    EXPECT_EQ(text, "ABCDEFGHIJKL");
}

}  // namespace
}  // namespace kelp

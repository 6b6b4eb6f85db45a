// SPDX-License-Identifier: MIT
#include "iconlib/caption.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "support/session.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp::test {
namespace {

constexpr int kInk = 15;        // the drawing colour when the caption is drawn
constexpr int kHighlight = 14;  // the highlight colour passed in

// A black 640 x 350 screen with the pointer shown far away.
struct CaptionScreen {
    // The colour is set before the caption is drawn because DrawCaption takes its ink from the
    // current drawing colour. The pointer is moved before it is shown, to a place well clear of
    // captions near (100, 100), so that its image cannot upset the pixel comparison.
    CaptionScreen() {
        s.openGraphics();
        s.gfx().cleardevice();
        s.gfx().setcolor(kInk);
        s.mouse.Init();
        s.mouse.MoveTo(600, 300);
        s.mouse.ShowPointer();
    }
    Session s;
};

TEST(DrawCaption, ControlCodesPlaceTheText) {
    // Only a view of the text is passed, so that a read past its end would
    // pick up the 'Z' behind it.
    const std::string behindCode11 = "A\x0BZ";
    // clang-format off
    const struct {
        const char* what;
        std::string_view text;
        // At size 1 a line is 8 pixels high, and a step down is lineCount * (8 + lineGap): 2 lines
        // with a gap of 1 move from 100 to 118. Half a line with a gap of 2 is (8 + 2) / 2 = 5.
        // Across, a half space adds 4 pixels and the tab 40, so B lands at 112 or 148 after an A
        // that ends at 108.
        int lineCount, lineGap, penX;
        // Paints the expected pixels. Bold is the same text drawn again one pixel to the right,
        // and each bold run moves the pen one pixel further: code 4 splits the run, so B starts at
        // 109 and the pen ends at 118, not 117.
        std::function<void(Canvas&)> paint;
        // The maximum lies one character beyond the end of the text: AB from 100 ends at 116, and
        // maxX is 124. When nothing but spaces is given, the minimum stays at 32767, above the
        // maximum of 8, which is how an empty box shows.
        CaptionBox box;
        int endX, endY;
    } cases[] = {
        {"line down", "A\x0E" "B", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A", kInk).text(100, 108, "B", kInk); }, {100, 100, 116, 116}, 108, 108},
        {"two lines down with a gap", "A\x0E" "B", 2, 1, 100, [](Canvas& c) { c.text(100, 100, "A", kInk).text(100, 118, "B", kInk); }, {100, 100, 116, 126}, 108, 118},
        {"line up", "A\x01" "B", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A", kInk).text(100, 92, "B", kInk); }, {100, 92, 116, 108}, 108, 92},
        {"half line down", "A\x18" "B", 1, 2, 100, [](Canvas& c) { c.text(100, 100, "A", kInk).text(100, 105, "B", kInk); }, {100, 100, 116, 113}, 108, 105},
        {"only spaces", "   ", 1, 0, 100, [](Canvas&) {}, {32767, 32767, 8, 8}, 124, 100},
        {"leading spaces only move the pen", "  A", 1, 0, 100, [](Canvas& c) { c.text(116, 100, "A", kInk); }, {116, 100, 132, 108}, 124, 100},
        {"a space inside a run", "A B", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A B", kInk); }, {100, 100, 132, 108}, 124, 100},
        {"plain", "AB", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "AB", kInk); }, {100, 100, 124, 108}, 116, 100},
        {"bold is one pixel wider", "\x02" "AB", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "AB", kInk).text(101, 100, "AB", kInk); }, {100, 100, 125, 108}, 117, 100},
        {"codes 9, 10 and 13 do not end a run", "\x02" "A\x09\x0A\x0D" "B", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "AB", kInk).text(101, 100, "AB", kInk); }, {100, 100, 125, 108}, 117, 100},
        {"other codes end a run", "\x02" "A\x04" "B", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A", kInk).text(101, 100, "A", kInk); c.text(109, 100, "B", kInk).text(110, 100, "B", kInk); }, {100, 100, 126, 108}, 118, 100},
        {"highlight on and off", "\x03" "A\x03" "B", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A", kHighlight).text(108, 100, "B", kInk); }, {100, 100, 124, 108}, 116, 100},
        {"one highlighted character, not in the box", "\x0B" "AB", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A", kHighlight).text(108, 100, "B", kInk); }, {108, 100, 124, 108}, 116, 100},
        {"code 11 as the last character", std::string_view(behindCode11).substr(0, 2), 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A", kInk); }, {100, 100, 116, 108}, 108, 100},
        {"half space", "A\x08" "B", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A", kInk).text(112, 100, "B", kInk); }, {100, 100, 128, 108}, 120, 100},
        {"tab", "A\x14" "B", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "A", kInk).text(148, 100, "B", kInk); }, {100, 100, 164, 108}, 156, 100},
        {"underline", "\x15" "AB\x15", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "AB", kInk); for (int x = 100; x <= 116; ++x) c.pixel(x, 108, kInk); }, {100, 100, 124, 108}, 116, 100},
        {"font change", "\x06" "2\x06" "AB", 1, 0, 100, [](Canvas& c) { c.text(100, 100, "AB", kInk); }, {100, 100, 124, 108}, 116, 100},
        {"the pen starts at penX, lines at x", "A\x0E" "B", 1, 0, 130, [](Canvas& c) { c.text(130, 100, "A", kInk).text(100, 108, "B", kInk); }, {100, 100, 146, 116}, 108, 108},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new screen for each case, so that pixels, font and colours left by one caption cannot
        // reach the next.
        CaptionScreen screen;
        // DrawCaption takes the pen's start from these two variables and leaves its end in them.
        // The start counts for the first line alone: after a line code the text goes back to x,
        // here 100.
        std::int16_t penX = static_cast<std::int16_t>(c.penX), penY = 100;
        const CaptionBox box = DrawCaption(screen.s.ctx, 100, 100, c.lineCount, c.lineGap, 0, 1,
                                           c.text, kHighlight, penX, penY);
        Canvas expected(80, 80, 100, 60, '0');
        c.paint(expected);
        EXPECT_TRUE(Matches(screen.s.gfx(), expected));
        EXPECT_EQ(box.minX, c.box.minX);
        EXPECT_EQ(box.minY, c.box.minY);
        EXPECT_EQ(box.maxX, c.box.maxX);
        EXPECT_EQ(box.maxY, c.box.maxY);
        EXPECT_EQ(penX, c.endX);
        EXPECT_EQ(penY, c.endY);
    }
}

TEST(DrawCaption, FontAndSizeCodesSetTheTextStyle) {
    const std::string open6 =
        "A\x06"
        "1Z\x06";
    // clang-format off
    const struct {
        const char* what;
        std::string_view text;
        // The call passes font 5 and size 1, so a 5 here means that the caption's codes left the
        // font alone. A code 6 with nothing behind it gives font 0, not 5. The number of codes 19
        // in a run is the size: two give 2, and A then reaches 100 + 16, plus one character of 16,
        // which makes maxX 132.
        int font, charSize;
        std::int16_t maxX, maxY;
    } cases[] = {
        {"closed font code", "\x06" "3\x06" "A", 3, 1, 116, 108},
        {"font code without a closing code", std::string_view(open6).substr(0, 3), 1, 1, 116, 108},
        {"font code as the last character", "A\x06", 0, 1, 116, 108},
        {"size from a run of code 19", "\x13\x13" "A", 5, 2, 132, 116},
        {"code 19 and font together", "\x06" "4\x06\x13\x13\x13" "A", 4, 3, 148, 124},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CaptionScreen screen;
        std::int16_t penX = 100, penY = 100;
        const CaptionBox box =
            DrawCaption(screen.s.ctx, 100, 100, 1, 0, 5, 1, c.text, kHighlight, penX, penY);
        // Read after the call, because the font and size set by the caption stay in force, unlike
        // the colour and line settings that the next test checks.
        const TextSettings text = screen.s.gfx().gettextsettings();
        EXPECT_EQ(text.font, c.font);
        EXPECT_EQ(text.charSize, c.charSize);
        EXPECT_EQ(box.maxX, c.maxX);
        EXPECT_EQ(box.maxY, c.maxY);
    }
}

TEST(DrawCaption, PutsBackColourLineSettingsAndPointer) {
    CaptionScreen screen;
    Graphics& g = screen.s.gfx();
    // Line settings unlike those of the underline, which is solid and thin, so that a missing
    // restore would show.
    g.setlinestyle(LineStyle::Dashed, 0, kThickWidth);
    g.setcolor(9);
    std::int16_t penX = 100, penY = 100;
    // Highlight left on and an underline drawn with solid thin lines.
    DrawCaption(screen.s.ctx, 100, 100, 1, 0, 0, 1,
                "\x15"
                "A\x03"
                "B\x15",
                kHighlight, penX, penY);
    // The second code 3 never comes, so the highlight is still on when the text ends; 9 can come
    // back only if the colour is restored.
    EXPECT_EQ(g.getcolor(), 9);
    const LineSettings lines = g.getlinesettings();
    EXPECT_EQ(lines.style, LineStyle::Dashed);
    EXPECT_EQ(lines.thickness, kThickWidth);
    // The pointer was shown once, so a level of 1 means that hiding and showing it were balanced
    // during the drawing.
    EXPECT_EQ(screen.s.mouse.showLevel(), 1);
    Canvas expected(96, 96, 40, 20, '0');
    expected.text(100, 100, "A", 9).text(108, 100, "B", kHighlight);
    // The underline is drawn when its closing code is met, in the colour of that moment, so it is
    // highlighted under the A too, although A itself has colour 9.
    for (int x = 100; x <= 116; ++x)
        expected.pixel(x, 108, kHighlight);
    EXPECT_TRUE(Matches(g, expected));
}

}  // namespace
}  // namespace kelp::test

// SPDX-License-Identifier: MIT
// Text in the 8x8 font: measures, justification, scaling, current position.
// Expected pixels come from the font table itself, so the tests hold for any
// glyph shapes.
#include <string>
#include <string_view>

#include "platform/graphics/font8x8.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics_test_fixture.hpp"

namespace kelp::test {
namespace {

char Hex(int colour) {
    return "0123456789ABCDEF"[colour & 15];
}

// The picture of text drawn with charSize `size` in colour `ink` over `paper`,
// with a one-pixel frame of paper around it.
std::string TextPicture(std::string_view text, int size, int ink, int paper) {
    const int w = 8 * size * int(text.size());
    const int h = 8 * size;
    std::string out;
    for (int y = -1; y <= h; ++y) {
        for (int x = -1; x <= w; ++x) {
            bool on = false;
            if (x >= 0 && x < w && y >= 0 && y < h) {
                const auto code = static_cast<unsigned char>(text[std::size_t(x / (8 * size))]);
                const int col = (x % (8 * size)) / size;
                on = (kFont8x8[code][std::size_t(y / size)] & (0x80 >> col)) != 0;
            }
            out += Hex(on ? ink : paper);
        }
        out += '\n';
    }
    return out;
}

class TextTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        gfx.setfillstyle(FillStyle::Solid, 3);
        gfx.bar(0, 0, 639, 349);
        gfx.setcolor(14);
    }

    // The text's box has its upper-left pixel at (left, top).
    ::testing::AssertionResult TextAt(int left, int top, std::string_view text, int size = 1) {
        return RegionMatches(gfx, left - 1, top - 1, TextPicture(text, size, 14, 3));
    }
};

TEST_F(TextTest, MeasuresAreEightPixelsPerCharacterTimesTheSize) {
    const struct {
        const char* text;
        int size, width, height;
    } cases[] = {{"W", 1, 8, 8},    {"I", 1, 8, 8}, {"Hello", 1, 40, 8},
                 {"AB", 2, 32, 16}, {"", 1, 0, 8},  {"x", 3, 24, 24}};
    for (const auto& c : cases) {
        gfx.settextstyle(0, 0, c.size);
        EXPECT_EQ(gfx.textwidth(c.text), c.width) << c.text;
        EXPECT_EQ(gfx.textheight(c.text), c.height) << c.text;
    }
}

TEST_F(TextTest, JustificationPlacesTheTextBoxAroundThePoint) {
    const struct {
        int horiz, vert, size, left, top;
    } cases[] = {
        {kLeftText, kTopText, 1, 100, 50},    {kCenterText, kTopText, 1, 92, 50},
        {kRightText, kTopText, 1, 84, 50},    {kLeftText, kBottomText, 1, 100, 42},
        {kLeftText, kCenterText, 1, 100, 46}, {kCenterText, kCenterText, 1, 92, 46},
        {kRightText, kBottomText, 1, 84, 42}, {kCenterText, kCenterText, 2, 84, 42},
        {kRightText, kBottomText, 3, 52, 26},
    };
    for (const auto& c : cases) {
        SetUp();
        gfx.settextjustify(c.horiz, c.vert);
        gfx.settextstyle(0, 0, c.size);
        gfx.outtextxy(100, 50, "Ab");
        EXPECT_TRUE(TextAt(c.left, c.top, "Ab", c.size))
            << "justify " << c.horiz << ", " << c.vert << " size " << c.size;
    }
}

TEST_F(TextTest, EveryCharacterCodeDrawsItsOwnGlyph) {
    std::string all;
    for (int code = 1; code < 256; ++code)
        all += static_cast<char>(code);
    gfx.settextjustify(kLeftText, kTopText);
    gfx.outtextxy(4, 4, all.substr(0, 70));
    gfx.outtextxy(4, 20, all.substr(70, 70));
    gfx.outtextxy(4, 36, all.substr(140, 70));
    gfx.outtextxy(4, 52, all.substr(210));
    EXPECT_TRUE(TextAt(4, 4, all.substr(0, 70)));
    EXPECT_TRUE(TextAt(4, 20, all.substr(70, 70)));
    EXPECT_TRUE(TextAt(4, 36, all.substr(140, 70)));
    EXPECT_TRUE(TextAt(4, 52, all.substr(210)));
}

TEST_F(TextTest, OuttextDrawsAtTheCurrentPositionAndAdvancesOnlyWhenLeftJustified) {
    gfx.setviewport(10, 10, 300, 100, true);
    gfx.moveto(5, 6);
    gfx.outtext("ab");
    EXPECT_EQ(gfx.getx(), 21);
    EXPECT_EQ(gfx.gety(), 6);
    gfx.outtext("c");
    EXPECT_TRUE(TextAt(15, 16, "abc"));

    gfx.settextjustify(kCenterText, kTopText);
    gfx.moveto(100, 40);
    gfx.outtext("de");
    EXPECT_EQ(gfx.getx(), 100);
    EXPECT_TRUE(TextAt(102, 50, "de"));
    gfx.settextjustify(kRightText, kTopText);
    gfx.outtext("f");
    EXPECT_EQ(gfx.getx(), 100);
}

TEST_F(TextTest, TextIsClippedPixelByPixel) {
    gfx.setviewport(20, 20, 27, 23, true);
    gfx.outtextxy(-4, -2, "Mq");
    // Expected: the glyphs where they fall inside the 8 x 4 viewport, paper elsewhere.
    const std::string full = TextPicture("Mq", 1, 14, 3);
    std::string expected;
    int row = -1;
    int col = -1;
    for (char c : full) {
        if (c == '\n') {
            expected += '\n';
            ++row;
            col = -1;
            continue;
        }
        const int x = 16 + col;  // the text's box starts at (16, 18)
        const int y = 18 + row;
        const bool inside = x >= 20 && x <= 27 && y >= 20 && y <= 23;
        expected += inside ? c : '3';
        ++col;
    }
    EXPECT_TRUE(RegionMatches(gfx, 15, 17, expected));
}

TEST_F(TextTest, StyleAndJustificationSettingsAreKeptOrRefused) {
    gfx.settextstyle(2, 0, 2);
    gfx.settextjustify(kCenterText, kBottomText);
    TextSettings t = gfx.gettextsettings();
    EXPECT_EQ(t.font, 2);
    EXPECT_EQ(t.charSize, 2);
    EXPECT_EQ(t.horiz, kCenterText);
    EXPECT_EQ(t.vert, kBottomText);
    EXPECT_EQ(gfx.textwidth("a"), 16) << "other fonts draw with the 8x8 font";
    gfx.settextjustify(3, 0);
    EXPECT_EQ(gfx.graphresult(), grError);
    gfx.settextstyle(0, 1, 1);
    EXPECT_EQ(gfx.graphresult(), grError);
    t = gfx.gettextsettings();
    EXPECT_EQ(t.horiz, kCenterText);
    EXPECT_EQ(t.direction, 0);
    EXPECT_EQ(t.charSize, 2);
}

}  // namespace
}  // namespace kelp::test

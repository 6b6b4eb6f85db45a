// SPDX-License-Identifier: MIT
// Lines, rectangles, bars, ellipses, flood fill, pixels and the viewport.
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "platform/graphics/graphics.hpp"
#include "platform/graphics_test_fixture.hpp"

namespace kelp::test {
namespace {

using DrawingTest = GraphicsTest;

// --- XOR drawing covers each pixel once -------------------------------------

struct XorShape {
    // Becomes the last part of the test's name, so it must be unique in the table and use only
    // characters a C++ identifier allows.
    const char* name;
    LineStyle style;
    int thickness;
    // Runs three times per test, so it must cover the same pixels on every call and leave colour,
    // line style and write mode alone.
    std::function<void(Graphics&)> draw;
};

const char* StyleName(LineStyle style) {
    switch (style) {
        case LineStyle::Solid:
            return "solid";
        case LineStyle::Dotted:
            return "dotted";
        case LineStyle::Center:
            return "center";
        case LineStyle::Dashed:
            return "dashed";
        case LineStyle::User:
            return "user";
    }
    return "unknown";
}

// Readable values in test names and failure messages; the drawing itself is
// not printed.
void PrintTo(const XorShape& shape, std::ostream* os) {
    *os << shape.name << " (" << StyleName(shape.style) << ", thickness " << shape.thickness << ")";
}

// An even number of XOR passes over a pixel cancels out, so many rows have parts that meet or
// overlap. The four sides of RectangleOnePoint fall on the single pixel (9, 9); ThickFlatRectangle
// has its bands in rows 4 to 6 and 5 to 7, which share rows 5 and 6.
const XorShape kXorShapes[] = {
    {"Point", LineStyle::Solid, 1, [](Graphics& g) { g.line(20, 20, 20, 20); }},
    {"ShallowLine", LineStyle::Solid, 1, [](Graphics& g) { g.line(3, 4, 40, 17); }},
    {"SteepLineBackwards", LineStyle::Solid, 1, [](Graphics& g) { g.line(30, 38, 22, 2); }},
    {"Diagonal", LineStyle::Solid, 1, [](Graphics& g) { g.line(2, 39, 39, 2); }},
    {"ThickLine", LineStyle::Solid, 3, [](Graphics& g) { g.line(5, 5, 35, 20); }},
    {"DottedLine", LineStyle::Dotted, 1, [](Graphics& g) { g.line(0, 10, 39, 12); }},
    {"Rectangle", LineStyle::Solid, 1, [](Graphics& g) { g.rectangle(30, 35, 4, 6); }},
    {"RectangleOnePoint", LineStyle::Solid, 1, [](Graphics& g) { g.rectangle(9, 9, 9, 9); }},
    {"RectangleOneColumn", LineStyle::Solid, 1, [](Graphics& g) { g.rectangle(9, 30, 9, 3); }},
    {"RectangleOneRow", LineStyle::Solid, 1, [](Graphics& g) { g.rectangle(33, 9, 3, 9); }},
    {"RectangleTwoRows", LineStyle::Solid, 1, [](Graphics& g) { g.rectangle(3, 9, 33, 10); }},
    {"RectangleTwoColumns", LineStyle::Solid, 1, [](Graphics& g) { g.rectangle(8, 3, 9, 30); }},
    {"ThickRectangle", LineStyle::Solid, 3, [](Graphics& g) { g.rectangle(5, 5, 30, 20); }},
    {"ThickFlatRectangle", LineStyle::Solid, 3, [](Graphics& g) { g.rectangle(5, 5, 30, 6); }},
    {"DashedRectangle", LineStyle::Dashed, 1, [](Graphics& g) { g.rectangle(1, 1, 38, 37); }},
};

class XorTest : public GraphicsTest, public ::testing::WithParamInterface<XorShape> {};

// The shape drawn in copy mode on black shows which pixels it covers; XOR must
// invert exactly those, once each, and a second XOR must restore the screen.
TEST_P(XorTest, InvertsEachPixelOfTheShapeOnceAndTwiceRestores) {
    const XorShape& shape = GetParam();
    gfx.setlinestyle(shape.style, 0, shape.thickness);
    gfx.setcolor(15);
    shape.draw(gfx);
    const std::vector<std::uint8_t> covered = Snapshot();
    // The line style is not set again after this, so the XOR passes rely on it surviving the
    // clear.
    gfx.cleardevice();

    // The background runs through all 16 colours, since steps of 3 in x visit 16 different values
    // modulo 16. It spans 0 to 44 both ways, beyond the largest coordinate in the table, 40.
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 45; ++x)
            gfx.putpixel(x, y, (x * 3 + y * 5) % 16);
    }
    const std::vector<std::uint8_t> background = Snapshot();
    gfx.setcolor(10);
    gfx.setwritemode(WriteMode::Xor);
    shape.draw(gfx);
    const std::vector<std::uint8_t> once = Snapshot();
    bool visible = false;
    for (std::size_t i = 0; i < once.size(); ++i) {
        // For example, pixel (1, 2) has background 13: one XOR with 10 gives 7, while a second
        // pass within the same shape would give 13 again and fail here.
        const int expected = covered[i] != 0 ? background[i] ^ 10 : background[i];
        ASSERT_EQ(once[i], expected) << "pixel (" << i % 640 << ", " << i / 640 << ")";
        visible = visible || covered[i] != 0;
    }
    // Without this a draw that covers nothing would pass, because the loop above would compare the
    // background with itself.
    EXPECT_TRUE(visible);
    shape.draw(gfx);
    EXPECT_TRUE(Snapshot() == background) << "XOR twice must restore the screen";
}

INSTANTIATE_TEST_SUITE_P(Graphics, XorTest, ::testing::ValuesIn(kXorShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Shapes -------------------------------------------------------------------

TEST_F(DrawingTest, LinesJoinTheirEndsTheSameWayInBothDirections) {
    gfx.setcolor(1);
    gfx.line(0, 0, 7, 3);
    // Each character is one pixel's colour as a hexadecimal digit. The eight columns share four
    // rows in pairs, as y = 3x / 7 rounds to 0, 0, 1, 1, 2, 2, 3, 3.
    const char* expected = R"(
        110000000
        001100000
        000011000
        000000110
        000000000)";
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, expected));
    gfx.cleardevice();
    gfx.line(7, 3, 0, 0);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, expected));
}

TEST_F(DrawingTest, ThickLinesAreThreeParallelLines) {
    gfx.setlinestyle(LineStyle::Solid, 0, kThickWidth);
    gfx.setcolor(2);
    gfx.line(5, 1, 5, 4);    // vertical: 3 wide
    gfx.line(10, 2, 13, 2);  // horizontal: 3 high
    // The picture starts at (3, 0). The vertical line widens x = 5 to columns 4 to 6 and the
    // horizontal one widens y = 2 to rows 1 to 3; neither grows in length.
    EXPECT_TRUE(RegionMatches(gfx, 3, 0, R"(
        00000000000000
        02220002222000
        02220002222000
        02220002222000
        02220000000000
        00000000000000)"));
}

TEST_F(DrawingTest, LineStylesFollowTheirPatterns) {
    const struct {
        LineStyle style;
        std::uint16_t pattern;
        // One character per pixel, with a dot for a gap. The 18 pixels run past the 16-bit pattern
        // to show it repeating: 0x8001 lights pixels 0 and 15, then 16 as the pattern starts
        // again.
        const char* row;
    } cases[] = {
        {LineStyle::Dotted, 0, "CC..CC..CC..CC..CC"},
        {LineStyle::Center, 0, "CCCCCC...CCCC...CC"},
        {LineStyle::Dashed, 0, "CCCCC...CCCCC...CC"},
        {LineStyle::User, 0x8001, "C..............CC."},
    };
    for (const auto& c : cases) {
        // Pixels left by the previous style would otherwise show through the gaps.
        gfx.cleardevice();
        gfx.setlinestyle(c.style, c.pattern, kNormWidth);
        gfx.setcolor(12);
        gfx.line(0, 0, 17, 0);
        std::string expected = c.row;
        for (char& ch : expected)
            ch = ch == '.' ? '0' : ch;
        EXPECT_TRUE(RegionMatches(gfx, 0, 0, expected)) << int(c.style);
    }
    gfx.setlinestyle(LineStyle::User, 0x1234, kNormWidth);
    EXPECT_EQ(gfx.getlinesettings().pattern, 0x1234);
    // Neither 1 nor 3, so the call fails as a whole and the user style from the call before stays.
    gfx.setlinestyle(LineStyle::Solid, 0, 2);
    EXPECT_EQ(gfx.graphresult(), grError);
    EXPECT_EQ(gfx.getlinesettings().style, LineStyle::User) << "a bad thickness is refused";
}

TEST_F(DrawingTest, RectangleOutlinesAndBarsFillInAnyCornerOrder) {
    gfx.setcolor(5);
    gfx.rectangle(4, 3, 0, 0);
    gfx.setfillstyle(FillStyle::Solid, 9);
    // Both shapes are given their bottom right corner first. The bar takes colour 9 from the fill
    // style and has no outline in the drawing colour 5.
    gfx.bar(9, 3, 6, 0);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, R"(
        5555509999
        5000509999
        5000509999
        5555509999
        0000000000)"));
    // The empty style paints 0 whatever colour is passed with it, so this bar cuts a hole into the
    // first one.
    gfx.setfillstyle(FillStyle::Empty, 9);
    gfx.bar(6, 1, 7, 2);
    EXPECT_TRUE(RegionMatches(gfx, 6, 0, "9999\n0099\n0099\n9999"));
}

TEST_F(DrawingTest, ThickRectangleIsAClosedBand) {
    gfx.setlinestyle(LineStyle::Solid, 0, kThickWidth);
    gfx.setcolor(3);
    // The band reaches one pixel to either side of the outline, from (1, 1) to (9, 8). Four
    // separate thick lines would not do: they stop at their end points and would leave corner
    // pixels such as (1, 1) black.
    gfx.rectangle(2, 2, 8, 7);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, R"(
        00000000000
        03333333330
        03333333330
        03333333330
        03330003330
        03330003330
        03333333330
        03333333330
        03333333330
        00000000000)"));
}

TEST_F(DrawingTest, EllipseOutlineIsSymmetricAndReachesItsRadii) {
    gfx.setcolor(14);
    gfx.ellipse(6, 3, 0, 360, 6, 3);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, R"(
        000EEEEEEE000
        0EE0000000EE0
        E00000000000E
        E00000000000E
        E00000000000E
        0EE0000000EE0
        000EEEEEEE000)"));
}

TEST_F(DrawingTest, EllipsesWithARadiusZeroAreLinesOrAPoint) {
    gfx.setcolor(7);
    gfx.ellipse(3, 1, 0, 360, 3, 0);
    gfx.ellipse(9, 2, 0, 360, 0, 2);
    gfx.ellipse(11, 0, 0, 360, 0, 0);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, R"(
        000000000707
        777777700700
        000000000700
        000000000700
        000000000700
        000000000000)"));
}

TEST_F(DrawingTest, FlatEllipseIsClosedFromTipToTip) {
    gfx.setcolor(6);
    gfx.ellipse(10, 1, 0, 360, 10, 1);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, R"(
        00666666666666666660
        66000000000000000006
        00666666666666666660)"));
    // The picture ends at x = 19, so the right tip at 20 and the black pixel beyond it are checked
    // on their own.
    EXPECT_EQ(gfx.pixel(0, 1), 6);
    EXPECT_EQ(gfx.pixel(20, 1), 6);
    EXPECT_EQ(gfx.pixel(21, 1), 0);
    // Closed: a fill from the centre stays inside.
    gfx.setfillstyle(FillStyle::Solid, 6);
    gfx.floodfill(10, 1, 6);
    EXPECT_EQ(gfx.pixel(10, 3), 0);
    EXPECT_EQ(gfx.pixel(22, 1), 0);
}

TEST_F(DrawingTest, EllipseArcCoversOnlyItsAngles) {
    gfx.setcolor(1);
    // Angles run counter-clockwise from the right, and up the screen means a smaller y: 0 degrees
    // is (15, 10) and 90 degrees is (10, 5), both ends included.
    gfx.ellipse(10, 10, 0, 90, 5, 5);  // the upper right quarter
    EXPECT_EQ(gfx.pixel(15, 10), 1);
    EXPECT_EQ(gfx.pixel(10, 5), 1);
    EXPECT_EQ(gfx.pixel(5, 10), 0);
    EXPECT_EQ(gfx.pixel(10, 15), 0);
}

// --- Flood fill -----------------------------------------------------------------

TEST_F(DrawingTest, FloodfillFillsTheFourConnectedRegionUpToTheBorder) {
    Paint(0, 0, R"(
        11111111
        12300001
        11111001
        10010501
        11100001
        00011111)");
    gfx.setfillstyle(FillStyle::Solid, 3);
    // Only colour 1 stops the fill, so the 5 at (5, 3) is painted over. The zeros at the lower
    // left stay, as (2, 5) meets the region just at the corner of (3, 4).
    gfx.floodfill(5, 1, 1);
    // The pixel of the fill colour at (2, 1) is the only way to (1, 1): it
    // neither stops nor hides the fill. Other colours inside are filled; the
    // pocket at (1, 3) that touches the region only diagonally is not.
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, R"(
        11111111
        13333331
        11111331
        10013331
        11133331
        00011111)"));
}

TEST_F(DrawingTest, FloodfillDoesNothingFromTheBorderColour) {
    Paint(0, 0, "1111\n1001\n1111");
    // The default fill is solid in colour 15, so anything painted here would show up as F.
    gfx.floodfill(0, 0, 1);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, "1111\n1001\n1111"));
}

TEST_F(DrawingTest, FloodfillInTheBorderColourAndWithTheEmptyStyle) {
    Paint(0, 0, "444444\n400504\n444444");
    gfx.setfillstyle(FillStyle::Solid, 4);
    // Filled pixels take on the border colour, which must not keep the fill from reaching the rest
    // of the row, including the 5 at (3, 1) and the zero behind it.
    gfx.floodfill(1, 1, 4);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, "444444\n444444\n444444"));
    Paint(0, 0, "444444\n467704\n444444");
    gfx.setfillstyle(FillStyle::Empty, 4);
    gfx.floodfill(2, 1, 4);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, "444444\n400004\n444444"));
}

TEST_F(DrawingTest, FloodfillStaysInsideTheClippingViewport) {
    gfx.setviewport(100, 50, 109, 54, true);
    gfx.setfillstyle(FillStyle::Solid, 8);
    // Nothing on the screen has border colour 15, so the viewport's edges alone must stop the
    // fill. The seed is relative to the viewport and lands on (103, 52).
    gfx.floodfill(3, 2, 15);
    EXPECT_TRUE(RegionMatches(gfx, 99, 49, R"(
        000000000000
        088888888880
        088888888880
        088888888880
        088888888880
        088888888880
        000000000000)"));
    gfx.floodfill(-1, 2, 15);  // seed outside the viewport: nothing
    EXPECT_EQ(gfx.pixel(99, 52), 0);
}

TEST_F(DrawingTest, FloodfillCoversAWholeScreenMaze) {
    // A serpentine path through the whole 640 x 480 screen: a fill that
    // recursed per pixel or per span would run out of stack here.
    gfx.setgraphmode(2);
    gfx.setcolor(1);
    // Walls on the odd rows leave 240 corridors on the even ones. The one-pixel gap changes sides
    // from wall to wall: row 1 is open at x = 639, row 3 at x = 0, so the fill has to cross the
    // full width before it can go further down.
    for (int y = 1; y < 480; y += 2) {
        if ((y / 2) % 2 == 0) {
            gfx.line(0, y, 638, y);
        } else {
            gfx.line(1, y, 639, y);
        }
    }
    gfx.setfillstyle(FillStyle::Solid, 2);
    gfx.floodfill(0, 0, 1);
    for (int y = 0; y < 480; y += 2) {
        for (int x = 0; x < 640; x += 3)
            ASSERT_EQ(gfx.pixel(x, y), 2) << x << ", " << y;
    }
    EXPECT_EQ(gfx.pixel(639, 1), 2);
    EXPECT_EQ(gfx.pixel(0, 3), 2);
    EXPECT_EQ(gfx.pixel(5, 1), 1);
}

// --- Pixels and the viewport ---------------------------------------------------

TEST_F(DrawingTest, GetpixelReturnsWhatWasWrittenRelativeToTheViewport) {
    for (int c = 0; c < 16; ++c)
        gfx.putpixel(c, 0, c);
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ(gfx.getpixel(c, 0), c);
    gfx.setviewport(10, 5, 20, 8, true);
    // The viewport does not limit reading: (-3, -5) from its corner (10, 5) is screen pixel (7,
    // 0), which holds 7.
    EXPECT_EQ(gfx.getpixel(-3, -5), 7);
    gfx.putpixel(0, 0, 9);
    EXPECT_EQ(gfx.pixel(10, 5), 9);
    gfx.setviewport(0, 0, 639, 349, false);
    EXPECT_EQ(gfx.getpixel(-1, 0), 0);
    EXPECT_EQ(gfx.getpixel(640, 0), 0);
    EXPECT_EQ(gfx.getpixel(0, 350), 0) << "below the open mode";
    gfx.putpixel(-1, -1, 5);
    gfx.putpixel(640, 400, 5);  // off the screen: nothing, no crash
}

TEST_F(DrawingTest, SetviewportRefusesRectanglesOffTheScreen) {
    // In turn: a left edge of -1, a right edge one past 639, a bottom edge one past 349, and a
    // left edge beyond the right one.
    const int bad[][4] = {{-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 350}, {20, 0, 10, 10}};
    for (const auto& r : bad) {
        gfx.setviewport(r[0], r[1], r[2], r[3], true);
        EXPECT_EQ(gfx.graphresult(), grError);
        EXPECT_EQ(gfx.getviewsettings().right, 639);
    }
    // Moved away from the corner first, or the check for 0 below would prove nothing.
    gfx.moveto(3, 3);
    gfx.setviewport(1, 2, 3, 4, false);
    const ViewPort v = gfx.getviewsettings();
    EXPECT_EQ(v.left + v.top + v.right + v.bottom, 10);
    EXPECT_FALSE(v.clip);
    EXPECT_EQ(gfx.getx(), 0) << "the current position goes to the viewport's corner";
}

struct ClipCase {
    const char* name;
    // Called with a 10 x 10 clipping viewport set, so coordinates count from its corner. Putpixel,
    // for one, aims at x = 10, the first column outside.
    std::function<void(Graphics&)> draw;
};

// Readable values in test names and failure messages; the drawing itself is
// not printed.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const ClipCase kClipCases[] = {
    {"Line", [](Graphics& g) { g.line(-20, 3, 40, 5); }},
    {"ThickLine", [](Graphics& g) { g.setlinestyle(LineStyle::Solid, 0, kThickWidth); g.line(4, -20, 5, 40); }},
    {"Rectangle", [](Graphics& g) { g.rectangle(-3, -3, 12, 12); }},
    {"Bar", [](Graphics& g) { g.bar(-30, -30, 50, 50); }},
    {"Ellipse", [](Graphics& g) { g.ellipse(4, 4, 0, 360, 8, 6); }},
    {"Putpixel", [](Graphics& g) { g.putpixel(10, 0, 15); }},
    {"Text", [](Graphics& g) { g.settextstyle(0, 0, 3); g.outtextxy(-5, -5, "\xDB\xDB\xDB"); }},
    {"Floodfill", [](Graphics& g) { g.floodfill(2, 2, 4); }},
};
// clang-format on

class ClipTest : public GraphicsTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipTest, ClippingViewportKeepsDrawingInsideIt) {
    gfx.setviewport(50, 40, 59, 49, true);
    gfx.setcolor(15);
    GetParam().draw(gfx);
    // Nothing around the 10 x 10 viewport is touched.
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, Solid(640, 40, 0)));
    EXPECT_TRUE(RegionMatches(gfx, 0, 50, Solid(640, 300, 0)));
    EXPECT_TRUE(RegionMatches(gfx, 0, 40, Solid(50, 10, 0)));
    EXPECT_TRUE(RegionMatches(gfx, 60, 40, Solid(580, 10, 0)));
}

INSTANTIATE_TEST_SUITE_P(Graphics, ClipTest, ::testing::ValuesIn(kClipCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, WithoutClippingTheViewportOnlyMovesTheOrigin) {
    gfx.setviewport(50, 40, 59, 49, false);
    gfx.setcolor(2);
    // Covers screen columns 48 to 61 in row 40: 14 pixels, where clipping would have left 10.
    gfx.line(-2, 0, 11, 0);
    gfx.setfillstyle(FillStyle::Solid, 3);
    gfx.bar(-700, 2, 700, 2);  // still clipped to the screen
    EXPECT_TRUE(RegionMatches(gfx, 47, 40, "0222222222222220"));
    EXPECT_TRUE(RegionMatches(gfx, 0, 42, Solid(640, 1, 3)));
}

TEST_F(DrawingTest, FarAwayCoordinatesAreClippedWithoutOverflowOrDelay) {
    // Adding the viewport's offset of 10 to this value overflows an int, and so does the distance
    // from -kFar to kFar. With a 32-bit int that is about four billion pixels, too many to step
    // through one by one.
    constexpr int kFar = std::numeric_limits<int>::max();
    gfx.setviewport(10, 10, 20, 20, true);
    gfx.setcolor(4);
    gfx.line(-kFar, 0, kFar, 0);
    gfx.rectangle(-kFar, -kFar, kFar, 5);  // only its bottom side is on the screen
    gfx.bar(-kFar, 8, kFar, kFar);
    gfx.putpixel(kFar, -kFar, 4);
    // The curve touches x = 0 only at y = -kFar and y = 0 only at x = kFar, so none of it crosses
    // the viewport.
    gfx.ellipse(kFar, -kFar, 0, 360, kFar, kFar);
    gfx.floodfill(-kFar, 3, 4);
    gfx.outtextxy(kFar, kFar, "far");
    EXPECT_EQ(gfx.getpixel(-kFar, kFar), 0);
    // The viewport begins at offset 1 in this picture: the line is its row 0, the rectangle's
    // bottom side row 5, and the bar rows 8 to 10 in the default fill colour 15.
    EXPECT_TRUE(RegionMatches(gfx, 9, 9, R"(
        0000000000000
        0444444444440
        0000000000000
        0000000000000
        0000000000000
        0000000000000
        0444444444440
        0000000000000
        0000000000000
        0FFFFFFFFFFF0
        0FFFFFFFFFFF0
        0FFFFFFFFFFF0
        0000000000000)"));
}

}  // namespace
}  // namespace kelp::test

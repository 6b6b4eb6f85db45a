// SPDX-License-Identifier: MIT
// Opening, closing and switching graphics modes, and the defaults they set.
#include <ostream>
#include <set>
#include <string>

#include "platform/graphics/graphics.hpp"
#include "platform/graphics_test_fixture.hpp"

namespace kelp::test {
namespace {

// One call of initgraph with the conditions it meets and the outcome expected.
struct OpenCase {
    const char* name;
    int driver;
    int mode;
    bool registered;
    bool displayAvailable;
    // Expected from graphresult and, on failure, also in the driver argument.
    int result;
    int maxY;     // when opened
    int maxMode;  // when opened
};

// Readable values in test names and failure messages.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name << " (driver " << c.driver << ", mode " << c.mode
        << (c.registered ? ", registered" : ", not registered")
        << (c.displayAvailable ? ", display" : ", no display") << ", result " << c.result;
    if (c.result == grOk) *os << ", maxy " << c.maxY << ", maxmode " << c.maxMode;
    *os << ")";
}

// VGA serves modes 1 and 2, EGA only mode 1. The Cga, Vga256 and Detect rows register the EGA/VGA
// driver and still expect grFileNotFound, because that driver does not cover them. The zeros in
// failing rows are not compared.
const OpenCase kOpenCases[] = {
    {"VgaMode1", kVga, 1, true, true, grOk, 349, 2},
    {"VgaMode2", kVga, 2, true, true, grOk, 479, 2},
    {"EgaMode1", kEga, 1, true, true, grOk, 349, 1},
    {"EgaMode2", kEga, 2, true, true, grInvalidMode, 0, 0},
    {"VgaMode0", kVga, 0, true, true, grInvalidMode, 0, 0},
    {"VgaMode3", kVga, 3, true, true, grInvalidMode, 0, 0},
    {"VgaNotRegistered", kVga, 1, false, true, grFileNotFound, 0, 0},
    {"Cga", kCga, 1, true, true, grFileNotFound, 0, 0},
    {"Vga256", kVga256, 0, true, true, grFileNotFound, 0, 0},
    {"Detect", kDetect, 0, true, true, grFileNotFound, 0, 0},
    {"NoDisplay", kVga, 2, true, false, grNotDetected, 0, 0},
};

// Built without the GraphicsTest fixture, which already has a mode open; these tests need a screen
// that is still closed.
class InitgraphTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(InitgraphTest, OpensServedModesAndReportsTheRest) {
    const OpenCase& c = GetParam();
    FakeDisplay display;
    display.available = c.displayAvailable;
    Graphics gfx(display);
    if (c.registered) {
        ASSERT_GE(gfx.registerbgidriver(LinkedDriver::EgaVga), 0);
    }
    // On failure initgraph writes an error code into its driver argument, so it gets local
    // variables rather than the constant table.
    int driver = c.driver;
    int mode = c.mode;
    gfx.initgraph(driver, mode, "");
    // The first read delivers the code and clears it, so code that needs the result twice has to
    // keep it.
    EXPECT_EQ(gfx.graphresult(), c.result);
    EXPECT_EQ(gfx.graphresult(), grOk) << "reading the result resets it";
    const bool opened = c.result == grOk;
    EXPECT_EQ(gfx.isOpen(), opened);
    EXPECT_EQ(display.open, opened);
    if (opened) {
        EXPECT_EQ(driver, c.driver);
        EXPECT_EQ(display.width, 640);
        // maxY is the last row index, so mode 2 with 479 needs a display of 480 rows.
        EXPECT_EQ(display.height, c.maxY + 1);
        EXPECT_EQ(gfx.getmaxx(), 639);
        EXPECT_EQ(gfx.getmaxy(), c.maxY);
        EXPECT_EQ(gfx.height(), c.maxY + 1);
        EXPECT_EQ(gfx.getgraphmode(), c.mode);
        EXPECT_EQ(gfx.getmaxmode(), c.maxMode);
        EXPECT_EQ(gfx.frame().size(), 640u * unsigned(c.maxY + 1));
    } else {
        EXPECT_EQ(driver, c.result) << "the driver argument carries the error";
    }
}

INSTANTIATE_TEST_SUITE_P(Graphics, InitgraphTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GraphicsDrivers, OnlyTheEgaVgaDriverIsLinkedAndNoUserDriverIsServed) {
    FakeDisplay display;
    Graphics gfx(display);
    EXPECT_GE(gfx.registerbgidriver(LinkedDriver::EgaVga), 0);
    EXPECT_EQ(gfx.graphresult(), grOk);
    EXPECT_EQ(gfx.registerbgidriver(LinkedDriver::Cga), grInvalidDriver);
    EXPECT_EQ(gfx.graphresult(), grInvalidDriver);
    EXPECT_LT(gfx.installuserdriver("VGA256"), 0);
    EXPECT_EQ(gfx.graphresult(), grFileNotFound);
}

TEST(GraphicsDrivers, EveryResultCodeHasItsOwnMessage) {
    EXPECT_EQ(Graphics::grapherrormsg(grOk), "No error");
    EXPECT_EQ(Graphics::grapherrormsg(grNotDetected), "Graphics hardware not detected");
    EXPECT_EQ(Graphics::grapherrormsg(grFileNotFound), "Device driver file not found");
    EXPECT_EQ(Graphics::grapherrormsg(grInvalidMode), "Invalid graphics mode for selected driver");
    EXPECT_EQ(Graphics::grapherrormsg(grNoFloodMem), "Out of memory in flood fill");
    const int codes[] = {
        grOk,        grNoInitGraph, grNotDetected,    grFileNotFound,  grInvalidDriver, grNoLoadMem,
        grNoScanMem, grNoFloodMem,  grFontNotFound,   grNoFontMem,     grInvalidMode,   grError,
        grIOerror,   grInvalidFont, grInvalidFontNum, grInvalidVersion};
    // The text for a number that is no result code. Comparing with it catches a listed code that
    // has no message of its own.
    const std::string unknown = Graphics::grapherrormsg(-99);
    EXPECT_FALSE(unknown.empty());
    std::set<std::string> texts;
    for (int code : codes) {
        const std::string text = Graphics::grapherrormsg(code);
        EXPECT_NE(text, unknown) << "code " << code;
        // insert reports false for a text already in the set, which exposes two codes sharing a
        // message.
        EXPECT_TRUE(texts.insert(text).second) << "code " << code << " repeats \"" << text << '"';
    }
    EXPECT_EQ(Graphics::grapherrormsg(5), unknown);
}

TEST(GraphicsClose, ClosingIsHarmlessWhenNothingIsOpen) {
    FakeDisplay display;
    Graphics gfx(display);
    // Neither call may reach the display before a mode has been opened.
    gfx.closegraph();
    gfx.restorecrtmode();
    EXPECT_EQ(display.closes, 0);

    gfx.registerbgidriver(LinkedDriver::EgaVga);
    int driver = kVga;
    int mode = 2;
    gfx.initgraph(driver, mode, "");
    // Three calls for one opened mode: the first closes the display and the others must find
    // nothing left to do, so the count stays at 1.
    gfx.closegraph();
    gfx.restorecrtmode();
    gfx.closegraph();
    EXPECT_FALSE(gfx.isOpen());
    EXPECT_FALSE(display.open);
    EXPECT_EQ(display.closes, 1);
}

// Everything a newly set mode must have; `height` is the mode's row count.
void ExpectDefaults(Graphics& gfx, int height) {
    EXPECT_EQ(gfx.getcolor(), 15);
    const LineSettings line = gfx.getlinesettings();
    EXPECT_EQ(line.style, LineStyle::Solid);
    EXPECT_EQ(line.thickness, kNormWidth);
    const ViewPort view = gfx.getviewsettings();
    EXPECT_EQ(view.left, 0);
    EXPECT_EQ(view.top, 0);
    EXPECT_EQ(view.right, 639);
    EXPECT_EQ(view.bottom, height - 1);
    EXPECT_TRUE(view.clip);
    const TextSettings text = gfx.gettextsettings();
    EXPECT_EQ(text.font, 0);
    EXPECT_EQ(text.direction, 0);
    EXPECT_EQ(text.charSize, 1);
    EXPECT_EQ(text.horiz, kLeftText);
    EXPECT_EQ(text.vert, kTopText);
    EXPECT_EQ(gfx.getx(), 0);
    EXPECT_EQ(gfx.gety(), 0);
    const std::array<std::uint8_t, 16> ega = {0,  1,  2,  3,  4,  5,  20, 7,
                                              56, 57, 58, 59, 60, 61, 62, 63};
    EXPECT_EQ(gfx.getpalette(), ega);
    // Colour 6 shows entry 20, whose green ChangeEverything sets to 2 of 63, far below the default
    // 85 of 255.
    EXPECT_EQ(gfx.displayColour(6).green, 85) << "the RGB table is back to the default";
    // Samples every 7th row and 5th column, and has to come before the drawing below puts pixels
    // on the screen.
    for (int y = 0; y < height; y += 7) {
        for (int x = 0; x < 640; x += 5)
            ASSERT_EQ(gfx.pixel(x, y), 0) << x << ", " << y;
    }
    // Copy mode with solid lines and a solid fill in colour 15.
    gfx.line(0, 0, 3, 0);
    // In XOR mode this second line would erase the first and leave black, so a row of F also
    // proves copy mode.
    gfx.line(0, 0, 3, 0);
    gfx.bar(0, 1, 3, 1);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, "FFFF\nFFFF"));
}

// Leaves every piece of state away from its default.
void ChangeEverything(Graphics& gfx) {
    gfx.setcolor(4);
    gfx.setwritemode(WriteMode::Xor);
    gfx.setlinestyle(LineStyle::Dotted, 0, kThickWidth);
    gfx.setfillstyle(FillStyle::Empty, 3);
    gfx.settextstyle(0, 0, 3);
    gfx.settextjustify(kCenterText, kCenterText);
    gfx.setrgbpalette(20, 1, 2, 3);
    gfx.bar(100, 300, 200, 340);
    gfx.putpixel(5, 5, 9);
    // Set after the bar and the pixel, whose coordinates would otherwise count from (10, 20).
    gfx.setviewport(10, 20, 300, 200, false);
    // Comes last because setviewport moves the current position to the viewport's corner.
    gfx.moveto(7, 8);
}

TEST_F(GraphicsTest, InitgraphSetsTheDefaults) {
    ExpectDefaults(gfx, 350);
}

TEST_F(GraphicsTest, SetgraphmodeResizesClearsAndRestoresTheDefaults) {
    // Both switches start from a changed state, so that ExpectDefaults can catch a setting that
    // setgraphmode fails to reset. The first switch grows the screen from 350 to 480 rows and the
    // second shrinks it again.
    ChangeEverything(gfx);
    gfx.setgraphmode(2);
    EXPECT_EQ(gfx.graphresult(), grOk);
    EXPECT_EQ(display.height, 480);
    EXPECT_EQ(gfx.getgraphmode(), 2);
    EXPECT_EQ(gfx.getmaxy(), 479);
    ExpectDefaults(gfx, 480);

    ChangeEverything(gfx);
    gfx.setgraphmode(1);
    EXPECT_EQ(display.height, 350);
    EXPECT_EQ(gfx.getmaxy(), 349);
    ExpectDefaults(gfx, 350);
}

TEST_F(GraphicsTest, SetgraphmodeRefusesAModeTheDriverLacks) {
    gfx.putpixel(1, 1, 7);
    // A refused mode must leave the current one as it was, pixels included.
    gfx.setgraphmode(3);
    EXPECT_EQ(gfx.graphresult(), grInvalidMode);
    EXPECT_EQ(gfx.getgraphmode(), 1);
    EXPECT_EQ(display.height, 350);
    EXPECT_EQ(gfx.pixel(1, 1), 7);

    gfx.closegraph();
    int driver = kEga;
    int mode = 1;
    // Mode 2 is valid for VGA but not for EGA, so the refusal below shows that the limit follows
    // the driver now open. The driver is not registered again here: the earlier registration has
    // to outlast closegraph.
    gfx.initgraph(driver, mode, "");
    gfx.setgraphmode(2);
    EXPECT_EQ(gfx.graphresult(), grInvalidMode);
    EXPECT_EQ(gfx.getmaxy(), 349);
}

TEST_F(GraphicsTest, CleardeviceClearsTheWholeScreenWhateverTheViewport) {
    // The default fill is solid in colour 15, so the whole screen is non-zero before the clear.
    gfx.bar(0, 0, 639, 349);
    gfx.setviewport(100, 100, 120, 120, true);
    gfx.moveto(5, 6);
    gfx.cleardevice();
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, Solid(640, 350, 0)));
    EXPECT_EQ(gfx.getx(), 0);
    EXPECT_EQ(gfx.gety(), 0);
}

TEST_F(GraphicsTest, GenerationGrowsWithEveryPixelOrPaletteChange) {
    std::uint64_t seen = gfx.generation();
    auto grew = [&] {
        // Measures growth since the previous call, because it moves the reference point each time;
        // a second call straight after gives false.
        const bool result = gfx.generation() > seen;
        seen = gfx.generation();
        return result;
    };
    gfx.putpixel(3, 3, 5);
    EXPECT_TRUE(grew());
    gfx.getpixel(3, 3);
    gfx.setcolor(2);
    // Reading a pixel and choosing a colour change nothing that is shown.
    EXPECT_FALSE(grew());
    gfx.line(0, 10, 5, 10);
    EXPECT_TRUE(grew());
    // No pixel value changes here, but the colours on display do.
    gfx.setrgbpalette(5, 10, 20, 30);
    EXPECT_TRUE(grew());
    gfx.cleardevice();
    EXPECT_TRUE(grew());
}

}  // namespace
}  // namespace kelp::test

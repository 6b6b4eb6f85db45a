// SPDX-License-Identifier: MIT
#include "platform/backend/display_fit.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/backend/frame_scaler.hpp"

namespace kelp {

// Readable values in failure messages.
static void PrintTo(const Size& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}
// GoogleTest finds PrintTo through argument-dependent lookup, which passes over unnamed
// namespaces, so these overloads stand directly in kelp.
static void PrintTo(const Point& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}
static void PrintTo(const FrameRect& r, std::ostream* os) {
    *os << r.width << "x" << r.height << " at (" << r.x << "," << r.y << ")";
}

namespace {

constexpr Size kEga{640, 350};
constexpr Size kVga{640, 480};

TEST(DisplayFit, FrameIsShownAtTheLargestIntegerScaleCentred) {
    struct Case {
        Size frame, surface;
        FrameRect shown;
    };
    // The scale is the smaller of the two whole quotients: 1920 / 640 and 1080 / 350 both give 3,
    // so 1920x1050 with 30 spare rows, 15 of them above. On 1301 columns 21 are spare, 10 left and
    // 11 right. Below scale 1 the tighter side decides and the other is rounded down: 639 * 350 /
    // 640 is 349.45, so 349. On the 1x1 surface that would give height 0, and 1 is expected.
    const std::vector<Case> cases{
        {kEga, {640, 350}, {0, 0, 640, 350}},
        {kEga, {1280, 700}, {0, 0, 1280, 700}},
        {kEga, {1301, 720}, {10, 10, 1280, 700}},  // odd margin: the extra pixel right
        {kEga, {1920, 1080}, {0, 15, 1920, 1050}},
        {kVga, {1920, 1080}, {320, 60, 1280, 960}},
        {kEga, {1279, 2000}, {319, 825, 640, 350}},  // just short of scale 2
        // Smaller than scale 1: scaled down, aspect kept.
        {kEga, {639, 350}, {0, 0, 639, 349}},
        {kEga, {320, 400}, {0, 112, 320, 175}},
        {kVga, {800, 240}, {240, 0, 320, 240}},
        {kEga, {1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitFrame(c.frame, c.surface), c.shown)
            << c.frame.height << " rows on " << c.surface.width << "x" << c.surface.height;
    }
}

TEST(DisplayFit, WindowSizeIsTheLargestIntegerScaleThatFits) {
    struct Case {
        Size frame, area;
        int maxScale;
        Size window;
    };
    // Far above any scale these areas allow, so with it the area alone sets the result.
    constexpr int kAny = 1 << 20;
    // For 1904x1032 and 350 rows the quotients are 2.97 and 2.95, so the scale is 2. A limit of 3
    // does not raise what fits. In 600x300 the height decides: 300 * 640 / 350 is 548.57, cut to
    // 548. An area of 0x0 counts as unknown and gives scale 1.
    const std::vector<Case> cases{
        {kEga, {1904, 1032}, kAny, {1280, 700}},  // 1920x1080 less decorations
        {kVga, {1904, 1032}, kAny, {1280, 960}},
        {kEga, {2544, 1392}, kAny, {1920, 1050}},
        {kVga, {2544, 1392}, kAny, {1280, 960}},
        {kEga, {1264, 976}, kAny, {640, 350}},  // 1280 wide: scale 2 leaves no room
        {kVga, {2544, 1392}, 1, {640, 480}},    // a mode change keeps scale 1
        {kEga, {2544, 1392}, 2, {1280, 700}},
        {kVga, {1904, 1032}, 3, {1280, 960}},  // ... or takes what still fits
        {kEga, {600, 300}, kAny, {548, 300}},  // a tiny display: scaled down
        {kEga, {0, 0}, kAny, {640, 350}},      // no usable area reported
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowSizeFor(c.frame, c.area, c.maxScale), c.window)
            << c.frame.height << " rows in " << c.area.width << "x" << c.area.height;
    }
    EXPECT_EQ(WindowSizeFor(kEga, {1904, 1032}), (Size{1280, 700}));
}

// A mode change keeps the scale the window shows its frame at, while the
// new frame fits the display at that scale.
TEST(DisplayFit, ANewFrameKeepsTheWindowsScaleWhereItFits) {
    struct Case {
        const char* what;
        Size oldFrame, window, newFrame, area;
        Size size;
    };
    // The old scale counts as a whole number of at least 1: 1500x800 shows 350 rows at 2, the rest
    // being margin, and 548x300 counts as 1. That scale is only a cap for the new frame: 1920x1050
    // is scale 3, but 1392 / 480 allows just 2.
    const std::vector<Case> cases{
        {"scale 2 to 480 rows", kEga, {1280, 700}, kVga, {1904, 1032}, {1280, 960}},
        {"scale 2 back to 350 rows", kVga, {1280, 960}, kEga, {1904, 1032}, {1280, 700}},
        {"scale 1 stays 1 with room for more", kEga, {640, 350}, kVga, {2544, 1392}, {640, 480}},
        {"scale 3 does not fit 480 rows", kEga, {1920, 1050}, kVga, {2544, 1392}, {1280, 960}},
        {"a window enlarged by hand", kEga, {1500, 800}, kVga, {1904, 1032}, {1280, 960}},
        {"a window below scale 1", kEga, {548, 300}, kVga, {1904, 1032}, {640, 480}},
        {"a display too low for 480 rows", kEga, {640, 350}, kVga, {1264, 400}, {533, 400}},
        {"no usable area reported", kEga, {640, 350}, kVga, {0, 0}, {640, 480}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowSizeForNewFrame(c.oldFrame, c.window, c.newFrame, c.area), c.size)
            << c.what;
    }
}

TEST(DisplayFit, SurfacePointsOutsideTheFrameClampToItsEdge) {
    const FrameRect shown = FitFrame(kEga, {1300, 720});  // scale 2 at (10, 10)
    struct Case {
        Point surface, frame;
    };
    // Each coordinate less the margin of 10, halved and rounded down, gives the frame's pixel:
    // (12, 13) becomes (2, 3) and so (1, 1). Results outside the frame are held at its edge, so x
    // 5000 ends at 639 and y -3 at 0.
    const std::vector<Case> cases{
        {{0, 0}, {0, 0}},       {{10, 10}, {0, 0}},        {{11, 11}, {0, 0}},
        {{12, 13}, {1, 1}},     {{1289, 709}, {639, 349}}, {{1299, 719}, {639, 349}},
        {{-40, 300}, {0, 145}}, {{5000, -3}, {639, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SurfaceToFrame(shown, kEga, c.surface), c.frame)
            << c.surface.x << "," << c.surface.y;
    }
}

// The picture on the surface and the mapping of pointer positions back to
// the frame must agree pixel for pixel: what is under the pointer is the
// pixel the program gets.
TEST(FrameScaler, EverySurfacePixelShowsTheFramePixelItMapsTo) {
    for (const Size frame : {kEga, kVga}) {
        std::vector<std::uint8_t> indexed(static_cast<std::size_t>(frame.width) * frame.height);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Values run from 1 to 15, and a step to any neighbour, diagonal ones included,
                // changes the value, so a picture shifted by one pixel shows up. (0, 0) holds 1,
                // (1, 0) holds 8 and (0, 1) holds 4.
                indexed[y * frame.width + x] = static_cast<std::uint8_t>((x * 7 + y * 3) % 15 + 1);
            }
        }
        std::array<std::uint32_t, 16> palette;
        for (int c = 0; c < 16; ++c)
            palette[c] = 0x01000000u * (c + 1) + 0x00102030u;
        // Its top byte is 0xDE while those of the palette run from 1 to 16, so border and picture
        // cannot be confused.
        constexpr std::uint32_t kBorder = 0xDEADBEEF;

        // Both frames meet scales 1, 2 and 3 here, the last with one odd column to spare, and then
        // two surfaces too small for scale 1.
        for (const Size surface : {Size{640, frame.height}, Size{1300, 1000}, Size{1921, 1442},
                                   Size{500, 300}, Size{333, 777}}) {
            const int pitch = surface.width * 4 + 12;  // rows may be padded
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * surface.height);
            ScaleFrame(indexed, frame, palette, kBorder, {pixels.data(), pitch, surface});

            const FrameRect shown = FitFrame(frame, surface);
            int wrong = 0;
            for (int y = 0; y < surface.height && wrong < 5; ++y) {
                for (int x = 0; x < surface.width && wrong < 5; ++x) {
                    std::uint32_t got;
                    std::memcpy(&got, pixels.data() + y * pitch + x * 4, 4);
                    const bool inside = x >= shown.x && x < shown.x + shown.width && y >= shown.y &&
                                        y < shown.y + shown.height;
                    // Outside the picture this clamps to an edge pixel, so the point is used only
                    // when inside holds.
                    const Point p = SurfaceToFrame(shown, frame, {x, y});
                    const std::uint32_t want =
                        inside ? palette[indexed[p.y * frame.width + p.x]] : kBorder;
                    if (got != want) {
                        ++wrong;
                        ADD_FAILURE() << "surface " << surface.width << "x" << surface.height
                                      << " pixel " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(FrameScaler, IntegerScaleShowsWholeBlocks) {
    // A single lit pixel at (1, 1) of a 640 x 350 frame, scale 2 at (10, 10):
    // exactly the 2 x 2 block at (12, 12).
    std::vector<std::uint8_t> indexed(640 * 350, 0);
    indexed[641] = 9;
    std::array<std::uint32_t, 16> palette{};
    palette[9] = 9;
    const Size surface{1300, 720};
    // 77 is neither the border, the lit colour nor the background, so a pixel left unwritten is
    // not taken for one of them.
    std::vector<std::uint32_t> pixels(surface.width * surface.height, 77);
    ScaleFrame(indexed, kEga, palette, 5,
               {reinterpret_cast<std::uint8_t*>(pixels.data()), surface.width * 4, surface});
    std::vector<Point> lit;
    for (int y = 0; y < surface.height; ++y) {
        for (int x = 0; x < surface.width; ++x) {
            if (pixels[y * surface.width + x] == 9) lit.push_back({x, y});
        }
    }
    EXPECT_EQ(lit, (std::vector<Point>{{12, 12}, {13, 12}, {12, 13}, {13, 13}}));
    EXPECT_EQ(pixels[0], 5u);
    // The picture's first pixel: index 0 in the frame, which the zeroed palette maps to 0.
    EXPECT_EQ(pixels[10 * surface.width + 10], 0u);
}

}  // namespace
}  // namespace kelp

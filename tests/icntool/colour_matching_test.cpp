// SPDX-License-Identifier: MIT
// import --nearest takes every colour to the nearest of the 16 (CIE76 on
// Lab); --transparent gives fully transparent pixels a colour number.
#include <gtest/gtest.h>

#include "icntool/colours.hpp"
#include "icntool/icntool_fixtures.hpp"
#include "icntool/nearest_colour.hpp"

namespace kelp::test {
namespace {

using icntool::Colour;

TEST(IcntoolColourMatching, NearestIsPerceptualWithTiesToTheLowerNumber) {
    const icntool::Colours ega = icntool::DefaultColours();
    // Colours 4, 9 and 12 the same red: a colour nearest to it is a tie.
    icntool::Colours shared = ega;
    shared[9] = shared[12] = shared[4];
    struct Case {
        const char* what;
        Colour colour;
        const icntool::Colours& colours;
        int nearest;
    };
    const std::vector<Case> cases{
        {"near black", {1, 1, 1}, ega, 0},
        {"near white", {250, 250, 250}, ega, 15},
        {"a darker blue", {0, 0, 160}, ega, 1},
        {"a brown", {160, 80, 0}, ega, 6},
        {"a light red", {255, 90, 90}, ega, 12},
        // Nearer to 85 than to 170 in RGB, but lighter than their middle to
        // the eye: Lab says light grey.
        {"a middle grey", {127, 127, 127}, ega, 7},
        // Nearest to dark grey in RGB; Lab weighs its blue.
        {"a greyish blue", {60, 60, 140}, ega, 5},
        {"a red three colours share", {180, 10, 10}, shared, 4},
        {"the shared red itself", {170, 0, 0}, shared, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(icntool::NearestColour(c.colour, c.colours), c.nearest);
    }
    for (std::size_t n = 0; n < 16; ++n)
        EXPECT_EQ(icntool::NearestColour(ega[n], ega), n) << "each colour is its own nearest";
    // Lab of white and of a pure blue, as tables give them.
    const icntool::Lab white = icntool::LabOf({255, 255, 255});
    EXPECT_NEAR(white.l, 100, 1e-3);
    EXPECT_NEAR(white.a, 0, 1e-3);
    EXPECT_NEAR(white.b, 0, 1e-3);
    const icntool::Lab blue = icntool::LabOf({0, 0, 255});
    EXPECT_NEAR(blue.l, 32.30, 0.01);
    EXPECT_NEAR(blue.a, 79.19, 0.01);
    EXPECT_NEAR(blue.b, -107.86, 0.01);
}

// One run of import per case: the PNG's pixels (RGBA), the options, the
// icon made and what is said on standard error.
TEST(IcntoolColourMatching, ImportMatchesColoursAsAsked) {
    using Px = std::array<std::uint8_t, 4>;
    const Px blue{0, 0, 170, 255};
    const Px offBlue{10, 0, 160, 255};
    const Px offWhite{250, 250, 250, 255};
    const Px clear{12, 34, 56, 0};
    const Px clearWhite{255, 255, 255, 0};
    struct Case {
        const char* what;
        std::vector<Px> pixels;  // 4 x 1
        std::vector<std::string> options;
        std::string icon;
        std::string err;
    };
    const std::vector<Case> cases{
        {"exact colours, nearest changes none",
         {blue, blue, blue, blue},
         {"--nearest"},
         "1111\n",
         "icntool: in.png: 0 pixels changed to the nearest of the 16 colours\n"},
        {"nearest counts the pixels it changes",
         {blue, offBlue, offWhite, offBlue},
         {"--nearest"},
         "11F1\n",
         "icntool: in.png: 3 pixels changed to the nearest of the 16 colours\n"},
        {"transparent pixels take the colour given, whatever their RGB",
         {clear, blue, clearWhite, blue},
         {"--transparent", "14"},
         "E1E1\n",
         ""},
        {"both at once",
         {clear, offBlue, clearWhite, blue},
         {"--transparent", "0", "--nearest"},
         "0101\n",
         "icntool: in.png: 1 pixel changed to the nearest of the 16 colours\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        std::vector<std::uint8_t> rgba;
        for (const Px& p : c.pixels)
            rgba.insert(rgba.end(), p.begin(), p.end());
        WriteRgbaPng("in.png", 4, 1, rgba);
        std::vector<std::string> args{"import", "in.png", "F.ICN"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = Icntool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, "1\n");
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(ReadFile("F.ICN"), Picture(c.icon));
    }
}

}  // namespace
}  // namespace kelp::test

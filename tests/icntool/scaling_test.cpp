// SPDX-License-Identifier: MIT
// export --scale draws every pixel as K x K; import --scale-down takes it
// back, refusing a block that is not one colour.
#include <gtest/gtest.h>

#include "icntool/icntool_fixtures.hpp"
#include "icntool/scaling.hpp"
#include "support/png_read.hpp"

namespace kelp::test {
namespace {

using icntool::RgbaPicture;

// A picture of text-picture digits, one byte a pixel.
std::vector<std::uint8_t> Digits(const std::string& picture) {
    std::vector<std::uint8_t> pixels;
    for (const std::string_view row : image::PictureRows(picture)) {
        for (const char c : row)
            pixels.push_back(std::uint8_t(std::stoi(std::string(1, c), nullptr, 16)));
    }
    return pixels;
}

// The EGA-coloured RGBA picture of a text picture.
RgbaPicture Rgba(const std::string& picture) {
    const std::vector<std::string_view> rows = image::PictureRows(picture);
    return RgbaPicture{int(rows.front().size()), int(rows.size()), RgbaOf(picture)};
}

TEST(IcntoolScaling, ScaleUpDrawsEveryPixelAsKByK) {
    struct Case {
        std::string picture;
        int k;
        std::string scaled;
    };
    const std::vector<Case> cases{
        {"12\n", 1, "12\n"},
        {"12\n", 2, "1122\n1122\n"},
        {"1\n2\n", 3, "111\n111\n111\n222\n222\n222\n"},
        {"AB\nCD\n", 2, "AABB\nAABB\nCCDD\nCCDD\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaled);
        const std::vector<std::string_view> rows = image::PictureRows(c.picture);
        EXPECT_EQ(
            icntool::ScaleUp(int(rows.front().size()), int(rows.size()), Digits(c.picture), c.k),
            Digits(c.scaled));
    }
}

TEST(IcntoolScaling, ScaleDownTakesBackOnlyWholeBlocks) {
    struct Case {
        const char* what;
        RgbaPicture picture;
        int k;
        std::string result;  // a text picture, or the reason it is refused
    };
    RgbaPicture translucent = Rgba("1111\n1111\n");
    translucent.rgba[4 * 6 + 3] = 254;  // the pixel at (2, 1)
    const std::vector<Case> cases{
        {"by one", Rgba("12\n34\n"), 1, "12\n34\n"},
        {"by two", Rgba("1122\n1122\n3344\n3344\n"), 2, "12\n34\n"},
        {"by three, not square", Rgba("AAA\nAAA\nAAA\nBBB\nBBB\nBBB\n"), 3, "A\nB\n"},
        {"a block with one other pixel", Rgba("1122\n1122\n3344\n3345\n"), 2,
         "the 2 x 2 block at (2, 2) is not one colour: (2, 2) is #AA0000, (3, 3) #AA00AA"},
        {"the first of two bad blocks", Rgba("1121\n1122\n3344\n3345\n"), 2,
         "the 2 x 2 block at (2, 0) is not one colour: (2, 0) is #00AA00, (3, 0) #0000AA"},
        {"a block differing only in alpha", translucent, 2,
         "the 2 x 2 block at (2, 0) is not one colour: (2, 0) is #0000AA, (2, 1) #0000AA with "
         "alpha 254"},
        {"a width that is no multiple", Rgba("111\n111\n"), 2,
         "the picture is 3 x 2 pixels, not a multiple of 2 each way"},
        {"a height that is no multiple", Rgba("11\n11\n11\n"), 2,
         "the picture is 2 x 3 pixels, not a multiple of 2 each way"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<RgbaPicture> down = icntool::ScaleDown(c.picture, c.k);
        if (!down) {
            EXPECT_EQ(down.reason(), c.result);
            continue;
        }
        EXPECT_EQ(down->rgba, Rgba(c.result).rgba);
        EXPECT_EQ(down->width, Rgba(c.result).width);
    }
}

// Every icon exported at scale K and imported at K comes back byte for
// byte; the PNG is K times larger each way.
TEST(IcntoolScaling, ExportScaledImportsBackScaledDown) {
    WorkDir dir;
    const Bytes icon = Picture("0123\n4567\n89AB\nCDEF\n0F0F\n");
    WriteFile("F.ICN", icon);
    for (const int k : {1, 2, 5, 16}) {
        SCOPED_TRACE(k);
        const std::string scale = std::to_string(k);
        const ToolRun out = Icntool({"export", "F.ICN", "-o", "x.png", "--scale", scale});
        ASSERT_EQ(out.code, 0) << out.err;
        const RgbImage png = ReadPng("x.png").value();
        EXPECT_EQ(png.width, 4 * k);
        EXPECT_EQ(png.height, 5 * k);
        std::filesystem::remove("G.ICN");
        const ToolRun in = Icntool({"import", "x.png", "G.ICN", "--scale-down", scale});
        ASSERT_EQ(in.code, 0) << in.err;
        EXPECT_EQ(in.out, "1\n");
        EXPECT_EQ(ReadFile("G.ICN"), icon);
    }
}

}  // namespace
}  // namespace kelp::test

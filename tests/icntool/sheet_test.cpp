// SPDX-License-Identifier: MIT
// sheet: every icon, framed and numbered, on a grey ground.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "icntool/icntool_fixtures.hpp"
#include "platform/graphics/font8x8.hpp"
#include "support/png_read.hpp"

namespace kelp::test {
namespace {

Rgb8 At(const RgbImage& img, int x, int y) {
    const std::size_t at = (std::size_t(y) * img.width + x) * 3;
    return {img.rgb[at], img.rgb[at + 1], img.rgb[at + 2]};
}

struct Place {
    int x = 0;
    int y = 0;
};

// The upper-left corner of the first w x h area (in units of scale x scale
// pixels) where every cell is filled with one colour that fits.
std::optional<Place> Find(const RgbImage& img, int w, int h, int scale,
                          const std::function<bool(int, int, const Rgb8&)>& fits) {
    for (int y = 0; y + h * scale <= img.height; ++y) {
        for (int x = 0; x + w * scale <= img.width; ++x) {
            bool all = true;
            for (int v = 0; v < h * scale && all; ++v) {
                for (int u = 0; u < w * scale && all; ++u)
                    all = fits(u / scale, v / scale, At(img, x + u, y + v));
            }
            if (all) return Place{x, y};
        }
    }
    return std::nullopt;
}

TEST(IcntoolSheet, ShowsEveryIconFramedWithItsNumberBelow) {
    WorkDir dir;
    // Pictures that are found nowhere else on the sheet.
    const std::vector<std::string> pictures{"123\n456\n", "0123456789\nFEDCBA9876\n", "E\nE\n",
                                            Pattern(7, 9, 3)};
    Bytes file;
    for (const std::string& p : pictures)
        file = Concat({file, Picture(p)});
    WriteFile("F.ICN", file);
    ASSERT_EQ(Icntool({"sheet", "F.ICN", "-o", "one.png"}).code, 0);
    const ToolRun run = Icntool({"sheet", "F.ICN", "-o", "three.png", "--scale", "3"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    const std::optional<RgbImage> one = ReadPng("one.png");
    const std::optional<RgbImage> sheet = ReadPng("three.png");
    ASSERT_TRUE(one && sheet);

    // Scale 3 draws every pixel of scale 1 as 3 x 3.
    ASSERT_EQ(sheet->width, 3 * one->width);
    ASSERT_EQ(sheet->height, 3 * one->height);
    bool scaled = true;
    for (int y = 0; y < sheet->height; ++y) {
        for (int x = 0; x < sheet->width; ++x)
            scaled = scaled && At(*sheet, x, y) == At(*one, x / 3, y / 3);
    }
    EXPECT_TRUE(scaled);

    const Rgb8 ground = At(*sheet, 0, 0);
    EXPECT_TRUE(ground[0] == ground[1] && ground[1] == ground[2]) << "grey";
    EXPECT_EQ(std::find(kEgaColours.begin(), kEgaColours.end(), ground), kEgaColours.end())
        << "none of the 16 colours";

    for (std::size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE("icon " + std::to_string(i + 1));
        const std::vector<std::string_view> rows = image::PictureRows(pictures[i]);
        const int w = static_cast<int>(rows.front().size());
        const int h = static_cast<int>(rows.size());
        const std::optional<Place> icon = Find(*sheet, w, h, 3, [&](int x, int y, const Rgb8& c) {
            return c ==
                   kEgaColours[std::size_t(std::stoi(std::string(1, rows[y][x]), nullptr, 16))];
        });
        ASSERT_TRUE(icon);

        // Framed in one colour that is not the ground.
        const Rgb8 frame = At(*sheet, icon->x - 1, icon->y - 1);
        EXPECT_NE(frame, ground);
        bool framed = true;
        for (int u = -3; u < 3 * w + 3; ++u) {
            framed = framed && At(*sheet, icon->x + u, icon->y - 1) == frame &&
                     At(*sheet, icon->x + u, icon->y + 3 * h) == frame;
        }
        for (int v = -3; v < 3 * h + 3; ++v) {
            framed = framed && At(*sheet, icon->x - 1, icon->y + v) == frame &&
                     At(*sheet, icon->x + 3 * w, icon->y + v) == frame;
        }
        EXPECT_TRUE(framed);

        // The number in the 8x8 font below it, inked on the ground.
        const std::string number = std::to_string(i + 1);
        const std::optional<Place> label = Find(*sheet, 8, 8, 3, [&](int x, int y, const Rgb8& c) {
            const bool ink = kFont8x8[std::uint8_t(number[0])][std::size_t(y)] & (0x80 >> x);
            return ink ? c != ground && c != frame : c == ground;
        });
        ASSERT_TRUE(label);
        EXPECT_GT(label->y, icon->y + 3 * h);
        EXPECT_LT(std::abs(label->x + 12 - (icon->x + 3 * w / 2)), 3 * 8);
    }
}

}  // namespace
}  // namespace kelp::test

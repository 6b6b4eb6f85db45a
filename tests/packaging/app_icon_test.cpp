// SPDX-License-Identifier: MIT
// The application icon made from Kelp.ICN's disk: every size is the 16-pixel
// picture scaled pixel for pixel, the button face around the disk is
// transparent and nothing inside it is, and the window's icon is the 32-pixel
// file's picture.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "icntool/colours.hpp"
#include "icntool/png_images.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "platform/backend/sdl/app_icon.hpp"

namespace kelp {
namespace {

using icntool::RgbaPicture;

RgbaPicture Decoded(int size) {
    const test::Bytes bytes =
        test::ReadFile(std::string(KELP_APP_ICON_DIR) + "/kelp-" + std::to_string(size) + ".png");
    const Result<RgbaPicture> picture =
        icntool::DecodePng(bytes, [](int, int) { return Result<void>(); });
    EXPECT_TRUE(picture) << picture.reason();
    return picture ? *picture : RgbaPicture{};
}

std::array<std::uint8_t, 4> PixelOf(const RgbaPicture& p, int x, int y) {
    const std::size_t at = (std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4;
    return {p.rgba[at], p.rgba[at + 1], p.rgba[at + 2], p.rgba[at + 3]};
}

TEST(AppIcon, EverySizeIsTheSmallestScaledPixelForPixel) {
    const RgbaPicture base = Decoded(16);
    ASSERT_EQ(base.width, 16);
    ASSERT_EQ(base.height, 16);
    for (const int size : {32, 48, 128, 256}) {
        SCOPED_TRACE(size);
        const RgbaPicture picture = Decoded(size);
        ASSERT_EQ(picture.width, size);
        ASSERT_EQ(picture.height, size);
        const int k = size / 16;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(PixelOf(picture, x, y), PixelOf(base, x / k, y / k)) << x << "," << y;
            }
        }
    }
}

TEST(AppIcon, TheFaceAroundTheDiskIsTransparentAndTheDiskIsNot) {
    const RgbaPicture base = Decoded(16);
    ASSERT_EQ(base.rgba.size(), 16u * 16u * 4u);
    const icntool::Colours colours = icntool::DefaultColours();
    int transparent = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto p = PixelOf(base, x, y);
            if (p[3] == 0) {
                ++transparent;
                continue;
            }
            EXPECT_EQ(p[3], 255) << x << "," << y;
            const icntool::Colour c{p[0], p[1], p[2]};
            EXPECT_NE(std::find(colours.begin(), colours.end(), c), colours.end())
                << "not one of the 16 colours at " << x << "," << y;
        }
    }
    // The disk's cut corner, at the upper right, shows what is behind it.
    EXPECT_EQ(PixelOf(base, 15, 0)[3], 0);
    EXPECT_EQ(transparent, 3);
    // The shutter, of the face's own grey, is part of the disk.
    const auto shutter = PixelOf(base, 6, 2);
    EXPECT_EQ(shutter[3], 255);
    EXPECT_EQ((icntool::Colour{shutter[0], shutter[1], shutter[2]}), colours[7]);
    // The disk fills the picture: its outline is on every edge.
    EXPECT_EQ(PixelOf(base, 0, 8)[3], 255);
    EXPECT_EQ(PixelOf(base, 15, 8)[3], 255);
    EXPECT_EQ(PixelOf(base, 8, 15)[3], 255);
}

TEST(AppIcon, TheWindowShowsThePictureOfThe32PixelFile) {
    const RgbaPicture picture = Decoded(kAppIconSize);
    const std::span<const std::uint8_t> table = AppIconRgba();
    EXPECT_TRUE(std::equal(table.begin(), table.end(), picture.rgba.begin(), picture.rgba.end()));
}

}  // namespace
}  // namespace kelp

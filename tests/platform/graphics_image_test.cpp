// SPDX-License-Identifier: MIT
// imagesize, getimage and putimage in the planar image layout of icon files.
#include <string>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/graphics_test_fixture.hpp"

namespace kelp::test {
namespace {

using ImageTest = GraphicsTest;
using Bytes = std::vector<std::uint8_t>;

// A plane row takes (width + 7) / 8 bytes, with both corners counted in the width. Corners (0, 0)
// and (9, 1) give 6 + 4 x 2 x 2 = 22; (0, 0) and (23, 5460) would give 6 + 4 x 3 x 5461 = 65538,
// which no longer fits 16 bits, so the result is 0.
TEST(GraphicsImagesize, IsSixPlusFourPlaneRowsPerRowAndZeroAbove65535) {
    const struct {
        int x1, y1, x2, y2;
        unsigned size;
    } cases[] = {
        {0, 0, 9, 1, 22},        {0, 0, 31, 19, 326},     {0, 0, 8, 0, 14},    {0, 0, 0, 0, 10},
        {0, 0, 7, 0, 10},        {5, 5, 5, 5, 10},        {9, 1, 0, 0, 22},    {31, 19, 0, 0, 326},
        {-4, -2, 4, -2, 14},     {0, 0, 639, 203, 65286}, {0, 0, 639, 204, 0}, {0, 0, 639, 479, 0},
        {0, 0, 15, 8190, 65534}, {0, 0, 23, 5460, 0},  // the largest size, the next one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Graphics::imagesize(c.x1, c.y1, c.x2, c.y2), c.size)
            << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2;
    }
}

// A 10 x 2 image written out byte by byte: each row holds the plane rows 3, 2,
// 1, 0 of two bytes, bit 7 the leftmost pixel, the six bits right of pixel 9 zero.
const char* const kTenByTwo = R"(
    842100000F
    F000000001)";
// In row 0 the 8 at pixel 0 sets bit 7 in plane 3 only, while the F at pixel 9 sets 0x40 in the
// second byte of all four planes. Header values are stored low byte first.
const Bytes kTenByTwoBytes = {
    0x09, 0x00, 0x01, 0x00,                          // width - 1, height - 1
    0x80, 0x40, 0x40, 0x40, 0x20, 0x40, 0x10, 0x40,  // row 0: planes 3, 2, 1, 0
    0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x40,  // row 1
    0x00, 0x00,                                      // reserved
};

TEST(GraphicsImageLayout, PictureEncodesToTheByteLayout) {
    EXPECT_EQ(image::FromPicture(kTenByTwo), kTenByTwoBytes);
    EXPECT_EQ(image::Width(kTenByTwoBytes), 10);
    EXPECT_EQ(image::Height(kTenByTwoBytes), 2);
    EXPECT_EQ(image::PixelAt(kTenByTwoBytes, 2, 0), 2);
    EXPECT_EQ(image::PixelAt(kTenByTwoBytes, 9, 1), 1);
}

TEST_F(ImageTest, GetimageWritesTheByteLayoutWithZeroPadding) {
    // Colour right of and below the image must not leak into its padding bits.
    gfx.setfillstyle(FillStyle::Solid, 15);
    gfx.bar(0, 0, 40, 20);
    Paint(3, 5, kTenByTwo);
    // The 0xEE filling makes any byte that getimage skips stand out, including the two reserved
    // ones that must end up zero.
    Bytes buffer(Graphics::imagesize(3, 5, 12, 6), 0xEE);
    ASSERT_EQ(buffer.size(), 22u);
    gfx.getimage(3, 5, 12, 6, buffer);
    EXPECT_EQ(buffer, kTenByTwoBytes);
    gfx.getimage(12, 6, 3, 5, buffer);
    EXPECT_EQ(buffer, kTenByTwoBytes) << "corners in any order";
}

TEST_F(ImageTest, GetimageIsRelativeToTheViewportAndReadsZeroOffTheScreen) {
    Paint(0, 0, "AB\nCD");
    gfx.setviewport(1, 1, 20, 20, true);
    Bytes buffer(Graphics::imagesize(-2, -2, 0, 0));
    // The corner (-2, -2) is screen pixel (-1, -1), so the first row and column lie off the screen
    // and read 0. A, B and C come back although they lie outside the viewport.
    gfx.getimage(-2, -2, 0, 0, buffer);
    EXPECT_EQ(buffer, image::FromPicture("000\n0AB\n0CD"));
    gfx.setviewport(600, 300, 639, 349, true);
    Paint(39, 49, "7");
    buffer.assign(Graphics::imagesize(38, 48, 41, 50), 0);
    gfx.getimage(38, 48, 41, 50, buffer);
    EXPECT_EQ(buffer, image::FromPicture("0000\n0700\n0000"));
}

TEST_F(ImageTest, GetimageWritesNothingIntoABufferTooSmall) {
    Paint(0, 0, "12\n34");
    // A 2 x 2 image needs 6 + 4 x 1 x 2 = 14 bytes. Nine would hold the header and the first row,
    // but not even those may be written.
    Bytes buffer(9, 0xEE);
    gfx.getimage(0, 0, 1, 1, buffer);
    EXPECT_EQ(buffer, Bytes(9, 0xEE));
    EXPECT_EQ(gfx.graphresult(), grError);
}

TEST_F(ImageTest, PutimageDrawsThePictureAtAnyPosition) {
    gfx.putimage(5, 2, kTenByTwoBytes, PutMode::Copy);
    EXPECT_TRUE(RegionMatches(gfx, 4, 1, R"(
        000000000000
        0842100000F0
        0F0000000010
        000000000000)"));
}

TEST_F(ImageTest, PutimageOfAGetimageRestoresExactly) {
    const struct {
        int x, y, w, h;
    } cases[] = {{0, 0, 1, 1},  {3, 2, 7, 3},  {8, 4, 8, 5},
                 {13, 1, 9, 2}, {1, 7, 17, 6}, {620, 340, 20, 10}};
    for (const auto& c : cases) {
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x)
                gfx.putpixel(c.x + x, c.y + y, (x * 7 + y * 11 + 3) % 16);
        }
        const Bytes before = Snapshot();
        Bytes buffer(Graphics::imagesize(c.x, c.y, c.x + c.w - 1, c.y + c.h - 1));
        gfx.getimage(c.x, c.y, c.x + c.w - 1, c.y + c.h - 1, buffer);
        gfx.setfillstyle(FillStyle::Solid, 5);
        // Overwrites the area, so the final comparison depends on putimage bringing the pixels
        // back.
        gfx.bar(c.x, c.y, c.x + c.w - 1, c.y + c.h - 1);
        gfx.putimage(c.x, c.y, buffer, PutMode::Copy);
        EXPECT_TRUE(Snapshot() == before) << c.w << " x " << c.h << " at " << c.x << ", " << c.y;
        // Starts after the 4 header bytes and stops before the 2 reserved ones, one plane row per
        // step. For a width of 17 the last byte holds one pixel, so the mask is 0xFF >> 1 = 0x7F.
        // A multiple of 8 has no padding and needs the special case, as a shift by 0 would test
        // real pixels.
        for (std::size_t i = 4; i + 2 < buffer.size(); i += image::PlaneRowBytes(c.w)) {
            const int used = c.w % 8;
            const int padding = used == 0 ? 0 : 0xFF >> used;
            EXPECT_EQ(buffer[i + image::PlaneRowBytes(c.w) - 1] & padding, 0) << "padding bits";
        }
    }
}

TEST_F(ImageTest, PutimageModesCombineImageAndScreen) {
    const struct {
        PutMode mode;
        const char* result;
    } cases[] = {
        {PutMode::Copy, "05AF"}, {PutMode::Xor, "39C6"}, {PutMode::Or, "3DEF"},
        {PutMode::And, "0429"},  {PutMode::Not, "FA50"},
    };
    const Bytes image = image::FromPicture("05AF");
    for (const auto& c : cases) {
        // Xor, Or and And read the screen, so it is reset for each mode. In the second column 5
        // meets C: Xor gives 9, Or D and And 4, while Not writes A, the inverse of 5, whatever the
        // screen holds.
        Paint(0, 0, "3C69");
        gfx.putimage(0, 0, image, c.mode);
        EXPECT_TRUE(RegionMatches(gfx, 0, 0, c.result)) << int(c.mode);
    }
    Paint(0, 0, "3C69");
    gfx.putimage(0, 0, image, PutMode::Xor);
    gfx.putimage(0, 0, image, PutMode::Xor);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, "3C69")) << "XOR twice restores";
}

TEST_F(ImageTest, PutimageIsClippedToTheViewportAndTheScreen) {
    const Bytes image = image::FromPicture("123\n456\n789");
    gfx.setviewport(10, 10, 11, 11, true);
    // The image spans screen pixels 9 to 11 both ways and the viewport 10 to 11, which leaves 5,
    // 6, 8 and 9.
    gfx.putimage(-1, -1, image, PutMode::Copy);
    EXPECT_TRUE(RegionMatches(gfx, 8, 8, "0000\n0000\n0056\n0089\n0000"));
    gfx.setviewport(0, 0, 639, 349, false);
    gfx.putimage(-2, -1, image, PutMode::Copy);
    gfx.putimage(638, 348, image, PutMode::Copy);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, "600\n900"));
    EXPECT_TRUE(RegionMatches(gfx, 638, 348, "12\n45"));
}

TEST_F(ImageTest, PutimageOfAShortBufferDrawsOnlyTheRowsItHolds) {
    // The header claims 3 rows of 10 pixels; only the first row and a half are there.
    Bytes image = image::FromPicture("1111111111\n2222222222\n3333333333");
    // One row is 4 planes of 2 bytes, so these 17 bytes hold the header, a full row and 5 bytes of
    // the next, which is dropped whole.
    image.resize(4 + 8 + 5);
    gfx.putimage(0, 0, image, PutMode::Copy);
    EXPECT_TRUE(RegionMatches(gfx, 0, 0, "1111111111\n0000000000\n0000000000"));
    gfx.putimage(0, 5, Bytes{0x00, 0x00, 0x00}, PutMode::Copy);  // not even a header
    EXPECT_EQ(gfx.pixel(0, 5), 0);
}

}  // namespace
}  // namespace kelp::test

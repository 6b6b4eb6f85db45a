// SPDX-License-Identifier: MIT
#include "icntool/scaling.hpp"

#include <algorithm>
#include <string>

#include "icntool/pixel_place.hpp"

namespace kelp::icntool {

// Scales pictures by a whole factor k, up by repeating pixels and down only where that loses
// nothing. The upward path works on one-byte pixels, the downward one on RGBA pixels of four
// bytes. Going down, each block is compared with its upper-left pixel before that pixel is kept,
// and the first mismatch ends the work with a reason instead of a blended colour.
std::vector<std::uint8_t> ScaleUp(int width, int height, std::span<const std::uint8_t> pixels,
                                  int k) {
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(width) * std::size_t(height) * std::size_t(k) * std::size_t(k));
    for (int y = 0; y < height; ++y) {
        const auto row = pixels.subspan(std::size_t(y) * std::size_t(width), std::size_t(width));
        // A row is widened once and then appended k times: with k = 2 the row 1 2 becomes 1 1 2 2,
        // written twice.
        std::vector<std::uint8_t> wide;
        wide.reserve(std::size_t(width) * std::size_t(k));
        for (const std::uint8_t p : row)
            wide.insert(wide.end(), std::size_t(k), p);
        for (int i = 0; i < k; ++i)
            out.insert(out.end(), wide.begin(), wide.end());
    }
    return out;
}

Result<RgbaPicture> ScaleDown(const RgbaPicture& picture, int k) {
    // k is a divisor here and must not be 0. Passing this check also means that the blocks tile
    // the picture exactly, so no block reads past an edge.
    if (picture.width % k != 0 || picture.height % k != 0) {
        return Fail("the picture is " + std::to_string(picture.width) + " x " +
                    std::to_string(picture.height) + " pixels, not a multiple of " +
                    std::to_string(k) + " each way");
    }
    // In a picture 8 pixels wide, pixel (3, 2) starts at byte (2 * 8 + 3) * 4 = 76.
    const auto pixel = [&](int x, int y) {
        return &picture.rgba[(std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * 4];
    };
    RgbaPicture out{picture.width / k, picture.height / k, {}};
    out.rgba.reserve(std::size_t(out.width) * std::size_t(out.height) * 4);
    for (int by = 0; by < out.height; ++by) {
        for (int bx = 0; bx < out.width; ++bx) {
            const int left = bx * k;
            const int top = by * k;
            const std::uint8_t* first = pixel(left, top);
            for (int y = top; y < top + k; ++y) {
                for (int x = left; x < left + k; ++x) {
                    const std::uint8_t* p = pixel(x, y);
                    // All four bytes count, so two pixels that differ only in alpha are a
                    // mismatch.
                    if (std::equal(p, p + 4, first)) continue;
                    return Fail("the " + std::to_string(k) + " x " + std::to_string(k) +
                                " block at " + PixelPlace(left, top) +
                                " is not one colour: " + PixelPlace(left, top) + " is " +
                                PixelText(first) + ", " + PixelPlace(x, y) + " " + PixelText(p));
                }
            }
            out.rgba.insert(out.rgba.end(), first, first + 4);
        }
    }
    return out;
}

}  // namespace kelp::icntool

// SPDX-License-Identifier: MIT
// getimage / putimage in the planar image layout (see image_buffer.hpp).
#include <algorithm>
#include <cstdlib>

#include "platform/graphics/graphics.hpp"
#include "platform/graphics/image_buffer.hpp"

namespace kelp {

namespace {

// Copies rectangles of pixels between the frame and a caller's byte buffer. The buffer holds a
// four-byte header, then for each image row four plane rows with one bit per pixel, plane 3 first.
// A caller gets a buffer size from imagesize, fills the buffer with getimage and draws it with
// putimage, which merges each pixel with the screen through Combine.
constexpr std::size_t kHeaderBytes = 4;
constexpr unsigned kLargestImage = 65535;

int Combine(PutMode mode, int screen, int image) {
    switch (mode) {
        case PutMode::Copy:
            return image;
        case PutMode::Xor:
            // Drawing the same image twice restores the screen: 12 ^ 5 gives 9, and 9 ^ 5 gives 12
            // again.
            return screen ^ image;
        case PutMode::Or:
            return screen | image;
        case PutMode::And:
            return screen & image;
        case PutMode::Not:
            // The mask drops the high bits set by the complement, so colour 5 becomes 10.
            return ~image & 15;
    }
    return image;
}

}  // namespace

unsigned Graphics::imagesize(int x1, int y1, int x2, int y2) {
    // Widening before the subtraction keeps extreme coordinates from overflowing; the 1 is added
    // because both corners belong to the image.
    const long long w = std::llabs(static_cast<long long>(x2) - x1) + 1;
    const long long h = std::llabs(static_cast<long long>(y2) - y1) + 1;
    // A 10 by 10 image needs 2 bytes per plane row, so 6 + 4 * 2 * 10 = 86.
    const long long bytes = 6 + 4 * ((w + 7) / 8) * h;
    // 0 means the image is too large, not that it is empty.
    return bytes > kLargestImage ? 0 : static_cast<unsigned>(bytes);
}

void Graphics::getimage(int x1, int y1, int x2, int y2, std::span<std::uint8_t> buffer) const {
    const long long w = std::llabs(static_cast<long long>(x2) - x1) + 1;
    const long long h = std::llabs(static_cast<long long>(y2) - y1) + 1;
    // The header words hold width - 1 and height - 1 in 16 bits.
    if (w > 65536 || h > 65536 || buffer.size() < image::ByteSize(int(w), int(h))) {
        result_ = grError;  // nothing is written into a buffer that cannot hold the image
        return;
    }
    const int width = int(w);
    const int height = int(h);
    const long long left = absX(std::min(x1, x2));
    const long long top = absY(std::min(y1, y2));
    // Viewport clipping plays no part here, so screen pixels outside the viewport are captured
    // too.
    auto read = [&](long long px, long long py) {  // 0 off the screen
        const bool onScreen = px >= 0 && py >= 0 && px < kWidth && py < height_;
        return onScreen ? int(pixel(int(px), int(py))) : 0;
    };
    const std::size_t rowBytes = std::size_t(image::PlaneRowBytes(width));
    const std::size_t size = image::ByteSize(width, height);
    // Clearing comes first because the loop below only sets bits; old buffer contents would
    // otherwise show up as stray pixels.
    std::fill(buffer.begin(), buffer.begin() + std::ptrdiff_t(size), std::uint8_t{0});
    // Low byte first: a width of 300 is stored as 299, bytes 0x2B and 0x01.
    buffer[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
    buffer[1] = static_cast<std::uint8_t>((width - 1) >> 8);
    buffer[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
    buffer[3] = static_cast<std::uint8_t>((height - 1) >> 8);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = kHeaderBytes + std::size_t(y) * 4 * rowBytes;
        for (int x = 0; x < width; ++x) {
            const int colour = read(left + x, top + y);
            if (colour == 0) continue;
            // The leftmost pixel is the top bit: x = 10 lands in byte 1 with mask 0x20.
            const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            for (int plane = 3; plane >= 0; --plane) {
                if (colour & (1 << plane)) {
                    buffer[row + std::size_t(3 - plane) * rowBytes + std::size_t(x / 8)] |= bit;
                }
            }
        }
    }
}

void Graphics::putimage(int x, int y, std::span<const std::uint8_t> buffer, PutMode mode) {
    if (buffer.size() < kHeaderBytes) return;
    const int width = image::Width(buffer);
    const int height = image::Height(buffer);
    const std::size_t rowBytes = std::size_t(image::PlaneRowBytes(width));
    const Rect clip = clipRect();
    const long long left = absX(x);
    const long long top = absY(y);
    // Only rows whose four plane rows lie wholly inside the buffer are drawn:
    // a buffer cut short is never read past its end.
    const std::size_t wholeRows = (buffer.size() - kHeaderBytes) / (4 * rowBytes);
    const long long rows =
        static_cast<long long>(std::min<std::size_t>(std::size_t(height), wholeRows));
    // The clip rectangle is moved into image coordinates: with left at -5 and the clip starting at
    // 0, drawing begins at column 5. An image wholly outside gives an empty range. These limits
    // matter because store does no bounds check.
    const long long firstRow = std::max<long long>(0, clip.top - top);
    const long long lastRow = std::min<long long>(rows - 1, clip.bottom - top);
    const long long firstCol = std::max<long long>(0, clip.left - left);
    const long long lastCol = std::min<long long>(width - 1, clip.right - left);
    for (long long r = firstRow; r <= lastRow; ++r) {
        const std::size_t row = kHeaderBytes + std::size_t(r) * 4 * rowBytes;
        const int sy = int(top + r);
        for (long long c = firstCol; c <= lastCol; ++c) {
            const auto bit = static_cast<std::uint8_t>(0x80 >> (c % 8));
            const std::size_t column = row + std::size_t(c / 8);
            int colour = 0;
            for (int plane = 3; plane >= 0; --plane) {
                if (buffer[column + std::size_t(3 - plane) * rowBytes] & bit) colour |= 1 << plane;
            }
            const int sx = int(left + c);
            // The write mode used by plot is bypassed; only the mode argument decides how colours
            // merge.
            store(sx, sy, Combine(mode, pixel(sx, sy), colour));
        }
    }
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "platform/graphics/image_buffer.hpp"

#include <stdexcept>
#include <string>

namespace kelp::image {

namespace {

// Reads the low byte first, so bytes 0x3F 0x01 give 319. If either byte lies past the end the
// result is -1, which Width and Height turn into 0 by adding 1.
int Word(std::span<const std::uint8_t> buffer, std::size_t offset) {
    if (buffer.size() < offset + 2) return -1;
    return buffer[offset] | (buffer[offset + 1] << 8);
}

// Does no bounds check: both bytes must already exist in the buffer. Bits of value above the low
// 16 are dropped.
void PutWord(std::vector<std::uint8_t>& buffer, std::size_t offset, int value) {
    buffer[offset] = static_cast<std::uint8_t>(value & 0xFF);
    buffer[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

int Width(std::span<const std::uint8_t> buffer) {
    return Word(buffer, 0) + 1;
}
int Height(std::span<const std::uint8_t> buffer) {
    return Word(buffer, 2) + 1;
}

std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> pixels) {
    // The signs are tested before the casts, since a negative size would become a huge unsigned
    // number. Surplus pixels are accepted and ignored.
    if (width < 1 || height < 1 || pixels.size() < std::size_t(width) * std::size_t(height)) {
        throw std::invalid_argument("image::Encode: bad size");
    }
    const int b = PlaneRowBytes(width);
    // The buffer starts zeroed because the loops below only ever set bits; the unused bits of each
    // plane row and the two bytes at the end keep this 0.
    std::vector<std::uint8_t> buffer(ByteSize(width, height), 0);
    PutWord(buffer, 0, width - 1);
    PutWord(buffer, 2, height - 1);
    for (int y = 0; y < height; ++y) {
        // Four header bytes, then 4 * b bytes for each row above. With width 10, b is 2 and row 1
        // starts at 4 + 8 = 12.
        const std::size_t row = 4 + std::size_t(y) * 4 * b;
        for (int x = 0; x < width; ++x) {
            const int colour = pixels[std::size_t(y) * width + x] & 0x0F;
            const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            for (int plane = 3; plane >= 0; --plane) {
                if (colour & (1 << plane)) {
                    // Plane 3 is stored first, hence 3 - plane. With b = 2, colour 5 at x = 9 sets
                    // bit 0x40 in bytes row + 3 (plane 2) and row + 7 (plane 0).
                    buffer[row + std::size_t(3 - plane) * b + x / 8] |= bit;
                }
            }
        }
    }
    return buffer;
}

std::uint8_t PixelAt(std::span<const std::uint8_t> buffer, int x, int y) {
    const int width = Width(buffer);
    const int height = Height(buffer);
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height) return 0;
    const int b = PlaneRowBytes(width);
    const std::size_t row = 4 + std::size_t(y) * 4 * b;
    std::uint8_t colour = 0;
    for (int plane = 3; plane >= 0; --plane) {
        const std::size_t at = row + std::size_t(3 - plane) * b + x / 8;
        // A buffer cut off after its header still reads without overrun: a plane whose byte is
        // missing adds 0 to the colour.
        if (at < buffer.size() && (buffer[at] & (0x80 >> (x % 8)))) colour |= 1 << plane;
    }
    return colour;
}

// The rows are views into picture, not copies, so the text behind it must outlive the result.
std::vector<std::string_view> PictureRows(std::string_view picture) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    while (start < picture.size()) {
        std::size_t end = picture.find('\n', start);
        if (end == std::string_view::npos) end = picture.size();
        std::string_view row = picture.substr(start, end - start);
        while (!row.empty() && (row.front() == ' ' || row.front() == '\t'))
            row.remove_prefix(1);
        // Dropping '\r' lets text with CRLF line ends give the same rows as text with LF.
        while (!row.empty() && (row.back() == ' ' || row.back() == '\r'))
            row.remove_suffix(1);
        if (!row.empty()) rows.push_back(row);
        start = end + 1;
    }
    return rows;
}

std::vector<std::uint8_t> FromPicture(std::string_view picture) {
    const std::vector<std::string_view> rows = PictureRows(picture);
    if (rows.empty()) throw std::invalid_argument("image::FromPicture: empty");
    // The first row sets the width that the rows after it must match.
    const std::size_t width = rows.front().size();
    std::vector<std::uint8_t> pixels;
    for (std::string_view row : rows) {
        if (row.size() != width) {
            throw std::invalid_argument("image::FromPicture: rows differ in length");
        }
        for (char c : row) {
            if (c == '.') {
                pixels.push_back(0);
            } else if (c >= '0' && c <= '9') {
                pixels.push_back(static_cast<std::uint8_t>(c - '0'));
            } else if (c >= 'A' && c <= 'F') {
                pixels.push_back(static_cast<std::uint8_t>(c - 'A' + 10));
            } else if (c >= 'a' && c <= 'f') {
                pixels.push_back(static_cast<std::uint8_t>(c - 'a' + 10));
            } else {
                throw std::invalid_argument(std::string("image::FromPicture: bad pixel '") + c +
                                            "'");
            }
        }
    }
    // Each character added exactly one pixel, so the count is width * rows and meets Encode's size
    // check.
    return Encode(static_cast<int>(width), static_cast<int>(rows.size()), pixels);
}

}  // namespace kelp::image

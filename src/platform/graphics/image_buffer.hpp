// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kelp {

// The planar image layout of getimage/putimage and of icon files:
// width-1 and height-1 as little-endian 16-bit words, then per row the plane
// rows 3, 2, 1, 0 of (width+7)/8 bytes each (bit 7 = leftmost pixel, unused
// bits 0), then 2 reserved bytes.
namespace image {

// Bytes of one plane row.
constexpr int PlaneRowBytes(int width) {
    return (width + 7) / 8;
}
// 6 + 4 * B * h; the caller checks the 65,535 limit.
constexpr std::size_t ByteSize(int width, int height) {
    return 6 + std::size_t{4} * static_cast<std::size_t>(PlaneRowBytes(width)) *
                   static_cast<std::size_t>(height);
}

// Width and height from a buffer's header (0 when the buffer is too short).
int Width(std::span<const std::uint8_t> buffer);
int Height(std::span<const std::uint8_t> buffer);

// Encodes width x height colour numbers (row by row) into a new buffer.
std::vector<std::uint8_t> Encode(int width, int height, std::span<const std::uint8_t> pixels);
// Colour number of pixel (x, y) of a buffer; 0 outside it.
std::uint8_t PixelAt(std::span<const std::uint8_t> buffer, int x, int y);
// The rows of a text picture: lines with the blanks around them removed,
// blank lines left out (so pictures may be indented in raw strings).
std::vector<std::string_view> PictureRows(std::string_view picture);
// Encodes a text picture: rows of hex digits (0-F) separated by new lines;
// '.' counts as colour 0. Blanks around a row and empty rows are ignored;
// all rows must have the same length.
std::vector<std::uint8_t> FromPicture(std::string_view picture);

}  // namespace image
}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/png_images.hpp"
#include "platform/system/result.hpp"

namespace kelp::icntool {

// Where a device-independent bitmap (an info header, its palette, its
// pixels) sits in a file's bytes.
struct DibPlace {
    // Where the info header starts.
    std::size_t header = 0;
    // Where the pixels start: a BMP file names it; in an icon they follow
    // the palette (0 here).
    std::size_t pixels = 0;
    // An icon's image: its header gives twice the height, and a 1-bit AND
    // mask follows the pixels, whose set bits make a pixel transparent.
    bool icon = false;
};

// Decodes the bitmap at place within bytes to RGBA: the core (OS/2) header
// and the info headers of 40, 52, 56, 108 and 124 bytes; 1, 4 and 8 bits a
// pixel with a palette (uncompressed, RLE8, RLE4), 16 and 32 bits (plain or
// with bit fields) and 24 bits; rows bottom-up or top-down. Every length
// and offset is checked against the bytes; the size check is asked before
// anything as large as the picture is made. Pixels an RLE picture skips
// take palette entry 0. Why not when the bytes are not such a bitmap, or a
// pixel has an index beyond the palette (the first is named).
Result<RgbaPicture> DecodeDib(std::span<const std::uint8_t> bytes, const DibPlace& place,
                              const SizeCheck& check);

// Whether the bytes begin as a BMP file does ("BM").
bool LooksLikeBmp(std::span<const std::uint8_t> bytes);

// Decodes a BMP file (starting "BM") as DecodeDib does.
Result<RgbaPicture> DecodeBmp(std::span<const std::uint8_t> bytes, const SizeCheck& check);

// A BMP file of 4 bits a pixel (a 40-byte info header, bottom-up rows, no
// compression) whose 16-entry palette is the colours: each pixel's index is
// its colour number (0-15, row by row from the top).
std::vector<std::uint8_t> EncodeBmp(int width, int height,
                                    std::span<const std::uint8_t> colourNumbers,
                                    const Colours& colours);

// The bitmap of an icon image as EncodeBmp makes it, without the file
// header, its height doubled and followed by an AND mask of zeros (every
// pixel opaque).
std::vector<std::uint8_t> EncodeIconDib(int width, int height,
                                        std::span<const std::uint8_t> colourNumbers,
                                        const Colours& colours);

}  // namespace kelp::icntool

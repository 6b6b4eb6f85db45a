// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "icntool/colours.hpp"
#include "platform/system/result.hpp"

namespace kelp::icntool {

// A picture of 8-bit RGBA pixels, row by row.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture of 8-bit RGB pixels, row by row.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// Takes a picture of width x height pixels before it is decoded, or says
// why it is refused.
using SizeCheck = std::function<Result<void>(int width, int height)>;

// Whether the bytes begin with the PNG signature.
bool LooksLikePng(std::span<const std::uint8_t> bytes);

// Decodes a PNG of any kind (indexed, grey, RGB, with or without alpha) to
// RGBA, the values as stored: a gAMA, sRGB or other colour chunk changes
// nothing. A 16-bit sample is taken when its two bytes are equal (0xAAAA is
// 0xAA); any other is refused, as no 8-bit colour is exactly that one. Why
// not when the bytes are not a PNG that can be read, the size check
// refuses it, or a pixel of an indexed PNG has an index beyond its palette
// or a 16-bit sample is not exact (the first such pixel is named).
Result<RgbaPicture> DecodePng(std::span<const std::uint8_t> bytes, const SizeCheck& check);

// An indexed PNG of 4 bits a pixel whose palette is the 16 colours: each
// pixel's index is its colour number (0-15). Empty when libpng fails.
std::vector<std::uint8_t> EncodeIndexedPng(int width, int height,
                                           std::span<const std::uint8_t> colourNumbers,
                                           const Colours& colours);

// An RGB PNG of the picture. Empty when libpng fails.
std::vector<std::uint8_t> EncodeRgbPng(const RgbPicture& picture);

// An RGBA PNG of the picture. Empty when libpng fails.
std::vector<std::uint8_t> EncodeRgbaPng(const RgbaPicture& picture);

}  // namespace kelp::icntool

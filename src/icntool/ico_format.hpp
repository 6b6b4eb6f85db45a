// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/png_images.hpp"
#include "platform/system/result.hpp"

namespace kelp::icntool {

// The most pixels an ICO image has each way.
inline constexpr int kLargestIcoImage = 256;

// Whether the bytes start as an icon file's directory does: a reserved word
// of 0, then type 1.
bool LooksLikeIco(std::span<const std::uint8_t> bytes);

// Every image of an ICO file, in the order of its directory: each a bitmap
// (as DecodeDib reads an icon image: its AND mask's set bits make pixels
// fully transparent) or a PNG. Every entry's place is checked against the
// bytes; the size check is asked for each image before it is decoded. Why
// not, naming the image (from 1), when one cannot be read.
Result<std::vector<RgbaPicture>> DecodeIco(std::span<const std::uint8_t> bytes,
                                           const SizeCheck& check);

// The pixels of one image to write: colour numbers row by row from the top.
struct IcoImage {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> colourNumbers;
};

// An ICO file of the images in order, each a 4-bit bitmap whose palette is
// the colours, with an AND mask of zeros (every pixel opaque). Each image is
// 1 to 256 pixels each way (the caller checks).
std::vector<std::uint8_t> EncodeIco(std::span<const IcoImage> images, const Colours& colours);

}  // namespace kelp::icntool

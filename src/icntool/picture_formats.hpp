// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/png_images.hpp"
#include "platform/system/result.hpp"

namespace kelp::icntool {

// The picture files icntool reads and writes.
enum class PictureFormat { Png, Bmp, Ico };

// The format a --format value names ("png", "bmp", "ico", any letter case).
std::optional<PictureFormat> FormatNamed(std::string_view name);

// The format an output name's extension names (".png", ".bmp", ".ico", any
// letter case); PNG for any other name.
PictureFormat FormatOfName(std::string_view path);

// ".png", ".bmp" or ".ico".
std::string_view ExtensionOf(PictureFormat format);

// Every picture of a file, told apart by its first bytes rather than its
// name: a PNG by its signature, a BMP by "BM", an ICO by its directory (all
// its images, in order). Why not when the bytes are none of them or cannot
// be read; the size check is asked for each picture before it is decoded.
Result<std::vector<RgbaPicture>> DecodePictures(std::span<const std::uint8_t> bytes,
                                                const SizeCheck& check);

// One icon's file in a format that holds one picture (PNG or BMP): 4 bits a
// pixel whose palette is the colours, each pixel's index its colour number.
// Empty when it cannot be made.
std::vector<std::uint8_t> EncodePicture(PictureFormat format, int width, int height,
                                        std::span<const std::uint8_t> colourNumbers,
                                        const Colours& colours);

}  // namespace kelp::icntool

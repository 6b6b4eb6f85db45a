// SPDX-License-Identifier: MIT
#include "icntool/picture_formats.hpp"

#include <filesystem>
#include <string>

#include "icntool/bmp_format.hpp"
#include "icntool/ico_format.hpp"
#include "icntool/png_images.hpp"
#include "platform/system/file_names.hpp"

namespace kelp::icntool {

// Maps format names and extensions to a PictureFormat, and hands decoding and encoding to the code
// for each format. Input is told apart by its bytes alone, while output follows the format passed
// in. Decoding gives a list whatever the format, so a PNG or BMP comes back as a list of one and
// an ICO's images need no separate path. An extension that names no format falls back to PNG, but
// FormatNamed itself reports an unknown name as nullopt.
std::optional<PictureFormat> FormatNamed(std::string_view name) {
    if (SameIgnoringCase(name, "png")) return PictureFormat::Png;
    if (SameIgnoringCase(name, "bmp")) return PictureFormat::Bmp;
    if (SameIgnoringCase(name, "ico")) return PictureFormat::Ico;
    return std::nullopt;
}

PictureFormat FormatOfName(std::string_view path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    // The extension keeps its dot, so "a.BMP" gives ".BMP" and "BMP" is looked up. No extension,
    // or the lone dot of "a.", is too short to name a format.
    if (extension.size() < 2) return PictureFormat::Png;
    return FormatNamed(std::string_view(extension).substr(1)).value_or(PictureFormat::Png);
}

std::string_view ExtensionOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Bmp:
            return ".bmp";
        case PictureFormat::Ico:
            return ".ico";
        case PictureFormat::Png:
            // PNG shares the return after the switch, so there is a result on every path.
            break;
    }
    return ".png";
}

Result<std::vector<RgbaPicture>> DecodePictures(std::span<const std::uint8_t> bytes,
                                                const SizeCheck& check) {
    // The size check goes down to each decoder, which knows the dimensions only after reading the
    // header.
    if (LooksLikePng(bytes)) {
        Result<RgbaPicture> png = DecodePng(bytes, check);
        if (!png) return png.failure();
        return std::vector<RgbaPicture>{std::move(*png)};
    }
    if (LooksLikeBmp(bytes)) {
        Result<RgbaPicture> bmp = DecodeBmp(bytes, check);
        if (!bmp) return bmp.failure();
        return std::vector<RgbaPicture>{std::move(*bmp)};
    }
    if (LooksLikeIco(bytes)) return DecodeIco(bytes, check);
    return Fail("Not a PNG, BMP or ICO file");
}

std::vector<std::uint8_t> EncodePicture(PictureFormat format, int width, int height,
                                        std::span<const std::uint8_t> colourNumbers,
                                        const Colours& colours) {
    switch (format) {
        case PictureFormat::Bmp:
            return EncodeBmp(width, height, colourNumbers, colours);
        case PictureFormat::Ico: {
            const IcoImage image{width, height, colourNumbers};
            // EncodeIco takes a span of images, so the single picture is passed as a span of one
            // over the local image, which outlives the call.
            return EncodeIco(std::span(&image, 1), colours);
        }
        case PictureFormat::Png:
            break;
    }
    return EncodeIndexedPng(width, height, colourNumbers, colours);
}

}  // namespace kelp::icntool

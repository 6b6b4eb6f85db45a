// SPDX-License-Identifier: MIT
#pragma once

// BMP and ICO files built byte by byte for the tests: info headers, palettes
// of the EGA colours, rows packed at any depth, RLE streams and icon
// directories, so that each fixture shows one thing the readers must get
// right (or refuse).

#include <cstdint>
#include <string>
#include <vector>

#include "icntool/icntool_fixtures.hpp"

namespace kelp::test {

inline void Le16(Bytes& to, std::uint32_t v) {
    to.insert(to.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
}
inline void Le32(Bytes& to, std::uint32_t v) {
    to.insert(to.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                         std::uint8_t(v >> 24)});
}

// What an info header says.
struct DibHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;  // negative: top-down
    int bitsPerPixel = 4;
    std::uint32_t compression = 0;  // 1 RLE8, 2 RLE4, 3 bit fields
    std::uint32_t coloursUsed = 0;
    std::uint32_t headerSize = 40;          // 12 for the core header
    std::vector<std::uint32_t> masks = {};  // red, green, blue (, alpha)
};

// The header, then for a 40-byte header with bit fields their three masks.
inline Bytes HeaderBytes(const DibHeader& h) {
    Bytes b;
    Le32(b, h.headerSize);
    if (h.headerSize == 12) {
        Le16(b, std::uint32_t(h.width));
        Le16(b, std::uint32_t(h.height));
        Le16(b, 1);
        Le16(b, std::uint32_t(h.bitsPerPixel));
        return b;
    }
    Le32(b, std::uint32_t(h.width));
    Le32(b, std::uint32_t(h.height));
    Le16(b, 1);
    Le16(b, std::uint32_t(h.bitsPerPixel));
    Le32(b, h.compression);
    Le32(b, 0);  // image size: 0 is allowed for plain pixels
    Le32(b, 2835);
    Le32(b, 2835);
    Le32(b, h.coloursUsed);
    Le32(b, 0);
    Bytes masks;
    for (const std::uint32_t m : h.masks)
        Le32(masks, m);
    if (h.headerSize == 40) {
        if (h.compression == 3) b.insert(b.end(), masks.begin(), masks.begin() + 12);
        return b;
    }
    masks.resize(16, 0);
    b.insert(b.end(), masks.begin(), masks.end());
    b.resize(h.headerSize, 0);
    return b;
}

// Palette entries of these EGA colour numbers: blue, green, red (and a
// fourth byte unless for a core header).
inline Bytes EgaPalette(const std::vector<int>& numbers, bool core = false) {
    Bytes b;
    for (const int n : numbers) {
        const Rgb8& c = kEgaColours[std::size_t(n)];
        b.insert(b.end(), {c[2], c[1], c[0]});
        if (!core) b.push_back(0);
    }
    return b;
}

inline std::vector<int> AllSixteen() {
    std::vector<int> numbers;
    for (int n = 0; n < 16; ++n)
        numbers.push_back(n);
    return numbers;
}

// The rows of a text picture (hex digits) packed at bpp bits a pixel, each
// row padded to 4 bytes, bottom row first unless topDown. Up to 8 bits a
// digit is the pixel's index; 16 bits write 0x0000 or 0x7FFF for 0 and F,
// 24 and 32 bits the EGA colour of the digit (32: extra as the fourth byte).
inline Bytes PackedRows(const std::string& picture, int bpp, bool topDown = false,
                        std::uint8_t extra = 0) {
    const std::vector<std::string_view> rows = image::PictureRows(picture);
    Bytes b;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string_view row = rows[topDown ? r : rows.size() - 1 - r];
        Bytes line;
        std::uint32_t bits = 0;
        int held = 0;
        for (const char c : row) {
            const int v = std::stoi(std::string(1, c), nullptr, 16);
            const Rgb8& rgb = kEgaColours[std::size_t(v)];
            if (bpp >= 16) {
                if (bpp == 16) Le16(line, v == 0 ? 0 : 0x7FFF);
                if (bpp >= 24) line.insert(line.end(), {rgb[2], rgb[1], rgb[0]});
                if (bpp == 32) line.push_back(extra);
                continue;
            }
            bits = bits << bpp | std::uint32_t(v);
            held += bpp;
            if (held == 8) {
                line.push_back(std::uint8_t(bits));
                bits = 0;
                held = 0;
            }
        }
        if (held > 0) line.push_back(std::uint8_t(bits << (8 - held)));
        line.resize((line.size() + 3) / 4 * 4, 0);
        b.insert(b.end(), line.begin(), line.end());
    }
    return b;
}

// A BMP file: the file header (pixels right after the header and palette,
// or at pixelsAt when given), the header, the palette, the pixels.
inline Bytes BmpFile(const DibHeader& h, const Bytes& palette, const Bytes& pixels,
                     std::uint32_t pixelsAt = 0) {
    const Bytes header = HeaderBytes(h);
    const auto at = std::uint32_t(14 + header.size() + palette.size());
    Bytes b{'B', 'M'};
    Le32(b, std::uint32_t(at + pixels.size()));
    Le32(b, 0);
    Le32(b, pixelsAt != 0 ? pixelsAt : at);
    return Concat({b, header, palette, pixels});
}

// An icon image's bitmap: the header with the height doubled, the palette,
// the pixels and the AND mask (a text picture of 0 and 1; all 0 when empty).
inline Bytes IconDib(DibHeader h, const Bytes& palette, const Bytes& pixels,
                     const std::string& mask = {}) {
    const int height = h.height;
    h.height *= 2;
    Bytes maskRows;
    if (mask.empty()) {
        maskRows.assign(std::size_t((h.width + 31) / 32 * 4 * height), 0);
    } else {
        maskRows = PackedRows(mask, 1);
    }
    return Concat({HeaderBytes(h), palette, pixels, maskRows});
}

// An ICO file of these images (bitmaps or PNG files) in order; the
// directory's sizes are those given (width, height).
inline Bytes IcoFile(const std::vector<std::pair<std::pair<int, int>, Bytes>>& images) {
    Bytes b;
    Le16(b, 0);
    Le16(b, 1);
    Le16(b, std::uint32_t(images.size()));
    std::size_t at = 6 + 16 * images.size();
    for (const auto& [size, data] : images) {
        b.insert(b.end(), {std::uint8_t(size.first), std::uint8_t(size.second), 0, 0});
        Le16(b, 1);
        Le16(b, 4);
        Le32(b, std::uint32_t(data.size()));
        Le32(b, std::uint32_t(at));
        at += data.size();
    }
    for (const auto& image : images)
        b.insert(b.end(), image.second.begin(), image.second.end());
    return b;
}

}  // namespace kelp::test

// SPDX-License-Identifier: MIT
#pragma once

// Running icntool in a test, and the files its tests make: PNG files written
// with libpng directly, the default colours as the EGA shows them, and a
// folder's contents to tell that nothing was written.

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "icntool/icntool.hpp"
#include "iconlib/icn_fixtures.hpp"

namespace kelp::test {

struct ToolRun {
    int code = -1;
    std::string out;
    std::string err;
};

// icntool with these arguments (and standard input), in the current folder.
inline ToolRun Icntool(const std::vector<std::string>& args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    ToolRun run;
    run.code = icntool::RunIcnTool(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

using Rgb8 = std::array<std::uint8_t, 3>;

// The 16 colours of the EGA's default palette, 8 bits a channel.
inline constexpr std::array<Rgb8, 16> kEgaColours{{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

// Writes an 8-bit RGBA PNG (4 bytes a pixel, row by row).
inline void WriteRgbaPng(const std::filesystem::path& path, int width, int height,
                         const std::vector<std::uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), width * 4, nullptr) != 0;
    png_image_free(&image);
    if (!written) throw std::runtime_error("cannot write " + path.string());
}

// A chunk of a PNG written by hand: its type and data.
struct PngChunk {
    std::string type;
    Bytes data;
};

// A number as a PNG stores it: four bytes, the highest first.
inline Bytes Be32(std::uint32_t v) {
    return {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
}

// A PNG written chunk by chunk: the header (bit depth and colour type as
// the file stores them), the chunks given, then the rows (each row's bytes
// as stored, without its filter byte) in one IDAT.
inline Bytes HandPng(int width, int height, int depth, int colourType,
                     const std::vector<PngChunk>& chunks, const std::vector<Bytes>& rows) {
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto be32 = [](Bytes& to, std::uint32_t v) {
        const Bytes stored = Be32(v);
        to.insert(to.end(), stored.begin(), stored.end());
    };
    const auto chunk = [&](const std::string& type, const Bytes& data) {
        Bytes body(type.begin(), type.end());
        body.insert(body.end(), data.begin(), data.end());
        be32(png, static_cast<std::uint32_t>(data.size()));
        png.insert(png.end(), body.begin(), body.end());
        be32(png, static_cast<std::uint32_t>(crc32(0, body.data(), uInt(body.size()))));
    };
    Bytes header;
    be32(header, std::uint32_t(width));
    be32(header, std::uint32_t(height));
    header.insert(header.end(), {std::uint8_t(depth), std::uint8_t(colourType), 0, 0, 0});
    // Each row: a filter byte 0 (none), then its bytes.
    Bytes raw;
    for (const Bytes& row : rows) {
        raw.push_back(0);
        raw.insert(raw.end(), row.begin(), row.end());
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    Bytes packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), uLong(raw.size())) != Z_OK) {
        throw std::runtime_error("compress failed");
    }
    packed.resize(packedSize);
    chunk("IHDR", header);
    for (const PngChunk& c : chunks)
        chunk(c.type, c.data);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return png;
}

// An indexed PNG of 8 bits a pixel written chunk by chunk, so that its
// pixels may hold any index, also one beyond the palette (rgb: 3 bytes a
// palette entry; indices: one byte a pixel, row by row).
inline Bytes IndexedPng(int width, int height, const Bytes& rgb, const Bytes& indices) {
    std::vector<Bytes> rows;
    const auto w = std::size_t(width);
    for (std::size_t y = 0; y < std::size_t(height); ++y) {
        rows.emplace_back(indices.begin() + std::ptrdiff_t(y * w),
                          indices.begin() + std::ptrdiff_t((y + 1) * w));
    }
    return HandPng(width, height, 8, 3, {{"PLTE", rgb}}, rows);
}

// The RGBA pixels of a text picture in the EGA colours.
inline std::vector<std::uint8_t> RgbaOf(const std::string& picture) {
    std::vector<std::uint8_t> rgba;
    for (const std::string_view row : image::PictureRows(picture)) {
        for (const char c : row) {
            const Rgb8& colour =
                kEgaColours[std::size_t(std::stoi(std::string(1, c), nullptr, 16))];
            rgba.insert(rgba.end(), {colour[0], colour[1], colour[2], 255});
        }
    }
    return rgba;
}

// Every file under dir (names relative to it, folders as "name/") with its
// bytes.
inline std::map<std::string, Bytes> Snapshot(const std::filesystem::path& dir) {
    std::map<std::string, Bytes> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        const std::string name = std::filesystem::relative(e.path(), dir).string();
        if (e.is_directory()) {
            files[name + "/"] = {};
        } else {
            files[name] = ReadFile(e.path());
        }
    }
    return files;
}

// Icons 1 to count of a file, as their ImageBuffers.
inline std::vector<Bytes> Split(const Bytes& file) {
    std::vector<Bytes> icons;
    std::size_t at = 0;
    while (at + 4 <= file.size()) {
        const std::span<const std::uint8_t> rest(file.data() + at, file.size() - at);
        const std::size_t size = image::ByteSize(image::Width(rest), image::Height(rest));
        icons.emplace_back(file.begin() + std::ptrdiff_t(at),
                           file.begin() + std::ptrdiff_t(std::min(at + size, file.size())));
        at += size;
    }
    return icons;
}

}  // namespace kelp::test

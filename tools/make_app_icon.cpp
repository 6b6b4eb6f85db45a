// SPDX-License-Identifier: MIT
// Makes the application icon from one icon of the program's own Kelp.ICN:
//   make_app_icon Kelp.ICN NUMBER OUTDIR TABLE.cpp
// writes OUTDIR/kelp-N.png for N = 16, 32, 48, 128 and 256 (RGBA, through
// icntool's PNG code) and TABLE.cpp, the 32 x 32 picture as the pixel table
// the window's icon is made from.
//
// The button face around the picture (colour 7 reached from the icon's
// edge) becomes transparent and is cut away; what is left is sampled to
// 16 x 16 pixels, and every size is a whole multiple of that, pixel for
// pixel (nearest neighbour), so the icon stays as sharp as the original.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/icon_file_contents.hpp"
#include "icntool/png_images.hpp"
#include "platform/graphics/image_buffer.hpp"

namespace {

using kelp::icntool::RgbaPicture;

constexpr int kBase = 16;
constexpr int kSizes[] = {16, 32, 48, 128, 256};
constexpr int kTableSize = 32;
constexpr std::uint8_t kFace = 7;

// The icon's colour numbers, -1 where the face colour reaches from the edge.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<int> colour;
    int& at(int x, int y) { return colour[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

void ClearFaceFromEdges(Pixels& p) {
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < p.width; ++x) {
        todo.emplace_back(x, 0);
        todo.emplace_back(x, p.height - 1);
    }
    for (int y = 0; y < p.height; ++y) {
        todo.emplace_back(0, y);
        todo.emplace_back(p.width - 1, y);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= p.width || y >= p.height || p.at(x, y) != kFace) continue;
        p.at(x, y) = -1;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
}

// The kBase x kBase picture of what is left of the face, sampled at the
// centres of its pixels.
RgbaPicture BasePicture(Pixels& p, const kelp::icntool::Colours& colours) {
    int left = p.width, top = p.height, right = -1, bottom = -1;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (p.at(x, y) < 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    RgbaPicture base{kBase, kBase, std::vector<std::uint8_t>(kBase * kBase * 4, 0)};
    if (right < 0) return base;
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    for (int y = 0; y < kBase; ++y) {
        for (int x = 0; x < kBase; ++x) {
            const int c =
                p.at(left + (2 * x + 1) * w / (2 * kBase), top + (2 * y + 1) * h / (2 * kBase));
            if (c < 0) continue;
            std::uint8_t* out = &base.rgba[std::size_t(y * kBase + x) * 4];
            const kelp::icntool::Colour& colour = colours[std::size_t(c)];
            out[0] = colour.red;
            out[1] = colour.green;
            out[2] = colour.blue;
            out[3] = 255;
        }
    }
    return base;
}

RgbaPicture Scaled(const RgbaPicture& base, int size) {
    RgbaPicture out{size, size, std::vector<std::uint8_t>(std::size_t(size) * size * 4)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t from =
                std::size_t((y * base.height / size) * base.width + x * base.width / size) * 4;
            for (int k = 0; k < 4; ++k)
                out.rgba[std::size_t(y * size + x) * 4 + std::size_t(k)] =
                    base.rgba[from + std::size_t(k)];
        }
    }
    return out;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) std::cerr << "make_app_icon: cannot write " << path << "\n";
    return static_cast<bool>(out);
}

std::string Table(const RgbaPicture& picture) {
    std::string text = "// Made by make_app_icon from Kelp.ICN: the application icon, " +
                       std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                       " pixels of 8-bit RGBA, row by row.\n"
                       "#include \"platform/backend/sdl/app_icon.hpp\"\n\n"
                       "#include <array>\n\n"
                       "namespace kelp {\n\nnamespace {\n\n"
                       "constexpr std::array<std::uint8_t, " +
                       std::to_string(picture.rgba.size()) + "> kPixels{\n";
    for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
        text += std::to_string(picture.rgba[i]) + ((i + 1) % 16 == 0 ? ",\n" : ", ");
    }
    text +=
        "};\n\n}  // namespace\n\n"
        "std::span<const std::uint8_t> AppIconRgba() {\n    return kPixels;\n}\n\n"
        "}  // namespace kelp\n";
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_app_icon Kelp.ICN NUMBER OUTDIR TABLE.cpp\n";
        return 2;
    }
    const auto file = kelp::icntool::IconFileContents::Read(argv[1]);
    if (!file) {
        std::cerr << "make_app_icon: " << argv[1] << ": " << file.reason() << "\n";
        return 1;
    }
    const int number = std::atoi(argv[2]);
    if (number < 1 || number > file->count() ||
        file->icons()[std::size_t(number - 1)].image.empty()) {
        std::cerr << "make_app_icon: " << argv[1] << " has no whole icon " << argv[2] << "\n";
        return 1;
    }
    const kelp::icntool::IconInFile& icon = file->icons()[std::size_t(number - 1)];
    Pixels pixels{icon.width, icon.height, std::vector<int>(std::size_t(icon.width) * icon.height)};
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x)
            pixels.at(x, y) = kelp::image::PixelAt(icon.image, x, y);
    }
    ClearFaceFromEdges(pixels);
    const RgbaPicture base = BasePicture(pixels, kelp::icntool::DefaultColours());

    const std::string outDir = argv[3];
    for (const int size : kSizes) {
        const std::vector<std::uint8_t> png = kelp::icntool::EncodeRgbaPng(Scaled(base, size));
        if (png.empty()) {
            std::cerr << "make_app_icon: libpng failed\n";
            return 1;
        }
        if (!WriteBytes(outDir + "/kelp-" + std::to_string(size) + ".png", png)) return 1;
    }
    const std::string table = Table(Scaled(base, kTableSize));
    return WriteBytes(argv[4], std::vector<std::uint8_t>(table.begin(), table.end())) ? 0 : 1;
}

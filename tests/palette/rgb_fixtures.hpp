// SPDX-License-Identifier: MIT
#pragma once

// Palette files made by the tests, and the default table's file as the
// format lays it out.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kelp::test {

// The default table as a palette file: names filled to 18 characters, the
// three intensities right-aligned in 4, CR LF after each line.
inline constexpr std::string_view kDefaultPaletteFile =
    "Black                0   0   0\r\n"
    "Blue                 0   0  42\r\n"
    "Green                0  42   0\r\n"
    "Cyan                 0  42  42\r\n"
    "Red                 42  20  20\r\n"
    "Magenta            176   0  42\r\n"
    "Brown              112  72   0\r\n"
    "White               42  42  42\r\n"
    "Gray                21  21  21\r\n"
    "Lt Blue              0   0 112\r\n"
    "Lt Green             0 112   0\r\n"
    "Lt Cyan              0 112 112\r\n"
    "Lt Red             112   0   0\r\n"
    "Lt Magenta         112   0 112\r\n"
    "Yellow             252 252  36\r\n"
    "Br. White          252 252 252\r\n";

// One line of a palette file in the format's layout.
inline std::string PaletteLine(std::string_view name, int red, int green, int blue) {
    char line[64];
    std::snprintf(line, sizeof line, "%-18.*s%4d%4d%4d\r\n", static_cast<int>(name.size()),
                  name.data(), red, green, blue);
    return line;
}

// A whole file of 16 lines, colour c named "Colour c" with intensities
// (c, 63 - c, 4c mod 64): every colour and every channel differs.
inline std::string MixedPaletteFile() {
    std::string text;
    for (int c = 0; c < 16; ++c)
        text += PaletteLine("Colour " + std::to_string(c), c, 63 - c, 4 * c % 64);
    return text;
}

inline void WriteTextFile(const std::filesystem::path& name, std::string_view text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write " + name.string());
}

inline std::string TextOf(const std::filesystem::path& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + name.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace kelp::test

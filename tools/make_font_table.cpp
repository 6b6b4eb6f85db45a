// SPDX-License-Identifier: MIT
// Turns the font's text pictures into a C++ table of 256 glyphs of 8 rows.
//
// Input: blocks of a line "== HH" (the character code in hex) followed by 8
// lines of 8 characters, '#' for ink and '.' for paper. Lines starting with
// ';' are comments; blank lines are skipped. Every code 00..FF must appear
// exactly once.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_font_table font8x8.txt font_table.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    std::array<std::array<unsigned, 8>, 256> glyphs{};
    std::array<bool, 256> seen{};
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        std::cerr << argv[1] << ":" << lineNo << ": " << why << "\n";
        return 1;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line[0] == ';') continue;
        if (line.rfind("== ", 0) != 0) return fail("expected '== HH'");
        unsigned code = 0;
        try {
            code = std::stoul(line.substr(3), nullptr, 16);
        } catch (...) {
            return fail("bad character code");
        }
        if (code > 255) return fail("character code above FF");
        if (seen[code]) return fail("character defined twice");
        seen[code] = true;
        for (int row = 0; row < 8; ++row) {
            if (!std::getline(in, line)) return fail("glyph cut short");
            ++lineNo;
            if (line.size() != 8) return fail("glyph rows are 8 characters");
            unsigned bits = 0;
            for (int col = 0; col < 8; ++col) {
                if (line[col] == '#') {
                    bits |= 0x80u >> col;
                } else if (line[col] != '.') {
                    return fail("glyph pixels are '#' or '.'");
                }
            }
            glyphs[code][row] = bits;
        }
    }
    for (unsigned code = 0; code < 256; ++code) {
        if (!seen[code]) {
            std::cerr << argv[1] << ": character " << code << " is missing\n";
            return 1;
        }
    }
    std::ofstream out(argv[2]);
    out << "// Generated from assets/font8x8.txt by tools/make_font_table.\n"
           "#include \"platform/graphics/font8x8.hpp\"\n\n"
           "namespace kelp {\n\n"
           "const std::array<std::array<std::uint8_t, 8>, 256> kFont8x8 = {{\n";
    for (unsigned code = 0; code < 256; ++code) {
        out << "    {{";
        for (int row = 0; row < 8; ++row) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "0x%02X", glyphs[code][row]);
            out << buf << (row < 7 ? ", " : "");
        }
        out << "}},\n";
    }
    out << "}};\n\n}  // namespace kelp\n";
    return out ? 0 : 1;
}

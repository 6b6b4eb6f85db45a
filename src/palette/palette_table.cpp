// SPDX-License-Identifier: MIT
#include "palette/palette_table.hpp"

namespace kelp {

namespace {

// Builds the start-up palette by copying constant rows, whose names are views of literals, into
// entries that own their names and can be edited.
struct DefaultRow {
    std::string_view name;
    std::int16_t red, green, blue;
};

// clang-format off
constexpr std::array<DefaultRow, kColourCount> kDefaultRows{{
    {"Black",        0,   0,   0},
    {"Blue",         0,   0,  42},
    {"Green",        0,  42,   0},
    {"Cyan",         0,  42,  42},
    {"Red",         42,  20,  20},
    {"Magenta",    176,   0,  42},
    {"Brown",      112,  72,   0},
    {"White",       42,  42,  42},
    {"Gray",        21,  21,  21},
    {"Lt Blue",      0,   0, 112},
    {"Lt Green",     0, 112,   0},
    {"Lt Cyan",      0, 112, 112},
    {"Lt Red",     112,   0,   0},
    {"Lt Magenta", 112,   0, 112},
    {"Yellow",     252, 252,  36},
    {"Br. White",  252, 252, 252},
}};
// clang-format on

}  // namespace

PaletteTable DefaultPalette() {
    PaletteTable table;
    // A row's position is its colour number: row 4, "Red", becomes table[4] with 42, 20, 20. A row
    // left out at the end would still compile and give a nameless colour of 0, 0, 0.
    for (std::size_t c = 0; c < kColourCount; ++c) {
        const DefaultRow& row = kDefaultRows[c];
        table[c] = PaletteEntry{std::string(row.name), row.red, row.green, row.blue};
    }
    return table;
}

}  // namespace kelp

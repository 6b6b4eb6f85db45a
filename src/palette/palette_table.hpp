// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/chosen_file.hpp"

namespace kelp {

// One display colour: its name (at most 18 characters) and its red, green
// and blue intensities. The palette screen's sliders give 0 to 63, the
// hardware's range; other values (several default ones) are kept as they are.
struct PaletteEntry {
    std::string name;
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;

    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

inline constexpr std::size_t kColourCount = 16;
inline constexpr std::size_t kColourNameLength = 18;

// The 16 colours, indexed by colour number.
using PaletteTable = std::array<PaletteEntry, kColourCount>;

// The table at start-up, names without trailing blanks.
PaletteTable DefaultPalette();

inline constexpr std::string_view kPaletteFileName = "Standard.RGB";
// The palette files the file list shows (and a dropped file must match).
inline constexpr std::string_view kPaletteFilePattern = "*.RGB";

// The palette as it lives for the whole run: the table and the current
// palette file, its name as chosen (the palette screen shows it) and its
// path, pinned when it was chosen (Load and Save use it), so that a file
// selector changing the current folder later does not move it. The default
// file lies in the folder where the palette is made. Only the palette
// screen changes them; the display's colours are untouched until it does.
struct Palette {
    PaletteTable table = DefaultPalette();
    ChosenFile file{std::string(kPaletteFileName)};
};

}  // namespace kelp

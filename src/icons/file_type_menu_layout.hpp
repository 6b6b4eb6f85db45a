// SPDX-License-Identifier: MIT
#pragma once

// The file-type menu's layout: a panel beside the FileType button with one
// entry per type from 1, each entry its zone.

#include <array>

#include "ui/screen_rect.hpp"

namespace kelp {

inline constexpr ScreenRect kFileTypePanel{86, 123, 189, 162};

// The entry of type t (1 or 2), 17 pixels below the one before.
constexpr ScreenRect FileTypeEntryRect(int t) {
    return {90, 109 + 17 * t, 185, 123 + 17 * t};
}

// Zone t is the entry of type t: a zone's number is the type it chooses.
inline constexpr std::array<HotZone, 2> kFileTypeZones{ClickZone(FileTypeEntryRect(1)),
                                                       ClickZone(FileTypeEntryRect(2))};

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelp {

// The file types of the icon-file operations: their names in the file-type
// menu and on the FileType button, and the line the first help page shows
// for each. Only type 1 names a format; 2 is the menu's way out.
inline constexpr std::array<std::string_view, 3> kFileTypeNames{"Start", "TPImage", "Exit"};
inline constexpr std::array<std::string_view, 3> kFileTypeHelp{
    "", "//N4//T1   TPImage is the Borland Image data structure.", ""};

inline constexpr std::uint8_t kExitFileType = 2;

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelp {

// Keys that type no character; each reaches the program as its DOS code.
enum class NamedKey {
    Backspace,
    Tab,
    Enter,
    Escape,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
};

// The codes a DOS keyboard read gives for a key: one character code, or 0
// followed by the scan code for an extended key.
struct DosKey {
    std::uint8_t code = 0;
    std::uint8_t scan = 0;  // only when code is 0
    bool extended() const { return code == 0; }
};

DosKey DosKeyFor(NamedKey key);

// The code a DOS keyboard gives for Ctrl and a letter (either case): 1 for
// Ctrl+A to 26 for Ctrl+Z; 0 for anything but a letter.
constexpr std::uint8_t ControlCode(char letter) {
    if (letter >= 'a' && letter <= 'z') return static_cast<std::uint8_t>(letter - 'a' + 1);
    if (letter >= 'A' && letter <= 'Z') return static_cast<std::uint8_t>(letter - 'A' + 1);
    return 0;
}

// The character codes of typed UTF-8 text as the 8x8 font lays them out
// (code page 437): printable ASCII as itself, other characters of the code
// page as their code there ("é" is 130); control characters, characters the
// code page lacks and malformed bytes are skipped.
std::vector<std::uint8_t> TypedCodes(std::string_view utf8);

}  // namespace kelp

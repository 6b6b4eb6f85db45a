// SPDX-License-Identifier: MIT
#pragma once

// The DOS codes the window gives for the main screen's shortcut keys, as a
// script types them: Ctrl and a letter, Escape, and F1's scan code (an
// extended key, typed with Script::extendedKey).

#include <cstdint>

#include "platform/input/key_codes.hpp"
#include "platform/input/keyboard.hpp"

namespace kelp::test {

inline constexpr std::uint8_t kCtrlS = ControlCode('S');
inline constexpr std::uint8_t kCtrlO = ControlCode('O');
inline constexpr std::uint8_t kCtrlZ = ControlCode('Z');
inline constexpr std::uint8_t kCtrlQ = ControlCode('Q');
inline constexpr std::uint8_t kEscape = Keyboard::kEscape;
inline std::uint8_t F1Scan() {
    return DosKeyFor(NamedKey::F1).scan;
}

}  // namespace kelp::test

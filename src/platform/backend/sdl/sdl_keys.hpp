// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "platform/input/key_codes.hpp"

namespace kelp {

// The key a key press stands for when it types no character; none for keys
// that type characters (they arrive as text) or that the program never sees.
std::optional<NamedKey> NamedKeyFor(const SDL_Keysym& keysym);

// The DOS control code of Ctrl and a letter (Ctrl+S is 19), which types no
// text; none for other keys, and none while Alt, AltGr or the logo key is
// held too (AltGr can be Ctrl and Alt, and types characters).
std::optional<std::uint8_t> ControlCodeFor(const SDL_Keysym& keysym);

}  // namespace kelp

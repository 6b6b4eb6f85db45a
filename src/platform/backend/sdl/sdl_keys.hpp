// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/input/key_codes.hpp"

namespace kelp {

// The key a key press stands for when it types no character; none for keys
// that type characters (they arrive as text) or that the program never sees.
std::optional<NamedKey> NamedKeyFor(const SDL_Keysym& keysym);

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "platform/backend/sdl/failure_dialog.hpp"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kelp {

// Returns silently unless every check passes, then blocks until the user closes the box.
void ShowFailureDialog(std::string_view text) {
    if (text.empty() || ::isatty(STDERR_FILENO)) return;
    if (std::getenv("KELP_NO_DIALOG") != nullptr) return;
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) return;
    // SDL needs a null-terminated string, which a string_view does not promise.
    const std::string message(text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "KELP", message.c_str(), nullptr);
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "platform/backend/sdl/sdl_keys.hpp"

#include <array>
#include <utility>

namespace kelp {

namespace {

// Translates SDL key presses into the two kinds of code a key can give without typing text: a
// named key or a control code. Both functions are stateless and answer nullopt for a press that is
// not theirs. NamedKeyFor searches this table whatever the Num Lock state, then the keypad table
// only with Num Lock off, which is why keypad Enter stands here and not there.
constexpr std::array<std::pair<SDL_Keycode, NamedKey>, 25> kKeys{{
    {SDLK_BACKSPACE, NamedKey::Backspace},
    {SDLK_TAB, NamedKey::Tab},
    {SDLK_RETURN, NamedKey::Enter},
    {SDLK_KP_ENTER, NamedKey::Enter},
    {SDLK_ESCAPE, NamedKey::Escape},
    {SDLK_INSERT, NamedKey::Insert},
    {SDLK_DELETE, NamedKey::Delete},
    {SDLK_HOME, NamedKey::Home},
    {SDLK_END, NamedKey::End},
    {SDLK_PAGEUP, NamedKey::PageUp},
    {SDLK_PAGEDOWN, NamedKey::PageDown},
    {SDLK_UP, NamedKey::Up},
    {SDLK_DOWN, NamedKey::Down},
    {SDLK_LEFT, NamedKey::Left},
    {SDLK_RIGHT, NamedKey::Right},
    {SDLK_F1, NamedKey::F1},
    {SDLK_F2, NamedKey::F2},
    {SDLK_F3, NamedKey::F3},
    {SDLK_F4, NamedKey::F4},
    {SDLK_F5, NamedKey::F5},
    {SDLK_F6, NamedKey::F6},
    {SDLK_F7, NamedKey::F7},
    {SDLK_F8, NamedKey::F8},
    {SDLK_F9, NamedKey::F9},
    {SDLK_F10, NamedKey::F10},
}};

// With Num Lock off the keypad keys are the cursor keys printed on them; with
// it on they type digits, which arrive as text.
constexpr std::array<std::pair<SDL_Keycode, NamedKey>, 10> kKeypadKeys{{
    {SDLK_KP_8, NamedKey::Up},
    {SDLK_KP_2, NamedKey::Down},
    {SDLK_KP_4, NamedKey::Left},
    {SDLK_KP_6, NamedKey::Right},
    {SDLK_KP_7, NamedKey::Home},
    {SDLK_KP_1, NamedKey::End},
    {SDLK_KP_9, NamedKey::PageUp},
    {SDLK_KP_3, NamedKey::PageDown},
    {SDLK_KP_0, NamedKey::Insert},
    {SDLK_KP_PERIOD, NamedKey::Delete},
}};

}  // namespace

std::optional<NamedKey> NamedKeyFor(const SDL_Keysym& keysym) {
    for (const auto& [sym, key] : kKeys) {
        if (sym == keysym.sym) return key;
    }
    // Tested on the state carried by the press itself: keypad 8 gives Up with Num Lock off and
    // nullopt with it on.
    if ((keysym.mod & KMOD_NUM) == 0) {
        for (const auto& [sym, key] : kKeypadKeys) {
            if (sym == keysym.sym) return key;
        }
    }
    return std::nullopt;
}

std::optional<std::uint8_t> ControlCodeFor(const SDL_Keysym& keysym) {
    // Shift and the lock keys are not tested, so Ctrl+Shift+S gives the same code as Ctrl+S.
    if ((keysym.mod & KMOD_CTRL) == 0 || (keysym.mod & (KMOD_ALT | KMOD_GUI | KMOD_MODE)) != 0) {
        return std::nullopt;
    }
    // SDL numbers letter keys by their lowercase ASCII codes, 97 to 122, so the range test also
    // guarantees that the cast to char loses nothing.
    if (keysym.sym < SDLK_a || keysym.sym > SDLK_z) return std::nullopt;
    return ControlCode(static_cast<char>(keysym.sym));
}

}  // namespace kelp

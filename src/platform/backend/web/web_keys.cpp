// SPDX-License-Identifier: MIT
#include "platform/backend/web/web_keys.hpp"

#include <array>
#include <utility>

#include "platform/input/key_codes.hpp"

namespace kelp {

namespace {

// The browser's names of the keys that type no character. The keypad's
// keys are named as the cursor keys printed on them while Num Lock is off,
// and type digits while it is on.
constexpr std::array<std::pair<std::string_view, NamedKey>, 24> kKeys{{
    {"Backspace", NamedKey::Backspace},
    {"Tab", NamedKey::Tab},
    {"Enter", NamedKey::Enter},
    {"Escape", NamedKey::Escape},
    {"Insert", NamedKey::Insert},
    {"Delete", NamedKey::Delete},
    {"Home", NamedKey::Home},
    {"End", NamedKey::End},
    {"PageUp", NamedKey::PageUp},
    {"PageDown", NamedKey::PageDown},
    {"ArrowUp", NamedKey::Up},
    {"ArrowDown", NamedKey::Down},
    {"ArrowLeft", NamedKey::Left},
    {"ArrowRight", NamedKey::Right},
    {"F1", NamedKey::F1},
    {"F2", NamedKey::F2},
    {"F3", NamedKey::F3},
    {"F4", NamedKey::F4},
    {"F5", NamedKey::F5},
    {"F6", NamedKey::F6},
    {"F7", NamedKey::F7},
    {"F8", NamedKey::F8},
    {"F9", NamedKey::F9},
    {"F10", NamedKey::F10},
}};

// Whether key is one character (a key that types it), in UTF-8.
bool OneCharacter(std::string_view key) {
    if (key.empty()) return false;
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return key.size() == length;
}

}  // namespace

std::vector<InputEvent> KeyEventsFor(std::string_view key, KeyModifiers held, bool repeat) {
    for (const auto& [name, named] : kKeys) {
        if (name != key) continue;
        const DosKey dos = DosKeyFor(named);
        return {InputEvent::key(dos.code, dos.scan)};
    }
    if (!OneCharacter(key)) return {};
    // AltGr can arrive as Ctrl and Alt, and types characters.
    const bool altGraph = held.altGraph || (held.ctrl && held.alt);
    if (held.ctrl && !held.alt && !held.meta && !altGraph) {
        // Not repeated while held: a shortcut held a little long must not
        // also confirm what it armed.
        const std::uint8_t code = key.size() == 1 ? ControlCode(key[0]) : 0;
        if (code == 0 || repeat) return {};
        return {InputEvent::key(code)};
    }
    if (held.meta || (held.ctrl && !altGraph)) return {};
    std::vector<InputEvent> typed;
    for (const std::uint8_t code : TypedCodes(key))
        typed.push_back(InputEvent::key(code));
    return typed;
}

}  // namespace kelp

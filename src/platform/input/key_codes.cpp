// SPDX-License-Identifier: MIT
#include "platform/input/key_codes.hpp"

#include <array>
#include <string>
#include <utility>

#include "platform/system/code_page_437.hpp"

namespace kelp {

namespace {

// Character keys give their code; extended keys give 0 and the scan code.
constexpr std::array<std::pair<NamedKey, DosKey>, 24> kDosKeys{{
    {NamedKey::Backspace, {8, 0}}, {NamedKey::Tab, {9, 0}},     {NamedKey::Enter, {13, 0}},
    {NamedKey::Escape, {27, 0}},   {NamedKey::Insert, {0, 82}}, {NamedKey::Delete, {0, 83}},
    {NamedKey::Home, {0, 71}},     {NamedKey::End, {0, 79}},    {NamedKey::PageUp, {0, 73}},
    {NamedKey::PageDown, {0, 81}}, {NamedKey::Up, {0, 72}},     {NamedKey::Down, {0, 80}},
    {NamedKey::Left, {0, 75}},     {NamedKey::Right, {0, 77}},  {NamedKey::F1, {0, 59}},
    {NamedKey::F2, {0, 60}},       {NamedKey::F3, {0, 61}},     {NamedKey::F4, {0, 62}},
    {NamedKey::F5, {0, 63}},       {NamedKey::F6, {0, 64}},     {NamedKey::F7, {0, 65}},
    {NamedKey::F8, {0, 66}},       {NamedKey::F9, {0, 67}},     {NamedKey::F10, {0, 68}},
}};

}  // namespace

// An extended key comes back with code 0, such as {0, 83} for Delete. A value not in the table
// gives {0, 0}, which also counts as extended, so callers must look at the scan code to tell it
// apart.
DosKey DosKeyFor(NamedKey key) {
    for (const auto& [named, dos] : kDosKeys) {
        if (named == key) return dos;
    }
    return {};
}

std::vector<std::uint8_t> TypedCodes(std::string_view utf8) {
    const std::string codes = CodePage437Text(utf8, std::nullopt);
    // The iterator pair copies the string byte by byte. Where char is signed, 130 is held as -126,
    // and the conversion to std::uint8_t brings it back to 130.
    return {codes.begin(), codes.end()};
}

}  // namespace kelp

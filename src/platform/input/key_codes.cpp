// SPDX-License-Identifier: MIT
#include "platform/input/key_codes.hpp"

#include "platform/input/code_page_437.hpp"

#include <array>
#include <utility>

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

DosKey DosKeyFor(NamedKey key) {
    for (const auto& [named, dos] : kDosKeys) {
        if (named == key) return dos;
    }
    return {};
}

std::vector<std::uint8_t> TypedCodes(std::string_view utf8) {
    std::vector<std::uint8_t> codes;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF8 ? 0
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 0;
        bool wellFormed = length != 0 && i + length <= utf8.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            wellFormed = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        }
        if (!wellFormed) {
            ++i;  // skip the bad byte; what follows is read afresh
            continue;
        }
        constexpr std::array<unsigned char, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t c = lead & kLeadBits[length];
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        // The shortest form only: a longer one is not a character.
        constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
        if (c >= kSmallest[length]) {
            if (const auto code = CodePage437(c)) codes.push_back(*code);
        }
        i += length;
    }
    return codes;
}

}  // namespace kelp

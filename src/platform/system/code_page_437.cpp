// SPDX-License-Identifier: MIT
#include "platform/system/code_page_437.hpp"

namespace kelp {

namespace {

// The character that starts at the front of utf8, or none when its first
// byte starts no well-formed character (then that byte alone is passed
// over and what follows is read afresh).
struct Utf8Step {
    std::optional<char32_t> character;
    std::size_t length = 1;
};

Utf8Step FirstCharacter(std::string_view utf8) {
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF8   ? 0
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    if (length == 0 || length > utf8.size()) return {};
    constexpr std::array<unsigned char, 5> kLeadBits{0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = lead & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        const auto tail = static_cast<unsigned char>(utf8[k]);
        if ((tail & 0xC0) != 0x80) return {};
        c = (c << 6) | (tail & 0x3F);
    }
    // The shortest form of a Unicode scalar value only.
    constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
    return {c, length};
}

}  // namespace

std::optional<std::uint8_t> CodePage437(char32_t c) {
    if (c >= 32 && c <= 126) return static_cast<std::uint8_t>(c);
    if (c == 0x2302) return std::uint8_t{127};
    for (std::size_t i = 0; i < kCodePage437High.size(); ++i) {
        if (kCodePage437High[i] == c) return static_cast<std::uint8_t>(128 + i);
    }
    return std::nullopt;
}

std::string CodePage437Text(std::string_view utf8, std::optional<char> missing) {
    std::string codes;
    codes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Step step = FirstCharacter(utf8);
        const std::optional<std::uint8_t> code =
            step.character ? CodePage437(*step.character) : std::nullopt;
        if (code) {
            codes += static_cast<char>(*code);
        } else if (missing) {
            codes += *missing;
        }
        utf8.remove_prefix(step.length);
    }
    return codes;
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "platform/system/code_page_437.hpp"

#include "platform/system/strings.hpp"

namespace kelp {

std::optional<std::uint8_t> CodePage437(char32_t c) {
    if (c >= 32 && c <= 126) return static_cast<std::uint8_t>(c);
    // The house sign stands at 127, outside the high table, which starts at 128.
    if (c == 0x2302) return std::uint8_t{127};
    for (std::size_t i = 0; i < kCodePage437High.size(); ++i) {
        if (kCodePage437High[i] == c) return static_cast<std::uint8_t>(128 + i);
    }
    // Control characters end up here too, so CodePage437Text replaces or drops a newline.
    return std::nullopt;
}

std::string CodePage437Text(std::string_view utf8, std::optional<char> missing) {
    std::string codes;
    codes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Utf8Step step = FirstUtf8Character(utf8);
        const std::optional<std::uint8_t> code =
            step.character ? CodePage437(*step.character) : std::nullopt;
        // A step without a character is treated like one the code page lacks: it becomes missing,
        // or vanishes when missing is not given.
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

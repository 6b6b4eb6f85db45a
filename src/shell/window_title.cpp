// SPDX-License-Identifier: MIT
#include "shell/window_title.hpp"

#include <algorithm>
#include <string_view>

#include "editor/document.hpp"

namespace kelp {

namespace {

// "KELP", an en dash (U+2013, in UTF-8) and a blank.
constexpr std::string_view kTitleStart = "KELP \xE2\x80\x93 ";

// The first count characters of valid UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (starts && seen++ == count) break;
    }
    return text.substr(0, i);
}

// The text with every byte that is not part of a whole UTF-8 character (a
// name in another encoding, or one cut inside a character) as '?': the
// window system refuses a title that is not UTF-8.
std::string ValidUtf8(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80                   ? 1
                                   : lead >= 0xC2 && lead < 0xE0 ? 2
                                   : lead >= 0xE0 && lead < 0xF0 ? 3
                                   : lead >= 0xF0 && lead < 0xF5 ? 4
                                                                 : 0;
        bool whole = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            out += '?';
            ++i;
            continue;
        }
        out += text.substr(i, length);
        i += length;
    }
    return out;
}

}  // namespace

std::string WindowTitle(const Document& document) {
    // As the FileName button shows it: without folders, the name before the
    // extension cut to 8 characters; then the extension.
    const std::string name = ValidUtf8(document.iconFile.name());
    std::string_view file(name);
    if (const std::size_t cut = file.find_last_of("\\/:"); cut != std::string_view::npos) {
        file.remove_prefix(cut + 1);
    }
    const std::size_t point = std::min(file.rfind('.'), file.size());
    std::string title(kTitleStart);
    title += FirstCharacters(file.substr(0, point), 8);
    title += file.substr(point);
    title += " #" + std::to_string(document.iconNumber);
    if (!document.saved) title += " *";
    return title;
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "shell/window_title.hpp"

#include <algorithm>
#include <string_view>

#include "editor/document.hpp"
#include "platform/system/strings.hpp"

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

}  // namespace

std::string WindowTitle(const Document& document) {
    // As the FileName button shows it: without folders, the name before the
    // extension cut to 8 characters; then the extension.
    const std::string name = ValidUtf8(document.iconFile.name(), "?");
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

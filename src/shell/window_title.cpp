// SPDX-License-Identifier: MIT
#include "shell/window_title.hpp"

#include <string_view>

#include "editor/document.hpp"
#include "icn/icn_file.hpp"

namespace kelp {

namespace {

// "KELP", an en dash (U+2013, in UTF-8) and a blank.
constexpr std::string_view kTitleStart = "KELP \xE2\x80\x93 ";

// The extension of the file's own name (the path's last part), from its
// last point; empty without one.
std::string_view Extension(std::string_view path) {
    const std::size_t cut = path.find_last_of("\\/:");
    const std::string_view name = cut == std::string_view::npos ? path : path.substr(cut + 1);
    const std::size_t point = name.rfind('.');
    return point == std::string_view::npos ? std::string_view{} : name.substr(point);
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
    std::string title(kTitleStart);
    title +=
        ValidUtf8(NameOnly(document.iconFileName) + std::string(Extension(document.iconFileName)));
    title += " #" + std::to_string(document.iconNumber);
    if (!document.saved) title += " *";
    return title;
}

}  // namespace kelp

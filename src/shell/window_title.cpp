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

}  // namespace

std::string WindowTitle(const Document& document) {
    std::string title(kTitleStart);
    title += NameOnly(document.iconFileName);
    title += Extension(document.iconFileName);
    title += " #" + std::to_string(document.iconNumber);
    if (!document.saved) title += " *";
    return title;
}

}  // namespace kelp

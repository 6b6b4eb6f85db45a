// SPDX-License-Identifier: MIT
#include "palette/palette_drop.hpp"

#include <algorithm>
#include <string_view>

#include "icn/icn_file.hpp"

namespace kelp {

namespace {

bool NamesPaletteFile(std::string_view path) {
    constexpr std::string_view kExtension = ".rgb";
    if (path.size() < kExtension.size()) return false;
    const std::string_view end = path.substr(path.size() - kExtension.size());
    // ASCII letter case, as file names are matched.
    return std::equal(end.begin(), end.end(), kExtension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

}  // namespace

std::optional<std::string> TakeDroppedPalette(Context& ctx) {
    Backend& backend = ctx.platform.backend;
    std::optional<std::string> path = backend.takeDroppedFile();
    backend.clearDroppedFiles();
    if (!path || !NamesPaletteFile(*path) || !FileExists(*path)) return std::nullopt;
    return path;
}

}  // namespace kelp

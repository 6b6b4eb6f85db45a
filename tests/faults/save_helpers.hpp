#pragma once

// What the fault tests save: an icon as the Save command writes it, and
// text as bytes.

#include <cstdint>
#include <string>
#include <string_view>

#include "iconlib/icn_file.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"

namespace kelp::test {

inline Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Saves icon as icon n of name, as the Save command does, with the count
// the file has now; what failed, or empty.
inline std::string SaveIcon(const std::string& name, std::int16_t n, const Bytes& icon) {
    IconEntry entry;
    entry.width = static_cast<std::int16_t>(image::Width(icon));
    entry.height = static_cast<std::int16_t>(image::Height(icon));
    entry.image = icon;
    const std::int16_t next = FileExists(name) ? NextIconNumber(name, kTPImage) : n;
    return WriteIcon(name, kTPImage, n, next, entry).message;
}

}  // namespace kelp::test

// SPDX-License-Identifier: MIT
#pragma once

// What the fault tests save: an icon as the Save command writes it, and
// text as bytes.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "icn/icn_file.hpp"
#include "icn/write.hpp"
#include "iconlib/icn_by_name.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/system/safe_write.hpp"

namespace kelp::test {

inline Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Saves icon as icon n of name, as the Save command does, with the count
// the file has now; what failed, or empty. write, when given, is the
// write(2) of the save.
inline std::string SaveIcon(const std::string& name, std::int16_t n, const Bytes& icon,
                            const WriteCall& write = {}) {
    IconEntry entry;
    entry.width = static_cast<std::int16_t>(image::Width(icon));
    entry.height = static_cast<std::int16_t>(image::Height(icon));
    entry.image = icon;
    const std::int16_t next = FileExists(name) ? NextIconNumber(name, kTPImage) : n;
    return WriteIcon(name, kTPImage, n, next, entry, write).message;
}

// A write(2) that puts out at most a kilobyte at a time: a kill between two of
// its calls stops a save part-way through its bytes, as one that comes
// during a long write(2) can.
inline long WriteAKilobyteAtATime(int fd, std::span<const std::uint8_t> bytes) {
    return static_cast<long>(::write(fd, bytes.data(), std::min<std::size_t>(bytes.size(), 1024)));
}

}  // namespace kelp::test

// SPDX-License-Identifier: MIT
#pragma once

// Edits of a whole icon file held in memory: icons taken out, one moved to
// another place, new ones put after the last. Each gives the new file's
// bytes, or why the edit cannot be made; the bytes given are left alone.
// The messages start with the name given, which names the file.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/system/result.hpp"

namespace kelp::icn {

// The file without the icons numbered (from 1, each once, in any order);
// the icons after them move up. A last icon cut short by the end of the
// file may go as well.
Result<std::vector<std::uint8_t>> WithoutIcons(std::span<const std::uint8_t> file,
                                               std::span<const int> numbers, std::string_view name);

// The file with icon `from` taken out and put back so that it becomes icon
// `to`; the icons between move by one. A last icon cut short must stay
// last.
Result<std::vector<std::uint8_t>> WithIconMoved(std::span<const std::uint8_t> file, int from,
                                                int to, std::string_view name);

// The file with the images (whole ImageBuffers) after its last icon, in
// order; each must start where an icon can still be written (at or below
// byte 65,535), and the last icon of the file must be whole.
Result<std::vector<std::uint8_t>> WithIconsAppended(
    std::span<const std::uint8_t> file, std::span<const std::span<const std::uint8_t>> images,
    std::string_view name);

}  // namespace kelp::icn

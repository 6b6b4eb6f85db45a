// SPDX-License-Identifier: MIT
#pragma once

// The icon-file answers of icn/icn_file.hpp for a file named, each from a
// snapshot of its own: for an icon file that must exist, whose failure to
// open or read the design makes fatal (FatalError with the codec's message,
// "Open of NAME failed: why" or "Read of NAME failed: why").

#include <cstdint>
#include <optional>
#include <string_view>

#include "icn/walk.hpp"

namespace kelp {

std::optional<icn::IconSize> IconDimensions(std::string_view name, std::uint8_t type,
                                            std::int16_t n);
icn::HeaderWords MaxIconDimensions(std::string_view name, std::uint8_t type);
std::uint16_t IconByteOffset(std::string_view name, std::uint8_t type, std::int16_t n);
bool IconWithinReach(std::string_view name, std::uint8_t type, std::int16_t n);
std::int16_t NextIconNumber(std::string_view name, std::uint8_t type);
bool IsIconFile(std::string_view name, std::uint8_t type);

}  // namespace kelp

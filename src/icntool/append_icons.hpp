// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "icntool/add_icon.hpp"

namespace kelp::icntool {

// Adds the ImageBuffers to the icon file: one as AddIcon does; several are
// appended together, all or none, through the same careful save, and a
// replace is refused for them. Prints each icon's number on a line of its
// own; the exit code.
int AddIcons(const std::string& iconFile, std::span<const std::vector<std::uint8_t>> images,
             const Placement& placement, Streams& io);

}  // namespace kelp::icntool

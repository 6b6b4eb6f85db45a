// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "iconlib/context.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"
#include "ui/wait_for_zone.hpp"

namespace kelp {

// The palette screen's wait: as WaitForZone, but it also ends, with zone 0,
// as soon as a file is dropped on the window. Files dropped before it began
// (while one of the screen's questions or its file list was up) are let go.
template <typename Zone = int>
Zone WaitForZoneOrDrop(Context& ctx, std::span<const std::int16_t> zones) {
    Backend& backend = ctx.platform.backend;
    backend.clearDroppedFiles();
    return WaitForZoneOr<Zone>(ctx.mouse, zones, [&backend] {
        return backend.fileDropped() ? std::optional<int>(0) : std::nullopt;
    });
}

// The oldest file dropped on the window, when it is a palette file that is
// there (its name ends in ".RGB", in any letter case); the other files
// dropped are let go.
std::optional<std::string> TakeDroppedPalette(Context& ctx);

}  // namespace kelp

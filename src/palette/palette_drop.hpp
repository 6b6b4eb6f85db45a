// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "iconlib/context.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"

namespace kelp {

// The palette screen's wait: as WaitForZone, but it also ends, with zone 0,
// as soon as a file is dropped on the window. Files dropped before it began
// (while one of the screen's questions or its file list was up) are let go.
template <typename Zone = int>
Zone WaitForZoneOrDrop(Context& ctx, std::span<const std::int16_t> zones) {
    Backend& backend = ctx.platform.backend;
    backend.clearDroppedFiles();
    do {
        ctx.mouse.PollZones(zones);
        if (ctx.mouse.ZoneIndex() == 0 && backend.fileDropped()) return static_cast<Zone>(0);
    } while (ctx.mouse.ZoneIndex() == 0);
    return static_cast<Zone>(ctx.mouse.ZoneIndex());
}

// The oldest file dropped on the window, when it is a palette file that is
// there (its name ends in ".RGB", in any letter case); the other files
// dropped are let go.
std::optional<std::string> TakeDroppedPalette(Context& ctx);

}  // namespace kelp

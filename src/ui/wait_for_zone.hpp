// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "platform/input/mouse_device.hpp"

namespace kelp {

// Polls the zone list until a zone reports, and returns its number (counted
// from 1) as the screen's zone type: the wait of every modal screen whose
// zones are all answered by a click.
template <typename Zone = int>
Zone WaitForZone(MouseDevice& mouse, std::span<const std::int16_t> zones) {
    do {
        mouse.PollZones(zones);
    } while (mouse.ZoneIndex() == 0);
    return static_cast<Zone>(mouse.ZoneIndex());
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/input/keyboard.hpp"
#include "platform/input/mouse_device.hpp"

namespace kelp {

// Polls the zone list until a zone reports, or until stop() (asked after
// each poll in which no zone reported) gives an answer of its own, and
// returns that zone number (counted from 1) as the screen's zone type.
template <typename Zone, typename Stop>
Zone WaitForZoneOr(MouseDevice& mouse, std::span<const std::int16_t> zones, Stop stop) {
    for (;;) {
        mouse.PollZones(zones);
        if (mouse.ZoneIndex() != 0) return static_cast<Zone>(mouse.ZoneIndex());
        if (const std::optional<int> answer = stop()) return static_cast<Zone>(*answer);
    }
}

// The wait of every modal screen whose zones are all answered by a click.
template <typename Zone = int>
Zone WaitForZone(MouseDevice& mouse, std::span<const std::int16_t> zones) {
    return WaitForZoneOr<Zone>(mouse, zones, [] { return std::optional<int>(); });
}

// A key that answers a modal wait as a click on one of its zones does
// (Escape for a screen's Exit or Quit): a character code and the zone's
// number.
struct KeyAnswer {
    std::uint8_t code;
    int zone;
};

// WaitForZone, where the key answers too. Other keys typed meanwhile are
// dropped, as the main loop drops them after the command.
template <typename Zone = int>
Zone WaitForZone(MouseDevice& mouse, Keyboard& keyboard, std::span<const std::int16_t> zones,
                 KeyAnswer key) {
    return WaitForZoneOr<Zone>(mouse, zones, [&keyboard, key] {
        return keyboard.TakeWaiting(key.code) ? std::optional<int>(key.zone) : std::nullopt;
    });
}

}  // namespace kelp

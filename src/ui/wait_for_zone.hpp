// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "platform/input/keyboard.hpp"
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
    do {
        mouse.PollZones(zones);
        if (mouse.ZoneIndex() == 0 && keyboard.TakeWaiting(key.code)) {
            return static_cast<Zone>(key.zone);
        }
    } while (mouse.ZoneIndex() == 0);
    return static_cast<Zone>(mouse.ZoneIndex());
}

}  // namespace kelp

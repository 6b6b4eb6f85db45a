// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "platform/input/zones.hpp"

namespace kelp {

// A rectangle of a screen's layout table, bounds inclusive, as Buttons and
// zones take them.
struct ScreenRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

// A Button of a layout table: its rectangle and its label.
struct LabelledRect {
    ScreenRect rect;
    std::string_view label;
};

// r moved right by dx and down by dy.
constexpr ScreenRect Moved(ScreenRect r, int dx, int dy) {
    return {r.x1 + dx, r.y1 + dy, r.x2 + dx, r.y2 + dy};
}

// The click zone that covers r.
constexpr HotZone ClickZone(ScreenRect r) {
    return ClickZone(r.x1, r.y1, r.x2, r.y2);
}

// The zone of a control that follows the pointer while a button is held
// (the sliders, the grid): the hand pointer, the left or right button read
// as it is at each poll.
constexpr HotZone DragZone(ScreenRect r) {
    HotZone zone = ClickZone(r);
    zone.pollMode = static_cast<std::int16_t>(ZonePoll::Held);
    return zone;
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

// The Video-Mode menu's layout: three lines inside its frame (the main
// screen's video-mode menu Button), the current mode, then the two modes
// to choose.

#include "ui/screen_rect.hpp"

namespace kelp {

// Line k (from 0), 5 pixels inside the frame's sides, 20 pixels below the
// one before.
constexpr ScreenRect VideoModeLineRect(ScreenRect frame, int k) {
    const int top = frame.y1 + 5 + 20 * k;
    return {frame.x1 + 5, top, frame.x2 - 5, top + 14};
}

}  // namespace kelp

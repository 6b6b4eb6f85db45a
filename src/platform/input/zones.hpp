// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kelp {

// A screen rectangle scanned by PollZones (bounds inclusive): the pointer
// shape over it (1 mouse, 2 hand), how the buttons are read there (poll mode
// 0 current state, 1 presses, 2 releases, 8 current state and always
// reported) and which buttons count (1 left, 2 middle, 4 right, summed).
struct HotZone {
    std::int16_t x1, y1, x2, y2, shape, pollMode, buttonMask;
};

// The pointer pictures, poll modes and button masks zones use.
enum class ZonePointer : std::int16_t { Mouse = 1, Hand = 2 };
enum class ZonePoll : std::int16_t { Held = 0, Presses = 1, Releases = 2, Always = 8 };
inline constexpr std::int16_t kLeftOrRightButton = 5;

// The zone of a control answered by a click: the hand pointer over it, a
// left or right press reported.
constexpr HotZone ClickZone(int x1, int y1, int x2, int y2) {
    return {static_cast<std::int16_t>(x1),
            static_cast<std::int16_t>(y1),
            static_cast<std::int16_t>(x2),
            static_cast<std::int16_t>(y2),
            static_cast<std::int16_t>(ZonePointer::Hand),
            static_cast<std::int16_t>(ZonePoll::Presses),
            kLeftOrRightButton};
}

// A snapping rectangle: points inside jump to x1 + offsetX + k * stepX
// (and likewise down).
struct SnapZone {
    std::int16_t x1, y1, x2, y2, offsetX, offsetY, stepX, stepY;
};

// Zone lists and snap tables are sequences of 16-bit words, as the mouse
// device reads them: the record length depends on how a list is scanned.
using WordList = std::vector<std::int16_t>;

// The zones' words followed by the end marker of seven words -1.
WordList MakeZoneList(std::span<const HotZone> zones);
// The zones' words followed by the end marker, one word -1.
WordList MakeSnapTable(std::span<const SnapZone> zones);

}  // namespace kelp

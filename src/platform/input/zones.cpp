// SPDX-License-Identifier: MIT
#include "platform/input/zones.hpp"

namespace kelp {

WordList MakeZoneList(std::span<const HotZone> zones) {
    WordList words;
    for (const HotZone& z : zones) {
        // The order of these seven words is the record layout, so one zone gives 14 words with the
        // marker.
        words.insert(words.end(), {z.x1, z.y1, z.x2, z.y2, z.shape, z.pollMode, z.buttonMask});
    }
    words.insert(words.end(), 7, std::int16_t{-1});
    return words;
}

WordList MakeSnapTable(std::span<const SnapZone> zones) {
    WordList words;
    for (const SnapZone& z : zones) {
        words.insert(words.end(), {z.x1, z.y1, z.x2, z.y2, z.offsetX, z.offsetY, z.stepX, z.stepY});
    }
    // One word ends this list, so one zone of eight words gives nine.
    words.push_back(-1);
    return words;
}

}  // namespace kelp

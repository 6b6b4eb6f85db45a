// SPDX-License-Identifier: MIT
#include "soak/random_input.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace kelp::test {

namespace {

constexpr int kZoneWords = 7;  // x1, y1, x2, y2, shape, poll mode, button mask

// Keys: the characters of names (no point, slash or backslash, so that no
// typed name leaves the session's folder, and no k, so that no typed name
// is Kelp.ICN), the editing keys and Enter and Escape, which answer most
// screens.
constexpr std::string_view kNameCharacters = "abcAB019 -";
struct Key {
    std::uint8_t code;
    bool extended;
};
constexpr std::array<Key, 14> kEditingKeys{{
    {13, false},  // Enter
    {13, false},
    {13, false},
    {27, false},  // Escape
    {27, false},
    {8, false},  // Backspace
    {83, true},  // Delete
    {75, true},  // Left
    {77, true},  // Right
    {72, true},  // Up
    {80, true},  // Down
    {71, true},  // Home
    {79, true},  // End
    {9, false},  // Tab
}};

MouseButton AnyButton(RandomNumbers& random) {
    const int pick = random.Below(10);
    return pick < 7 ? MouseButton::Left : pick < 9 ? MouseButton::Right : MouseButton::Middle;
}

}  // namespace

void RandomInput::Point(int maxY, int& x, int& y) {
    x = random_.Between(0, 639);
    y = random_.Between(0, maxY);
}

int RandomInput::AppendAction(Script& script, const WordList& zones, int maxY) {
    const std::size_t before = script.size();
    const int pick = random_.Below(1000);
    int x = 0, y = 0;
    if (pick < 300) {
        // A click on one of the command zones, mostly with the left button.
        const int count = static_cast<int>(zones.size()) / kZoneWords;
        const int k = random_.Below(count > 0 ? count : 1);
        const std::size_t at = static_cast<std::size_t>(k * kZoneWords);
        if (at + 3 < zones.size() && zones[at] >= 0) {
            x = random_.Between(zones[at], std::max<int>(zones[at], zones[at + 2]));
            y = random_.Between(zones[at + 1], std::max<int>(zones[at + 1], zones[at + 3]));
        } else {
            Point(maxY, x, y);
        }
        script.click(x, y, random_.Percent(85) ? MouseButton::Left : AnyButton(random_));
    } else if (pick < 440) {
        Point(maxY, x, y);
        script.click(x, y, AnyButton(random_));
    } else if (pick < 500) {
        // Two clicks at one place, as a Button armed by the first (red,
        // sunken) waits for: most screens are left that way.
        Point(maxY, x, y);
        script.click(x, y).click(x, y);
    } else if (pick < 620) {
        // A drag: pressed, moved a few times, released.
        const MouseButton button = AnyButton(random_);
        Point(maxY, x, y);
        script.move(x, y).press(button);
        for (int i = random_.Between(1, 8); i > 0; --i) {
            x = std::clamp(x + random_.Between(-60, 60), 0, 639);
            y = std::clamp(y + random_.Between(-40, 40), 0, maxY);
            script.move(x, y);
        }
        script.release(button);
    } else if (pick < 700) {
        for (int i = random_.Between(1, 5); i > 0; --i) {
            Point(maxY, x, y);
            script.move(x, y);
        }
    } else if (pick < 900) {
        if (random_.Percent(40)) {
            script.key(static_cast<std::uint8_t>(
                kNameCharacters[static_cast<std::size_t>(random_.Below(kNameCharacters.size()))]));
        } else {
            const Key key =
                kEditingKeys[static_cast<std::size_t>(random_.Below(kEditingKeys.size()))];
            if (key.extended) {
                script.extendedKey(key.code);
            } else {
                script.key(key.code);
            }
        }
    } else if (pick < 970) {
        std::string name;
        for (int i = random_.Between(1, 3); i > 0; --i) {
            name += kNameCharacters[static_cast<std::size_t>(random_.Below(6))];  // letters, digits
        }
        script.text(name).key(13);
    } else if (pick < 999) {
        script.idle(random_.Between(1, 3));
    } else {
        script.close();
    }
    return static_cast<int>(script.size() - before);
}

}  // namespace kelp::test

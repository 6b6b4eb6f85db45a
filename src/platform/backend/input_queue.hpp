// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>

namespace kelp {

class MouseDriver;
class Keyboard;

// One input event, already in the program's terms: a position in frame
// pixels, a driver button number (0 left, 1 right, 2 middle), DOS key codes.
struct InputEvent {
    enum class Kind { Motion, Button, Key };
    Kind kind = Kind::Motion;
    int x = 0;
    int y = 0;
    int button = 0;
    bool down = false;
    std::uint8_t code = 0;
    std::uint8_t scan = 0;  // Key with code 0: the scan code that follows

    static InputEvent motion(int x, int y) { return {.kind = Kind::Motion, .x = x, .y = y}; }
    static InputEvent buttonChange(int x, int y, int button, bool down) {
        return {.kind = Kind::Button, .x = x, .y = y, .button = button, .down = down};
    }
    static InputEvent key(std::uint8_t code, std::uint8_t scan = 0) {
        return {.kind = Kind::Key, .code = code, .scan = scan};
    }
};

// Events waiting for the program's next poll. A poll applies them from the
// front: motion (only the last position matters) and keys, up to the first
// button transition. A transition is a poll of its own, made with the
// pointer already where it happened (a poll before it takes the pointer
// there); later events wait. So every press and every release is seen by at
// least one poll, also when a fast click puts both into the queue at once,
// and a press is seen over the zone where it was made.
class InputQueue {
public:
    void push(const InputEvent& event) { events_.push_back(event); }
    bool empty() const { return events_.empty(); }

    // What one poll took: nothing, pointer motion only, or also a button
    // transition or a key (input the program answers on the screen).
    enum class Took { Nothing, Motion, ButtonOrKey };

    // Applies one poll's worth of events.
    Took applyNext(MouseDriver& mouse, Keyboard& keyboard);

private:
    std::deque<InputEvent> events_;
};

}  // namespace kelp

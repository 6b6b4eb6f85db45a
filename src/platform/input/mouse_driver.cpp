// SPDX-License-Identifier: MIT
#include "platform/input/mouse_driver.hpp"

#include <algorithm>
#include <utility>

#include "platform/backend/input_pump.hpp"

namespace kelp {

void MouseDriver::setRange(int maxX, int maxY) {
    maxX_ = maxX;
    maxY_ = maxY;
    // Feeding the old position again pulls it inside the new range: x 600 becomes 319 once maxX is
    // 319.
    feedMotion(x_, y_);
}

// Neither limit may be negative, since std::clamp needs its lower bound, 0, not above the upper.
void MouseDriver::feedMotion(int x, int y) {
    x_ = std::clamp(x, 0, maxX_);
    y_ = std::clamp(y, 0, maxY_);
}

void MouseDriver::feedButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    const int bit = 1 << button;
    const bool wasDown = (buttons_ & bit) != 0;
    // A report that repeats the known state is dropped, so a held button counts as one press
    // however often it is fed.
    if (down == wasDown) return;
    if (down) {
        buttons_ |= bit;
        ++presses_[button];
    } else {
        buttons_ &= ~bit;
        ++releases_[button];
    }
}

bool MouseDriver::reset() {
    presses_ = {};
    releases_ = {};
    return present_;
}

void MouseDriver::setRate(int /*code*/) {}

MouseDriver::Status MouseDriver::status() {
    pump_.pump();
    return {buttons_, x_, y_};
}

void MouseDriver::setPosition(int x, int y) {
    feedMotion(x, y);
}

int MouseDriver::pressCount(int button) {
    if (button < 0 || button > 2) return 0;
    // Reading clears this button's count alone; the other two keep theirs.
    return std::exchange(presses_[button], 0);
}

MouseDriver::Release MouseDriver::releaseCount(int button) {
    if (button < 0 || button > 2) return {0, buttons_};
    return {std::exchange(releases_[button], 0), buttons_};
}

}  // namespace kelp

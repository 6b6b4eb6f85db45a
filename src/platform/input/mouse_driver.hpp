// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace kelp {

class InputPump;

// The DOS mouse driver (interrupt 33h): position, buttons held, and per
// button the presses and releases counted since the last query of that
// button. Backends feed it; the MouseDevice reads it.
// Button numbers follow the driver: 0 left, 1 right, 2 middle.
class MouseDriver {
public:
    struct Status {
        int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
        int x = 0;
        int y = 0;
    };
    struct Release {
        int count = 0;
        int buttons = 0;  // current button bits
    };

    explicit MouseDriver(InputPump& pump) : pump_(pump) {}

    // Fed by the backends.
    void setPresent(bool present) { present_ = present; }
    void setRange(int maxX, int maxY);
    void feedMotion(int x, int y);
    void feedButton(int button, bool down);

    // Function 0: reset; true when a driver and a mouse are present.
    bool reset();
    // Function 1Ch: report rate (accepted and ignored).
    void setRate(int code);
    // Function 3: one poll of the input source, then position and buttons.
    Status status();
    // Function 4: set the position.
    void setPosition(int x, int y);
    // Function 5: presses of a button since its last query; resets it.
    int pressCount(int button);
    // Function 6: releases of a button since its last query; resets it.
    Release releaseCount(int button);

    // Current state without polling (for backends and tests).
    int buttons() const { return buttons_; }
    int x() const { return x_; }
    int y() const { return y_; }
    // A press of some button is counted and not yet queried.
    bool pressesWaiting() const { return presses_[0] + presses_[1] + presses_[2] != 0; }

private:
    InputPump& pump_;
    bool present_ = true;
    int maxX_ = 639;
    int maxY_ = 349;
    int x_ = 0;
    int y_ = 0;
    int buttons_ = 0;
    std::array<int, 3> presses_{};
    std::array<int, 3> releases_{};
};

}  // namespace kelp

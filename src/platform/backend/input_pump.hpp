// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

// One poll of the input source: takes the waiting motion events (merged) and
// at most one button transition, so that every press and every release is
// seen by at least one poll. With nothing waiting it presents a stale frame,
// or else sleeps until the next event (with a short timeout).
class InputPump {
public:
    virtual ~InputPump() = default;
    virtual void pump() = 0;
};

}  // namespace kelp

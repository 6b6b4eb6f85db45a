// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "platform/backend/input_queue.hpp"

namespace kelp {

// The modifier keys held with a browser key press.
struct KeyModifiers {
    bool ctrl = false;
    bool alt = false;
    bool meta = false;  // the logo key
    bool altGraph = false;
};

// The key events a browser key press (its KeyboardEvent.key) gives the keyboard, as
// the window's keys and typed text give it: a named key its DOS code (0 and
// the scan code for an extended key), Ctrl and a letter its control code
// (not repeated while held), a typed character its code page 437 code.
// Empty for keys the program never sees, which the browser keeps.
std::vector<InputEvent> KeyEventsFor(std::string_view key, KeyModifiers held, bool repeat);

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include "ui/button.hpp"

namespace kelp {

// Shows a Button pressed in while the command it starts runs, and raises it
// again on every way out of the command.
class HeldDown {
public:
    explicit HeldDown(Button& button) : button_(button) { button_.ToggleDown(); }
    ~HeldDown() { button_.ToggleDown(); }
    HeldDown(const HeldDown&) = delete;
    HeldDown& operator=(const HeldDown&) = delete;

private:
    Button& button_;
};

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include "platform/input/mouse_device.hpp"

namespace kelp {

// Shows the pointer while it lives, inside a scope that keeps it hidden
// (a HiddenPointer): the wait for a click between two drawings. Hides it
// again on every way out of the scope.
class ShownPointer {
public:
    explicit ShownPointer(MouseDevice& mouse) : mouse_(mouse) { mouse_.ShowPointer(); }
    ~ShownPointer() { mouse_.HidePointer(); }
    ShownPointer(const ShownPointer&) = delete;
    ShownPointer& operator=(const ShownPointer&) = delete;

private:
    MouseDevice& mouse_;
};

}  // namespace kelp

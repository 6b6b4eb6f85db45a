// SPDX-License-Identifier: MIT
#pragma once

#include "platform/input/mouse_device.hpp"

namespace kelp {

// Hides the pointer while it lives, so that drawing under it leaves no trace
// of the pointer; shows it again on every way out of the scope.
class HiddenPointer {
public:
    explicit HiddenPointer(MouseDevice& mouse) : mouse_(mouse) { mouse_.HidePointer(); }
    ~HiddenPointer() { mouse_.ShowPointer(); }
    HiddenPointer(const HiddenPointer&) = delete;
    HiddenPointer& operator=(const HiddenPointer&) = delete;

private:
    MouseDevice& mouse_;
};

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "platform/graphics/display_setup.hpp"

#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"

namespace kelp {

// Tells a first opening from a mode change solely by whether the remembered request is empty. An
// equal request skips the graphics device, yet the mouse is still initialised, after any mode
// change.
Display::Display(Platform& platform, MouseDevice& mouse)
    : device_(platform.graphics), mouse_(mouse) {}

void Display::DisplaySetup(std::string_view request) {
    if (request != lastRequest_) {
        if (lastRequest_.empty()) {
            device_.Init(request);
        } else {
            device_.ChangeMode(request);
        }
        lastRequest_ = request;
    }
    mouse_.Init();
}

void Display::DisplayShutdown() {
    mouse_.Done();
    device_.Done();
}

}  // namespace kelp

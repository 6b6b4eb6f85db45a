// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/graphics_device.hpp"

namespace kelp {

class MouseDevice;
class Platform;

// Keeps the graphics mode and the mouse device in step: the mouse driver is
// reset after every mode change so that its range matches the screen.
class Display {
public:
    // The remembered request starts empty, so the first DisplaySetup opens
    // graphics from scratch.
    Display(Platform& platform, MouseDevice& mouse);

    // A request other than the last opens graphics (first call) or changes
    // the mode; in every case the mouse device starts afresh.
    void DisplaySetup(std::string_view request);
    // Finishes the mouse device, then closes graphics.
    void DisplayShutdown();

    const GraphicsDevice& device() const { return device_; }
    const std::string& lastRequest() const { return lastRequest_; }

private:
    GraphicsDevice device_;
    MouseDevice& mouse_;
    std::string lastRequest_;
};

}  // namespace kelp

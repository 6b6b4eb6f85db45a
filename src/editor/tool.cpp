// SPDX-License-Identifier: MIT
#include "editor/tool.hpp"

#include "platform/input/mouse_device.hpp"

namespace kelp {

// Gives a tool its one Press at the current pointer position and returns at once unless the tool
// drags, in which case it polls here until the buttons are up.
void RunTool(Tool& tool, MouseDevice& mouse, std::uint16_t colour) {
    std::int16_t x = mouse.X();
    std::int16_t y = mouse.Y();
    tool.Press(x, y, colour);
    if (tool.drive() != ToolDrive::Drag) return;
    do {
        mouse.Poll(0);
        if (mouse.X() != x || mouse.Y() != y) {
            x = mouse.X();
            y = mouse.Y();
            tool.Move(x, y);
        }
    } while (mouse.Buttons() != 0);
    // The pass that finds the buttons up has already reported its movement, so Release gets the
    // same point as the last Press or Move.
    tool.Release(x, y);
    mouse.Flush();
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "editor/tools/pixel_tool.hpp"

#include "editor/icon_editor.hpp"
#include "platform/input/mouse_device.hpp"

namespace kelp {

void PixelTool::Press(std::int16_t x, std::int16_t y, std::uint16_t colour) {
    editor_.SetPixel(x, y, colour);
    // A press seen by this pass is used up: the next pass reads the buttons
    // as they are.
    mouse_.DiscardPresses();
}

}  // namespace kelp

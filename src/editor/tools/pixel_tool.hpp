// SPDX-License-Identifier: MIT
#pragma once

#include "editor/tool.hpp"

namespace kelp {

class IconEditor;

// The pixel tool: sets the icon pixel under the pointer and its cell, on
// every pass of the main loop while the button is held.
class PixelTool final : public Tool {
public:
    PixelTool(IconEditor& editor, MouseDevice& mouse) : editor_(editor), mouse_(mouse) {}

    ToolDrive drive() const override { return ToolDrive::EveryPass; }
    void Press(std::int16_t x, std::int16_t y, std::uint16_t colour) override;

private:
    IconEditor& editor_;
    MouseDevice& mouse_;
};

}  // namespace kelp

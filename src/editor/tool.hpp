// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kelp {

class MouseDevice;

// How a tool is run after a press in the grid.
enum class ToolDrive {
    EveryPass,  // Press on every pass of the main loop while a button is held
    Once,       // Press once; the main loop then waits for the release
    Drag,       // Press, Move while a button is held, Release: RunTool drags
};

// A drawing tool: one object per tool, its drag state in its own members.
// Points are the mouse device's positions, snapped to cell centres while
// Grid Lock is on.
class Tool {
public:
    virtual ~Tool() = default;

    virtual ToolDrive drive() const = 0;
    // A press in the grid at (x, y), drawing in colour.
    virtual void Press(std::int16_t x, std::int16_t y, std::uint16_t colour) = 0;
    // The pointer moved to (x, y) while a button is held.
    virtual void Move(std::int16_t, std::int16_t) {}
    // Every button is up; (x, y) is the last position seen.
    virtual void Release(std::int16_t, std::int16_t) {}
};

// Runs the tool for a press at the mouse device's position. A dragging tool
// follows the pointer (the buttons read as they are, poll mode 0) until
// every button is up, then pending presses and releases are dropped.
void RunTool(Tool& tool, MouseDevice& mouse, std::uint16_t colour);

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

namespace kelp {

// The drawing tools, numbered as the tool buttons (and commands) that
// select them.
enum class ToolKind : std::uint8_t {
    Pixel = 4,
    Line,
    Rectangle,
    FilledRectangle,
    Ellipse,
    FilledEllipse,
    FloodFill,
    CutPaste,
    Magnify,
};

// The three drawing colours, one per mouse-button combination.
enum class ColourSlot { Left, Both, Right };

// The drawing state several commands share: the current tool and the
// drawing colours of the left, both and right mouse buttons.
struct DrawingState {
    ToolKind tool = ToolKind::Pixel;
    std::uint16_t leftColour = 7;
    std::uint16_t bothColour = 8;
    std::uint16_t rightColour = 0;
    std::uint16_t strokeColour = 7;  // the colour of the current press in the grid

    std::uint16_t& colour(ColourSlot slot);
};

// The colour slot of the mouse buttons held (1 left, 2 middle, 4 right):
// left, right, and middle or left-and-right for the both colour; none for
// any other combination.
std::optional<ColourSlot> SlotOfButtons(std::uint8_t buttons);

// A press in the grid draws in the colour of the buttons held; another
// combination keeps the colour of the previous press.
void TakeStrokeColour(DrawingState& drawing, std::uint8_t buttons);

}  // namespace kelp

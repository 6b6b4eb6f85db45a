// SPDX-License-Identifier: MIT
#include "editor/drawing_state.hpp"

namespace kelp {

// The result is a reference into the struct, so assigning through it changes the colour itself.
std::uint16_t& DrawingState::colour(ColourSlot slot) {
    switch (slot) {
        case ColourSlot::Left:
            return leftColour;
        case ColourSlot::Right:
            return rightColour;
        case ColourSlot::Both:
            break;
    }
    return bothColour;
}

std::optional<ColourSlot> SlotOfButtons(std::uint8_t buttons) {
    switch (buttons) {
        case 1:
            return ColourSlot::Left;
        case 4:
            return ColourSlot::Right;
        case 2:
        case 5:
            return ColourSlot::Both;
        // 0, 3, 6 and 7 end here.
        default:
            return std::nullopt;
    }
}

void TakeStrokeColour(DrawingState& drawing, std::uint8_t buttons) {
    // The colour is copied, so a slot changed later does not alter strokeColour until the next
    // call.
    if (const auto slot = SlotOfButtons(buttons)) drawing.strokeColour = drawing.colour(*slot);
}

}  // namespace kelp

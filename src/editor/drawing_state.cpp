// SPDX-License-Identifier: MIT
#include "editor/drawing_state.hpp"

namespace kelp {

std::uint16_t& DrawingState::colour(ColourSlot slot) {
    switch (slot) {
        case ColourSlot::Left:
            return leftColor;
        case ColourSlot::Right:
            return rightColor;
        case ColourSlot::Both:
            break;
    }
    return bothColor;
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
        default:
            return std::nullopt;
    }
}

void TakeStrokeColor(DrawingState& drawing, std::uint8_t buttons) {
    if (const auto slot = SlotOfButtons(buttons)) drawing.strokeColor = drawing.colour(*slot);
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "editor/tools/flood_fill_tool.hpp"

#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"

namespace kelp {

void FloodFillTool::Press(std::int16_t x, std::int16_t y, std::uint16_t colour) {
    Graphics& g = ctx_.gfx;
    const auto [row, column] = editor_.CellAt(x, y);
    const int px = editor_.cellPixelX(column);
    const int py = editor_.cellPixelY(row);
    colour_ = colour;
    target_ = g.getpixel(px, py);
    if (colour_ == target_) return;
    const HiddenPointer hidden(ctx_.mouse);
    restartX_ = px;
    restartY_ = py;
    do {
        painted_ = 0;
        restart_ = false;
        FillStep(restartX_, restartY_);
    } while (restart_);
    editor_.Refresh(0, 0);
}

// Pixels outside the visible part of the icon are read but never painted.
bool FloodFillTool::Visible(int x, int y) const {
    return editor_.shownIconArea().contains(x, y);
}

void FloodFillTool::FillStep(int x, int y) {
    // Only a point that can be painted may become the next pass's start: the
    // box's black margin around the icon often has the target colour, and a
    // pass restarted there would paint nothing and end the fill early.
    if (!Visible(x, y)) return;
    if (painted_ >= kPassLimit) {
        // Every call still pending records its point; the last one starts
        // the next pass.
        restart_ = true;
        restartX_ = x;
        restartY_ = y;
        return;
    }
    Graphics& g = ctx_.gfx;
    ++painted_;
    restart_ = false;
    g.putpixel(x, y, colour_);
    if (g.getpixel(x - 1, y) == target_) FillStep(x - 1, y);
    if (g.getpixel(x + 1, y) == target_) FillStep(x + 1, y);
    if (g.getpixel(x, y - 1) == target_) FillStep(x, y - 1);
    if (g.getpixel(x, y + 1) == target_) FillStep(x, y + 1);
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "editor/tools/rubber_band.hpp"

#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"

namespace kelp {

// Keeps one XOR shape on the screen from Press to Release, with the press point fixed in x0_, y0_
// and the moving end in x1_, y1_. Each change draws the shape at its old place to erase it, so the
// stored points must match what is on the screen. Release turns both points into cells for the
// derived tool's Apply, then refreshes the grid from the icon.
void RubberBand::Press(std::int16_t x, std::int16_t y, std::uint16_t colour) {
    colour_ = colour;
    x0_ = x1_ = x;
    y0_ = y1_ = y;
    Graphics& g = ctx_.gfx;
    // A colour-0 shape shows its feedback in white.
    g.setcolor(colour == 0 ? 15 : colour);
    g.setwritemode(WriteMode::Xor);
    const HiddenPointer hidden(ctx_.mouse);
    DrawFeedback();
}

void RubberBand::Move(std::int16_t x, std::int16_t y) {
    const HiddenPointer hidden(ctx_.mouse);
    DrawFeedback();  // erases the old shape
    x1_ = x;
    y1_ = y;
    DrawFeedback();
}

void RubberBand::Release(std::int16_t, std::int16_t) {
    Graphics& g = ctx_.gfx;
    {
        const HiddenPointer hidden(ctx_.mouse);
        // Erases the last shape, which works only while the XOR mode and feedback colour set by
        // Press still hold.
        DrawFeedback();
        g.setcolor(colour_);
        g.setwritemode(WriteMode::Copy);
        g.setfillstyle(FillStyle::Solid, colour_);
        const ScreenRect shown = editor_.shownIconArea();
        g.setviewport(shown.x1, shown.y1, shown.x2, shown.y2, true);
        const auto [row0, col0] = editor_.CellAt(x0_, y0_);
        const auto [row1, col1] = editor_.CellAt(x1_, y1_);
        // Cell (1, 1) becomes pixel (0, 0) of the viewport. The corners are passed as dragged, so
        // the first may lie right of or below the second.
        Apply(g, col0 - 1, row0 - 1, col1 - 1, row1 - 1);
        g.setviewport(0, 0, g.getmaxx(), g.getmaxy(), false);
    }
    editor_.Refresh(0, 0);
}

void RubberBand::DrawFeedback() {
    Feedback(ctx_.gfx, x0_, y0_, x1_, y1_);
}

}  // namespace kelp

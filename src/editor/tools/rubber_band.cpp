// SPDX-License-Identifier: MIT
#include "editor/tools/rubber_band.hpp"

#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"

namespace kelp {

void RubberBand::Press(std::int16_t x, std::int16_t y, std::uint16_t colour) {
    colour_ = colour;
    x0_ = x1_ = x;
    y0_ = y1_ = y;
    Graphics& g = ctx_.gfx;
    // A colour-0 shape shows its feedback in white.
    g.setcolor(colour == 0 ? 15 : colour);
    g.setwritemode(WriteMode::Xor);
    ctx_.mouse.HidePointer();
    DrawFeedback();
    ctx_.mouse.ShowPointer();
}

void RubberBand::Move(std::int16_t x, std::int16_t y) {
    ctx_.mouse.HidePointer();
    DrawFeedback();  // erases the old shape
    x1_ = x;
    y1_ = y;
    DrawFeedback();
    ctx_.mouse.ShowPointer();
}

void RubberBand::Release(std::int16_t, std::int16_t) {
    Graphics& g = ctx_.gfx;
    MouseDevice& mouse = ctx_.mouse;
    mouse.HidePointer();
    DrawFeedback();
    g.setcolor(colour_);
    g.setwritemode(WriteMode::Copy);
    g.setfillstyle(FillStyle::Solid, colour_);
    const EditGrid& grid = editor_.grid;
    g.setviewport(editor_.cellPixelX(1), editor_.cellPixelY(1), editor_.cellPixelX(grid.columns),
                  editor_.cellPixelY(grid.rows), true);
    const auto [row0, col0] = grid.CellAt(x0_, y0_);
    const auto [row1, col1] = grid.CellAt(x1_, y1_);
    Apply(g, col0 - 1, row0 - 1, col1 - 1, row1 - 1);
    g.setviewport(0, 0, g.getmaxx(), g.getmaxy(), false);
    mouse.ShowPointer();
    editor_.Refresh(0, 0);
}

void RubberBand::DrawFeedback() {
    Feedback(ctx_.gfx, x0_, y0_, x1_, y1_);
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "editor/tools/cut_paste_tool.hpp"

#include "editor/icon_editor.hpp"
#include "editor/order_pair.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/viewport_guard.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/shown_pointer.hpp"
#include "platform/system/memory.hpp"

namespace kelp {

// Adds a second, button-free drag to the one inherited from RubberBand. The first drag selects a
// rectangle and ends in Apply, which receives its corner cells; Apply then has PlaceFrame move a
// frame of that size until a press in the grid, and copies the pixels to where the frame ended.
// PlaceFrame works in whole-screen coordinates, Apply in those of the visible icon, so the
// viewport has to change on the way in and back again on the way out.
void CutPasteTool::Press(std::int16_t x, std::int16_t y, std::uint16_t) {
    RubberBand::Press(x, y, 2);
}

void CutPasteTool::Feedback(Graphics& g, int x0, int y0, int x1, int y1) {
    g.rectangle(x0, y0, x1, y1);
}

void CutPasteTool::Apply(Graphics& g, int c0, int r0, int c1, int r1) {
    OrderPair(c0, c1);
    OrderPair(r0, r1);
    // With the corners in order, one test against each edge is enough. Cells count from 0 here: in
    // a grid of 32 columns, 31 is the last that passes.
    if (c0 >= 0 && r0 >= 0 && c1 < editor_.columns() && r1 < editor_.rows()) {
        const auto [xa, ya] = PlaceFrame(g, c0, r0, c1, r1);
        // The copy is taken now, after the move, so an overlapping paste puts
        // down the block as it was.
        Block copy =
            Allocate(ctx_.memory, static_cast<std::uint16_t>(Graphics::imagesize(c0, r0, c1, r1)),
                     "Cut Procedure");
        g.getimage(c0, r0, c1, r1, copy.data());
        const MouseDevice& mouse = ctx_.mouse;
        const auto [rowA, colA] = editor_.CellAt(xa, ya);
        const auto [rowB, colB] = editor_.CellAt(mouse.X(), mouse.Y());
        // The frame hangs on the pointer by its lower-right corner, so the mouse position gives
        // cell B. A frame that sticks out of the grid on any side pastes nothing.
        if (colA > 0 && rowA > 0 && colB <= editor_.columns() && rowB <= editor_.rows()) {
            // CellAt counts from 1 and the viewport from 0: a frame corner in row 3, column 5 puts
            // the block at pixel (4, 2).
            g.putimage(colA - 1, rowA - 1, copy.data(), PutMode::Copy);
        }
        kelp::Release(copy);
    }
    // Also reached when nothing was pasted, because PlaceFrame switches the write mode to XOR.
    g.setwritemode(WriteMode::Copy);
}

// Called with the pointer hidden and the viewport on the icon; returns with
// both as they were.
std::pair<int, int> CutPasteTool::PlaceFrame(Graphics& g, int c0, int r0, int c1, int r1) {
    MouseDevice& mouse = ctx_.mouse;
    const ViewportGuard iconView(g);
    g.setviewport(0, 0, g.getmaxx(), g.getmaxy(), true);
    // The frame runs through the centres of the selection's corner cells.
    auto [xa, ya] = editor_.CellCenter(r0 + 1, c0 + 1);
    auto [xb, yb] = editor_.CellCenter(r1 + 1, c1 + 1);
    g.setcolor(15);
    g.setwritemode(WriteMode::Xor);
    // Without this a press left over from dragging the selection could place the frame at once.
    mouse.Flush();
    g.rectangle(xa, ya, xb, yb);
    {
        const ShownPointer shown(mouse);
        do {
            mouse.PollZones(zones_.list);
            if (mouse.X() != xb || mouse.Y() != yb) {
                const HiddenPointer hidden(mouse);
                g.rectangle(xa, ya, xb, yb);
                // The upper-left corner is worked out before xb is overwritten, as it needs the
                // old width: with xa 100, xb 140 and the pointer at 150, xa becomes 110 and xb
                // 150.
                xa = mouse.X() + (xa - xb);
                xb = mouse.X();
                ya = mouse.Y() + (ya - yb);
                yb = mouse.Y();
                g.rectangle(xa, ya, xb, yb);
            }
        } while (!(mouse.ZoneIndex() == zones_.grid && mouse.Buttons() != 0));
    }
    // Drawn once more in XOR, the frame disappears before the pixels are copied.
    g.rectangle(xa, ya, xb, yb);
    return {xa, ya};
}

}  // namespace kelp

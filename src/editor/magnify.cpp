// SPDX-License-Identifier: MIT
#include "editor/magnify.hpp"

#include "editor/icon_editor.hpp"
#include "editor/order_pair.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "ui/button.hpp"

namespace kelp {

namespace {

constexpr std::uint8_t kMagnifiedFrame = 1;  // blue
constexpr std::uint8_t kWholeFrame = 7;      // light grey

}  // namespace

void Magnify(IconEditor& editor, Button& magnifyButton, int c0, int r0, int c1, int r1) {
    Context& ctx = magnifyButton.context();
    Graphics& g = ctx.gfx;
    EditGrid& grid = editor.grid;
    g.setviewport(0, 0, g.getmaxx(), g.getmaxy(), false);
    ctx.mouse.HidePointer();
    if (magnifyButton.IsDown()) {
        OrderPair(c0, c1);
        OrderPair(r0, r1);
        editor.savedRows = grid.rows;
        editor.savedColumns = grid.columns;
        if (c0 >= 0 && r0 >= 0 && r1 < editor.savedRows && c1 < editor.savedColumns) {
            editor.viewOffsetX = static_cast<std::int16_t>(c0);
            editor.viewOffsetY = static_cast<std::int16_t>(r0);
            grid.SetFrameColor(kMagnifiedFrame);
            grid.ShowFrame();
            editor.ResizeGrid(r1 - r0 + 1, c1 - c0 + 1);
            grid.Draw();
        } else {
            magnifyButton.ToggleDown();
        }
    } else {
        editor.viewOffsetX = 0;
        editor.viewOffsetY = 0;
        grid.SetFrameColor(kWholeFrame);
        grid.ShowFrame();
        editor.ResizeGrid(editor.savedRows, editor.savedColumns);
        grid.Draw();
    }
    editor.Refresh(0, 0);
    ctx.mouse.ShowPointer();
}

}  // namespace kelp

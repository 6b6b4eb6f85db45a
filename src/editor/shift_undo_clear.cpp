// SPDX-License-Identifier: MIT
#include "editor/shift_undo_clear.hpp"

#include <cstdint>

#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/system/memory.hpp"
#include "ui/button.hpp"

namespace kelp {

void Shift(IconEditor& editor, int dx, int dy) {
    if (editor.undoImage.empty()) return;  // no preview box yet
    Context& ctx = editor.context();
    Graphics& gfx = ctx.gfx;
    const Button& box = editor.previewBox();
    ctx.mouse.HidePointer();
    gfx.putimage(box.x1, box.y1, editor.undoImage.data(), PutMode::Copy);
    // The grid first: it reads the displaced pixels from the restored icon.
    editor.Refresh(dx, dy);
    // The icon area, read displaced by (-dx, -dy) so that one row or column
    // of the margin comes in, and put back in its place.
    const int left = editor.iconX(0);
    const int top = editor.iconY(0);
    const int right = editor.iconX(editor.iconWidth() - 1);
    const int bottom = editor.iconY(editor.iconHeight() - 1);
    const unsigned size = Graphics::imagesize(left, top, right, bottom);
    Block moved = Allocate(ctx.memory, static_cast<std::uint16_t>(size), "Undo Pixs");
    gfx.getimage(left - dx, top - dy, right - dx, bottom - dy, moved.data());
    gfx.putimage(left, top, moved.data(), PutMode::Copy);
    Release(moved);
    ctx.mouse.ShowPointer();
}

bool ClearIcon(IconEditor& editor, Button& clearButton) {
    if (!clearButton.Press()) return false;
    Context& ctx = editor.context();
    const EditGrid& grid = editor.grid;
    ctx.mouse.HidePointer();
    editor.TakeSnapshot();
    ctx.gfx.setfillstyle(FillStyle::Solid, 0);
    ctx.gfx.bar(editor.cellPixelX(1), editor.cellPixelY(1), editor.cellPixelX(grid.columns),
                editor.cellPixelY(grid.rows));
    editor.Refresh(0, 0);
    ctx.mouse.ShowPointer();
    return true;
}

}  // namespace kelp

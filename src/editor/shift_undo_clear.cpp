// SPDX-License-Identifier: MIT
#include "editor/shift_undo_clear.hpp"

#include <cstdint>

#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/system/memory.hpp"
#include "ui/button.hpp"

namespace kelp {

void Shift(IconEditor& editor, int dx, int dy) {
    Context& ctx = editor.context();
    Graphics& gfx = ctx.gfx;
    const HiddenPointer hidden(ctx.mouse);
    if (!editor.RestoreSnapshot()) return;  // no preview box yet
    // The grid first: it reads the displaced pixels from the restored icon.
    editor.Refresh(dx, dy);
    // The icon area, read displaced by (-dx, -dy) so that one row or column
    // of the margin comes in, and put back in its place.
    const ScreenRect icon = editor.iconArea();
    const unsigned size = Graphics::imagesize(icon.x1, icon.y1, icon.x2, icon.y2);
    Block moved = Allocate(ctx.memory, static_cast<std::uint16_t>(size), "Undo Pixs");
    gfx.getimage(icon.x1 - dx, icon.y1 - dy, icon.x2 - dx, icon.y2 - dy, moved.data());
    gfx.putimage(icon.x1, icon.y1, moved.data(), PutMode::Copy);
    Release(moved);
}

bool ClearIcon(IconEditor& editor, Button& clearButton) {
    if (!clearButton.Press()) return false;
    Context& ctx = editor.context();
    const HiddenPointer hidden(ctx.mouse);
    editor.TakeSnapshot();
    const ScreenRect shown = editor.shownIconArea();
    ctx.gfx.setfillstyle(FillStyle::Solid, 0);
    ctx.gfx.bar(shown.x1, shown.y1, shown.x2, shown.y2);
    editor.Refresh(0, 0);
    return true;
}

}  // namespace kelp

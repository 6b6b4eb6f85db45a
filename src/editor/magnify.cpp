// SPDX-License-Identifier: MIT
#include "editor/magnify.hpp"

#include "editor/icon_editor.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "ui/button.hpp"

namespace kelp {

void Magnify(IconEditor& editor, Button& magnifyButton, int c0, int r0, int c1, int r1) {
    Context& ctx = magnifyButton.context();
    Graphics& g = ctx.gfx;
    // The magnify tool calls this inside the viewport of the icon.
    g.setviewport(0, 0, g.getmaxx(), g.getmaxy(), false);
    const HiddenPointer hidden(ctx.mouse);
    if (!magnifyButton.IsDown()) {
        editor.ShowWholeIcon();
    } else if (!editor.MagnifyTo(c0, r0, c1, r1)) {
        magnifyButton.ToggleDown();
    }
}

}  // namespace kelp

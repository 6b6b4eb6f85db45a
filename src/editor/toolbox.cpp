// SPDX-License-Identifier: MIT
#include "editor/toolbox.hpp"

#include "iconlib/context.hpp"

namespace kelp {

// Builds every tool once on the same editor and hands out references to them by kind, so what a
// tool keeps in its members lasts from one press to the next. The references are good for as long
// as the Toolbox lives.
Toolbox::Toolbox(Context& ctx, IconEditor& editor, MainZones zones, Button& magnifyButton)
    : pixel_(editor, ctx.mouse),
      line_(ctx, editor),
      rectangle_(ctx, editor),
      filledRectangle_(ctx, editor),
      ellipse_(ctx, editor),
      filledEllipse_(ctx, editor),
      floodFill_(ctx, editor),
      cutPaste_(ctx, editor, zones),
      magnify_(ctx, editor, magnifyButton) {}

Tool& Toolbox::Find(ToolKind kind) {
    switch (kind) {
        case ToolKind::Pixel:
            break;
        case ToolKind::Line:
            return line_;
        case ToolKind::Rectangle:
            return rectangle_;
        case ToolKind::FilledRectangle:
            return filledRectangle_;
        case ToolKind::Ellipse:
            return ellipse_;
        case ToolKind::FilledEllipse:
            return filledEllipse_;
        case ToolKind::FloodFill:
            return floodFill_;
        case ToolKind::CutPaste:
            return cutPaste_;
        case ToolKind::Magnify:
            return magnify_;
    }
    // Pixel leaves the switch to get here, and so does a value that matches no case, so there is a
    // tool to return for any kind.
    return pixel_;
}

}  // namespace kelp

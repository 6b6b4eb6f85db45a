#include "editor/toolbox.hpp"

#include "iconlib/context.hpp"

namespace kelp {

Toolbox::Toolbox(Context& ctx, IconEditor& editor) : pixel_(editor, ctx.mouse) {}

Tool* Toolbox::Find(ToolKind kind) {
    switch (kind) {
        case ToolKind::Pixel:
            return &pixel_;
        default:
            return nullptr;  // the shape, fill, cut-and-paste and magnify tools: not built yet
    }
}

}  // namespace kelp

#pragma once

#include "editor/drawing_state.hpp"
#include "editor/tools/pixel_tool.hpp"

namespace kelp {

struct Context;

// One object of every drawing tool, found by its kind.
class Toolbox {
public:
    Toolbox(Context& ctx, IconEditor& editor);

    // The tool, or nullptr for one not built yet.
    Tool* Find(ToolKind kind);

private:
    PixelTool pixel_;
};

}  // namespace kelp

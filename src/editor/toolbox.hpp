// SPDX-License-Identifier: MIT
#pragma once

#include "editor/drawing_state.hpp"
#include "editor/main_zones.hpp"
#include "editor/tools/cut_paste_tool.hpp"
#include "editor/tools/ellipse_tool.hpp"
#include "editor/tools/filled_ellipse_tool.hpp"
#include "editor/tools/filled_rectangle_tool.hpp"
#include "editor/tools/flood_fill_tool.hpp"
#include "editor/tools/line_tool.hpp"
#include "editor/tools/magnify_tool.hpp"
#include "editor/tools/pixel_tool.hpp"
#include "editor/tools/rectangle_tool.hpp"

namespace kelp {

struct Context;
class Button;

// One object of every drawing tool, found by its kind. Cut and paste polls
// the main screen's zones while its frame moves; magnify reads and sets the
// magnify button.
class Toolbox {
public:
    Toolbox(Context& ctx, IconEditor& editor, MainZones zones, Button& magnifyButton);

    Tool& Find(ToolKind kind);

private:
    PixelTool pixel_;
    LineTool line_;
    RectangleTool rectangle_;
    FilledRectangleTool filledRectangle_;
    EllipseTool ellipse_;
    FilledEllipseTool filledEllipse_;
    FloodFillTool floodFill_;
    CutPasteTool cutPaste_;
    MagnifyTool magnify_;
};

}  // namespace kelp

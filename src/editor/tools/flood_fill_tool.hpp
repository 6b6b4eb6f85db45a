// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "editor/tool.hpp"

namespace kelp {

struct Context;
class IconEditor;

// The flood fill: fills the 4-connected region of the seed pixel's colour
// inside the visible part of the icon, pixel by pixel, in passes of at most
// 1,000 pixels so that the recursion stays about 1,000 calls deep. A pass
// that reaches the limit leaves the last target-coloured neighbour inside
// the visible icon that was still pending as the next pass's start.
class FloodFillTool final : public Tool {
public:
    FloodFillTool(Context& ctx, IconEditor& editor) : ctx_(ctx), editor_(editor) {}

    ToolDrive drive() const override { return ToolDrive::Once; }
    void Press(std::int16_t x, std::int16_t y, std::uint16_t colour) override;

    static constexpr std::uint16_t kPassLimit = 1000;

private:
    void FillStep(int x, int y);
    bool Visible(int x, int y) const;

    Context& ctx_;
    IconEditor& editor_;
    // One fill's state.
    int colour_ = 0;
    int target_ = 0;
    std::uint16_t painted_ = 0;  // in this pass
    bool restart_ = false;
    int restartX_ = 0;
    int restartY_ = 0;
};

}  // namespace kelp

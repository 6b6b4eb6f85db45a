// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "editor/tool.hpp"

namespace kelp {

struct Context;
class Graphics;
class IconEditor;

// The drag of the shape tools, cut and paste, magnify and the Border of the
// grid-size dialog: while a button is held the shape is shown in XOR between
// the press point and the pointer, redrawn only when the pointer moves; on
// release both points become cells and the tool's Apply draws on the icon's
// pixels inside a clipping viewport over the visible icon, and the grid is
// brought in line.
class RubberBand : public Tool {
public:
    RubberBand(Context& ctx, IconEditor& editor) : ctx_(ctx), editor_(editor) {}

    ToolDrive drive() const override { return ToolDrive::Drag; }
    void Press(std::int16_t x, std::int16_t y, std::uint16_t colour) override;
    void Move(std::int16_t x, std::int16_t y) override;
    void Release(std::int16_t x, std::int16_t y) override;

protected:
    // The XOR feedback between two screen points; drawing it twice restores
    // the screen.
    virtual void Feedback(Graphics& g, int x0, int y0, int x1, int y1) = 0;
    // The final step, with the press and release cells counted from 0: inside
    // the viewport they are the pixels of the visible icon. Runs with the
    // pointer hidden, the colour, copy mode and a solid fill in the colour
    // set.
    virtual void Apply(Graphics& g, int c0, int r0, int c1, int r1) = 0;

    Context& ctx_;
    IconEditor& editor_;

private:
    void DrawFeedback();

    std::uint16_t colour_ = 0;
    int x0_ = 0;
    int y0_ = 0;
    int x1_ = 0;
    int y1_ = 0;
};

}  // namespace kelp

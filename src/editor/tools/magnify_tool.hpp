// SPDX-License-Identifier: MIT
#pragma once

#include "editor/magnify.hpp"
#include "editor/tools/rubber_band.hpp"
#include "platform/graphics/graphics.hpp"

namespace kelp {

// The magnify tool: the rectangle dragged in the grid becomes the magnified
// window (see Magnify).
class MagnifyTool final : public RubberBand {
public:
    MagnifyTool(Context& ctx, IconEditor& editor, Button& magnifyButton)
        : RubberBand(ctx, editor), magnifyButton_(magnifyButton) {}

    // The rectangle is always dragged in colour 2.
    void Press(std::int16_t x, std::int16_t y, std::uint16_t) override {
        RubberBand::Press(x, y, 2);
    }

protected:
    void Feedback(Graphics& g, int x0, int y0, int x1, int y1) override {
        g.rectangle(x0, y0, x1, y1);
    }
    void Apply(Graphics&, int c0, int r0, int c1, int r1) override {
        Magnify(editor_, magnifyButton_, c0, r0, c1, r1);
    }

private:
    Button& magnifyButton_;
};

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include "editor/tools/rubber_band.hpp"
#include "platform/graphics/graphics.hpp"

namespace kelp {

// The filled rectangle tool: a bar with the press and release pixels as
// opposite corners.
class FilledRectangleTool final : public RubberBand {
public:
    using RubberBand::RubberBand;

protected:
    void Feedback(Graphics& g, int x0, int y0, int x1, int y1) override {
        g.rectangle(x0, y0, x1, y1);
    }
    void Apply(Graphics& g, int c0, int r0, int c1, int r1) override { g.bar(c0, r0, c1, r1); }
};

}  // namespace kelp

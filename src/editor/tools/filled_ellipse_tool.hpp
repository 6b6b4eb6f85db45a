// SPDX-License-Identifier: MIT
#pragma once

#include "editor/ellipse.hpp"
#include "editor/tools/rubber_band.hpp"

namespace kelp {

// The filled ellipse tool: the ellipse, filled from its centre up to
// pixels of its own colour.
class FilledEllipseTool final : public RubberBand {
public:
    using RubberBand::RubberBand;

protected:
    void Feedback(Graphics& g, int x0, int y0, int x1, int y1) override {
        XorEllipse(g, x0, y0, x1, y1);
    }
    void Apply(Graphics& g, int c0, int r0, int c1, int r1) override {
        FillEllipse(g, c0, r0, c1, r1);
    }
};

}  // namespace kelp

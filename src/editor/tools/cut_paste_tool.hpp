// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "editor/main_zones.hpp"
#include "editor/tools/rubber_band.hpp"

namespace kelp {

// Cut and paste: a rectangle of the icon is dragged out like a shape, then a
// frame of its size follows the pointer (hanging on its lower-right corner)
// until a press in the grid, where a copy of the selected pixels, taken at
// that moment, is put with its upper-left pixel in the cell under the
// frame's upper-left corner. The selection itself stays as it was.
class CutPasteTool final : public RubberBand {
public:
    CutPasteTool(Context& ctx, IconEditor& editor, MainZones zones)
        : RubberBand(ctx, editor), zones_(zones) {}

    // The selection is always dragged in colour 2.
    void Press(std::int16_t x, std::int16_t y, std::uint16_t colour) override;

protected:
    void Feedback(Graphics& g, int x0, int y0, int x1, int y1) override;
    void Apply(Graphics& g, int c0, int r0, int c1, int r1) override;

private:
    // The frame of the selection c0..c1 x r0..r1 follows the pointer until a
    // press in the grid; its upper-left corner there.
    std::pair<int, int> PlaceFrame(Graphics& g, int c0, int r0, int c1, int r1);

    MainZones zones_;
};

}  // namespace kelp

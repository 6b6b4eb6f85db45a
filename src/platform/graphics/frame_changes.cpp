// SPDX-License-Identifier: MIT
#include "platform/graphics/frame_changes.hpp"

#include <algorithm>

namespace kelp {

// Turns the row spans left by mark() into rectangles: take() walks the rows downwards, joins
// adjacent changed ones and resets each span it reads.
FrameChanges::FrameChanges(int rows) : spans_(static_cast<std::size_t>(rows)) {}

bool FrameChanges::any() const {
    return whole_ ||
           std::any_of(spans_.begin(), spans_.end(), [](const Span& s) { return s.changed(); });
}

FrameChanges::Taken FrameChanges::take() {
    Taken taken;
    taken.whole = whole_;
    whole_ = false;
    FrameArea run;
    bool inRun = false;
    for (std::size_t y = 0; y < spans_.size(); ++y) {
        Span& s = spans_[y];
        if (!s.changed()) {
            if (inRun) taken.areas.push_back(run);
            inRun = false;
            continue;
        }
        const int row = static_cast<int>(y);
        if (inRun) {
            // Row 10 changed over 5-20 and row 11 over 3-8 give one area, columns 3-20, rows
            // 10-11.
            run.left = std::min<int>(run.left, s.left);
            run.right = std::max<int>(run.right, s.right);
            run.bottom = row;
        } else {
            run = {s.left, row, s.right, row};
            inRun = true;
        }
        s = Span{};
    }
    // A run reaching the last row meets no unchanged row to close it.
    if (inRun) taken.areas.push_back(run);
    // Dropped only now, because the loop had to reset the spans anyway.
    if (taken.whole) taken.areas.clear();
    return taken;
}

}  // namespace kelp

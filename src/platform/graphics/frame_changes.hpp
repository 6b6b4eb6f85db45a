// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

namespace kelp {

// A rectangle of framebuffer pixels, edges included.
struct FrameArea {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool operator==(const FrameArea&) const = default;
};

// What of the framebuffer changed since the display last took it: for each
// row the leftmost and rightmost pixel written, or the whole frame (cleared,
// or recoloured by a palette change). A display then shows only what
// changed.
class FrameChanges {
public:
    struct Taken {
        bool whole = false;
        // One per run of changed rows, spanning the run's changed columns.
        std::vector<FrameArea> areas;
    };

    explicit FrameChanges(int rows);

    void mark(int x, int y) {
        Span& s = spans_[static_cast<std::size_t>(y)];
        if (x < s.left) s.left = static_cast<std::int16_t>(x);
        if (x > s.right) s.right = static_cast<std::int16_t>(x);
    }
    void markAll() { whole_ = true; }
    bool any() const;
    // The changes so far; nothing is marked afterwards.
    Taken take();

private:
    struct Span {
        std::int16_t left = INT16_MAX;
        std::int16_t right = -1;
        bool changed() const { return right >= left; }
    };
    std::vector<Span> spans_;
    bool whole_ = true;  // nothing has been shown yet
};

}  // namespace kelp

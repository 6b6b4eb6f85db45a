// SPDX-License-Identifier: MIT
#pragma once

#include "platform/graphics/graphics.hpp"

namespace kelp {

// Puts the viewport back as it was when it was made, for code that draws
// through a viewport of its own and may leave early.
class ViewportGuard {
public:
    explicit ViewportGuard(Graphics& gfx) : gfx_(gfx), saved_(gfx.getviewsettings()) {}
    ~ViewportGuard() {
        gfx_.setviewport(saved_.left, saved_.top, saved_.right, saved_.bottom, saved_.clip);
    }
    ViewportGuard(const ViewportGuard&) = delete;
    ViewportGuard& operator=(const ViewportGuard&) = delete;

private:
    Graphics& gfx_;
    ViewPort saved_;
};

}  // namespace kelp

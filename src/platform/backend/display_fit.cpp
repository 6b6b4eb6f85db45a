// SPDX-License-Identifier: MIT
#include "platform/backend/display_fit.hpp"

#include <algorithm>

namespace kelp {

namespace {

// The largest size of the frame's aspect within bounds.
Size ScaledDown(Size frame, Size bounds) {
    Size size;
    // Compares bounds.width / frame.width with bounds.height / frame.height by cross-multiplying,
    // so no fraction is lost. The tighter side is filled and the other follows: 640 x 350 in 320 x
    // 240 gives 112000 <= 153600, so 320 x 175.
    if (static_cast<long>(bounds.width) * frame.height <=
        static_cast<long>(bounds.height) * frame.width) {
        size = {bounds.width,
                static_cast<int>(static_cast<long>(frame.height) * bounds.width / frame.width)};
    } else {
        size = {static_cast<int>(static_cast<long>(frame.width) * bounds.height / frame.height),
                bounds.height};
    }
    // A very flat result can round down to 0; callers divide by the shown size, so each side is at
    // least 1.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

// Gives 0 when the frame is larger than the bounds either way. The frame's sides must not be 0.
int IntegerScale(Size frame, Size bounds) {
    return std::min(bounds.width / frame.width, bounds.height / frame.height);
}

}  // namespace

FrameRect FitFrame(Size frame, Size surface) {
    const int scale = IntegerScale(frame, surface);
    const Size size =
        scale >= 1 ? Size{frame.width * scale, frame.height * scale} : ScaledDown(frame, surface);
    return {(surface.width - size.width) / 2, (surface.height - size.height) / 2, size.width,
            size.height};
}

Size WindowSizeFor(Size frame, Size area, int maxScale) {
    // A maxScale below 1 counts as 1, which WindowSizeForNewFrame relies on: its quotient is 0
    // when the old frame was shown scaled down.
    const int scale = std::min(IntegerScale(frame, area), std::max(maxScale, 1));
    if (scale >= 1) return {frame.width * scale, frame.height * scale};
    // A display too small even for scale 1 (or one that reports nothing).
    if (area.width < 1 || area.height < 1) return frame;
    return ScaledDown(frame, area);
}

Size WindowSizeFor(Size frame, Size area) {
    return WindowSizeFor(frame, area, 1 << 20);
}

Size WindowSizeForNewFrame(Size oldFrame, Size window, Size newFrame, Size area) {
    const FrameRect shown = FitFrame(oldFrame, window);
    return WindowSizeFor(newFrame, area, shown.width / oldFrame.width);
}

Point SurfaceToFrame(const FrameRect& shown, Size frame, Point p) {
    // Outside the shown rectangle (black border) the nearest edge pixel.
    const int dx = std::clamp(p.x - shown.x, 0, shown.width - 1);
    // The limits need a shown rectangle of at least 1 x 1, and keep the row found below
    // frame.height.
    const int dy = std::clamp(p.y - shown.y, 0, shown.height - 1);
    return {FrameColumn(shown, frame, dx), FrameRow(shown, frame, dy)};
}

}  // namespace kelp

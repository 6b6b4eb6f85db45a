// SPDX-License-Identifier: MIT
#include "platform/backend/frame_scaler.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kelp {

// Goes down the surface row by row: rows above and below the shown rectangle are all border, the
// others get border on both sides and frame pixels between.
void ScaleFrame(std::span<const std::uint8_t> indexed, Size frame,
                const std::array<std::uint32_t, 16>& palette, std::uint32_t border,
                const PixelTarget& target) {
    // Must come before FitFrame, which divides by the frame's sides. The last test ensures that
    // each row and column read below lies within indexed; the cast keeps the product from
    // overflowing int.
    if (target.size.width < 1 || target.size.height < 1 || frame.width < 1 || frame.height < 1 ||
        indexed.size() < static_cast<std::size_t>(frame.width) * frame.height) {
        return;
    }
    const FrameRect shown = FitFrame(frame, target.size);
    auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(target.pixels +
                                                static_cast<std::ptrdiff_t>(y) * target.pitch);
    };

    // The column mapping is the same for every row, so its divisions are done once here.
    std::vector<int> columns(shown.width);
    for (int dx = 0; dx < shown.width; ++dx)
        columns[dx] = FrameColumn(shown, frame, dx);

    const int right = shown.x + shown.width;
    const int bottom = shown.y + shown.height;
    // No frame row is -1, so the first shown row is always drawn in full before any row is copied
    // from the one above.
    int lastFrameRow = -1;
    for (int y = 0; y < target.size.height; ++y) {
        std::uint32_t* out = row(y);
        if (y < shown.y || y >= bottom) {
            std::fill_n(out, target.size.width, border);
            continue;
        }
        std::fill_n(out, shown.x, border);
        std::fill(out + right, out + target.size.width, border);
        // At scale 3, surface rows 0 to 2 of the shown rectangle all give frame row 0: the first
        // is drawn, the next two are copied.
        const int frameRow = FrameRow(shown, frame, y - shown.y);
        if (frameRow == lastFrameRow) {
            // The same frame row again: copy the row just drawn.
            std::memcpy(out + shown.x, row(y - 1) + shown.x,
                        static_cast<std::size_t>(shown.width) * 4);
            continue;
        }
        const std::uint8_t* in = indexed.data() + static_cast<std::size_t>(frameRow) * frame.width;
        // The mask keeps the index within the 16 palette entries whatever the byte holds.
        for (int dx = 0; dx < shown.width; ++dx)
            out[shown.x + dx] = palette[in[columns[dx]] & 15];
        lastFrameRow = frameRow;
    }
}

namespace {

// The first surface offset whose frame pixel (offset * frame / shown) is at
// least n: ceil(n * shown / frame).
int FirstShowing(int n, int shown, int frame) {
    // Adding frame - 1 makes the division round up. With 640 columns shown on 1920, column 2
    // starts at (3840 + 639) / 640 = 6.
    return static_cast<int>((static_cast<long long>(n) * shown + frame - 1) / frame);
}

}  // namespace

FrameRect ScaleArea(std::span<const std::uint8_t> indexed, Size frame,
                    const std::array<std::uint32_t, 16>& palette, const PixelTarget& target,
                    FrameArea area) {
    if (target.size.width < 1 || target.size.height < 1 || frame.width < 1 || frame.height < 1 ||
        indexed.size() < static_cast<std::size_t>(frame.width) * frame.height) {
        return {};
    }
    // The area's right and bottom are inclusive, so they are limited to the last column and row.
    // An area wholly outside the frame ends up with crossed edges and draws nothing.
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, frame.width - 1);
    area.bottom = std::min(area.bottom, frame.height - 1);
    if (area.left > area.right || area.top > area.bottom) return {};
    const FrameRect shown = FitFrame(frame, target.size);
    // Each range is half-open: it ends where the pixel after the area would start. At scale 3,
    // columns 2 to 4 give x0 = 6 and x1 = 15, nine surface columns.
    const int x0 = FirstShowing(area.left, shown.width, frame.width);
    const int x1 = FirstShowing(area.right + 1, shown.width, frame.width);
    const int y0 = FirstShowing(area.top, shown.height, frame.height);
    const int y1 = FirstShowing(area.bottom + 1, shown.height, frame.height);
    // With 640 columns shown on 320, column 1 alone gives x0 = 1 and x1 = 1: surface column 1
    // already shows frame column 2.
    if (x0 >= x1 || y0 >= y1) return {};  // scaled down past these pixels
    for (int dy = y0; dy < y1; ++dy) {
        auto* out = reinterpret_cast<std::uint32_t*>(
            target.pixels + static_cast<std::ptrdiff_t>(shown.y + dy) * target.pitch);
        const std::uint8_t* in =
            indexed.data() + static_cast<std::size_t>(FrameRow(shown, frame, dy)) * frame.width;
        for (int dx = x0; dx < x1; ++dx)
            out[shown.x + dx] = palette[in[FrameColumn(shown, frame, dx)] & 15];
    }
    // The offsets count from the shown rectangle's corner, so the corner is added to give surface
    // coordinates.
    return {shown.x + x0, shown.y + y0, x1 - x0, y1 - y0};
}

}  // namespace kelp

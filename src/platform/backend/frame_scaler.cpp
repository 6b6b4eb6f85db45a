#include "platform/backend/frame_scaler.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kelp {

void ScaleFrame(std::span<const std::uint8_t> indexed, Size frame,
                const std::array<std::uint32_t, 16>& palette, std::uint32_t border,
                const PixelTarget& target) {
    if (target.size.width < 1 || target.size.height < 1 || frame.width < 1 || frame.height < 1 ||
        indexed.size() < static_cast<std::size_t>(frame.width) * frame.height) {
        return;
    }
    const FrameRect shown = FitFrame(frame, target.size);
    auto row = [&](int y) {
        return reinterpret_cast<std::uint32_t*>(target.pixels +
                                                static_cast<std::ptrdiff_t>(y) * target.pitch);
    };

    std::vector<int> columns(shown.width);
    for (int dx = 0; dx < shown.width; ++dx)
        columns[dx] = FrameColumn(shown, frame, dx);

    const int right = shown.x + shown.width;
    const int bottom = shown.y + shown.height;
    int lastFrameRow = -1;
    for (int y = 0; y < target.size.height; ++y) {
        std::uint32_t* out = row(y);
        if (y < shown.y || y >= bottom) {
            std::fill_n(out, target.size.width, border);
            continue;
        }
        std::fill_n(out, shown.x, border);
        std::fill(out + right, out + target.size.width, border);
        const int frameRow = FrameRow(shown, frame, y - shown.y);
        if (frameRow == lastFrameRow) {
            // The same frame row again: copy the row just drawn.
            std::memcpy(out + shown.x, row(y - 1) + shown.x,
                        static_cast<std::size_t>(shown.width) * 4);
            continue;
        }
        const std::uint8_t* in = indexed.data() + static_cast<std::size_t>(frameRow) * frame.width;
        for (int dx = 0; dx < shown.width; ++dx)
            out[shown.x + dx] = palette[in[columns[dx]] & 15];
        lastFrameRow = frameRow;
    }
}

}  // namespace kelp

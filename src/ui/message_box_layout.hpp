// SPDX-License-Identifier: MIT
#pragma once

// The message box's layout: the box and its three buttons, from the lengths
// of its texts and the screen size.

#include <algorithm>
#include <array>

#include "ui/screen_rect.hpp"

namespace kelp {

// A box with a message stands in the middle of the screen, this many rows
// above and below its centre; a bar without one sits this high above the
// screen's last row.
inline constexpr int kMessageBoxHalfHeight = 25;
inline constexpr int kAnswerBarTop = 77;
inline constexpr int kAnswerBarBottom = 50;
// The buttons stand on a row above the box's bottom edge, this far from its
// sides and this much wider than their longest text on each side.
inline constexpr int kAnswerTop = 20;
inline constexpr int kAnswerBottom = 7;
inline constexpr int kAnswerMargin = 7;
inline constexpr int kAnswerPadding = 5;

// The box and its left, centre and right buttons (the centre one on the
// screen's middle; each present or not, by its text).
struct MessageBoxLayout {
    ScreenRect box;
    std::array<ScreenRect, 3> answers;
};

// The lengths are in characters of charWidth pixels: the message's, the
// longest answer's; answers is how many buttons are present.
constexpr MessageBoxLayout LayOutMessageBox(int maxX, int maxY, int charWidth, int messageLength,
                                            int longestAnswer, int answers) {
    const int bw = charWidth * longestAnswer;
    const int width = std::max(charWidth * (messageLength + 1),
                               (bw + 2 * kAnswerMargin) * answers + 2 * kAnswerMargin);
    const bool bar = messageLength == 0;
    const ScreenRect box{
        (maxX - width) / 2, bar ? maxY - kAnswerBarTop : maxY / 2 - kMessageBoxHalfHeight,
        (maxX + width) / 2, bar ? maxY - kAnswerBarBottom : maxY / 2 + kMessageBoxHalfHeight};
    const int top = box.y2 - kAnswerTop;
    const int bottom = box.y2 - kAnswerBottom;
    const int reach = kAnswerMargin + bw + kAnswerPadding;
    return {box,
            {{{box.x1 + kAnswerMargin, top, box.x1 + reach, bottom},
              {(maxX - bw) / 2 - kAnswerMargin, top, (maxX + bw) / 2 + kAnswerMargin, bottom},
              {box.x2 - reach, top, box.x2 - kAnswerMargin, bottom}}}};
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace kelp {

struct Context;

// The box a caption covers: minX/minY start at 32,767 and maxX/maxY at 0, so
// a caption without visible characters reports a box that is not valid.
struct CaptionBox {
    std::int16_t minX = 32'767;
    std::int16_t minY = 32'767;
    std::int16_t maxX = 0;
    std::int16_t maxY = 0;
};

// Draws a caption in the control-character language at (x, y) in the current
// colour and text justification, starting the pen at (penX, y) after a
// moveto(penX, penY); penX and penY are left where the caption ended.
//   1 line up          2 bold on/off       3 highlight on/off
//   6 font: digits up to the next 6       8 half space
//   11 the next character highlighted     14 lineCount lines down
//   19 (k in a row) size k * charSize     20 tab of five spaces
//   21 underline on/off                   24 half line down
// 9, 10 and 13 are skipped without ending a run; other codes 1-25 are
// skipped. A line is textheight("I") + lineGap high.
CaptionBox DrawCaption(Context& ctx, int x, int y, int lineCount, int lineGap, int font,
                       int charSize, std::string_view text, int highlightColour, std::int16_t& penX,
                       std::int16_t& penY);

}  // namespace kelp

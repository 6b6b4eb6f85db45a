// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

struct Context;
struct Palette;

// The palette screen, drawn over the grid area: the user picks one of the
// 16 colours, mixes its red, green and blue with three sliders, renames it,
// and loads or saves the whole table as a palette file. Every slider
// movement recolours the display at once; the colours, the table and the
// file name keep their changes when the screen is left through Exit. On a
// display that is not VGA only a notice is shown. The caller redraws what
// the screen covered.
void PaletteScreen(Context& ctx, Palette& palette);

}  // namespace kelp

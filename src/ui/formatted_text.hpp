// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

struct Context;
class Button;

// Draws the Button's label into its rectangle, interpreting the "//" codes
// for colour (//Cc), justification (//Jm), carriage return (//L), new lines
// (//Nn), pixel nudges (//Pad) and tabs (//Tn). Text only: no frame, no
// fill, no clipping. Justification and text style are as before afterwards;
// the colour is left at the last colour code (or 8, dark grey).
void DrawFormattedText(Context& ctx, const Button& box);

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class Button;
class IconEditor;

// Magnify, in both directions, decided by the magnify button. Down (a
// rectangle has just been drawn with the magnify tool): the cells c0..c1 x
// r0..r1, counted from 0, fill the grid as a window into the icon with a
// blue frame, or, for a rectangle not wholly inside the icon, the button
// goes up and nothing changes. Up: back to the whole icon with the grey
// frame. The preview box and the snapshot are not touched either way;
// the viewport is the whole screen afterwards.
void Magnify(IconEditor& editor, Button& magnifyButton, int c0, int r0, int c1, int r1);

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

namespace kelp {

class Button;
class IconEditor;

// The commands that work on the icon as a whole, through the editor's undo
// image: the four shifts, Undo and Clear.

// Puts the undo image back onto the preview box, then moves the whole icon
// by (dx, dy) pixels, at most one each way. Nothing wraps around: the row or
// column that comes in at one edge is the box's black margin, the one pushed
// out at the other edge is lost. The grid shows the moved icon. Shift(0, 0)
// is Undo: the snapshot as it was taken.
void Shift(IconEditor& editor, int dx, int dy);

// The Clear command: arms the Clear button and, when it is clicked again,
// takes a snapshot (so that Undo brings the icon back) and paints the part of
// the icon that the grid shows black; while magnified that is the window
// only. True when the icon was cleared; a click anywhere else changes
// nothing.
bool ClearIcon(IconEditor& editor, Button& clearButton);

}  // namespace kelp

// SPDX-License-Identifier: MIT
#pragma once

#include "editor/main_zones.hpp"

namespace kelp {

class Button;
class IconEditor;

// The Buttons of the grid-size dialog: the main screen's Grid button, shown
// green and pressed while the dialog runs, and the dialog's own panel with
// its Width, Height, Border and Exit Buttons. They belong to the main screen
// and outlive the dialog.
struct GridSizeButtons {
    Button& grid;
    Button& panel;
    Button& width;
    Button& height;
    Button& border;
    Button& exit;
};

// The Grid command: a small dialog over the grid that changes the icon's
// size, up to 64 x 64. Width and Height read a number each (Enter at once
// keeps that size) and leave the dialog open; Exit makes the typed size a
// new black icon. Border closes the dialog for a rectangle dragged in the
// grid, whose size becomes the icon's size and whose pixels become the new
// icon, counted from its upper-left corner; pixels of the rectangle outside
// the icon come out black. A rectangle of more than 64 pixels either way is
// refused, and with it a size typed before. Whenever the size changes the
// grid is redrawn for it and the snapshot is of the black icon, so Undo
// gives the black icon; an unchanged size leaves the icon as it is. The
// pointer moves freely while the dialog runs. The grid is expected to show
// the whole icon (the caller leaves a magnified view first).
void GridSizeDialog(IconEditor& editor, const GridSizeButtons& buttons, MainZones zones);

}  // namespace kelp

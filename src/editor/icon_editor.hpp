// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "editor/edit_grid.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"

namespace kelp {

struct Context;
class Button;

// The icon being edited. Its pixels live only on the screen, inside the
// preview box (true size); the edit grid is a view of them that is brought
// in line by reading them back. Holds the undo image of the box, the view
// offsets used while magnified and the grid's snap table, with the
// operations every editing command builds on.
class IconEditor {
public:
    // previewBox and gridLock are the main screen's preview box and Grid Lock
    // Buttons; they outlive the editor and stay where they are.
    IconEditor(Context& ctx, Button& previewBox, Button& gridLock);

    // Sets the editor up for a newly built main screen whose last row is
    // maxY: the undo image is released, the grid is made again for the
    // screen's grid area and the view is the whole icon, 32 x 20 to come.
    void BeginScreen(int maxY);
    // The start icon of a new screen: a black 32 x 20 icon in its grid,
    // drawn, with its snapshot.
    void ShowStartIcon();

    // Resizes the grid, rebuilds gridSteps and installs it while Grid Lock
    // is down. Does not redraw. False when the grid refused the size.
    bool ResizeGrid(int rows, int columns);
    // Re-makes the preview box and the undo image for the grid's size; the
    // icon becomes black and a snapshot is taken.
    void RebuildPreview();
    // Brings every cell in line with the icon pixel displaced by (-dx, -dy).
    void Refresh(int dx, int dy);
    // The pixel tool: sets the icon pixel under the point and its cell.
    void SetPixel(int x, int y, int colour);
    // Copies the preview box into the undo image.
    void TakeSnapshot();
    // The Grid Lock command: toggles Button 3 and the snapping to cells.
    void ToggleGridLock();

    // Screen position of the icon's pixel (c, r), counted from 0.
    int iconX(int c) const;
    int iconY(int r) const;
    // Screen position of the icon pixel that grid cell (row, column),
    // counted from 1, shows: the view offsets are added while magnified.
    int cellPixelX(int column) const { return iconX(viewOffsetX + column - 1); }
    int cellPixelY(int row) const { return iconY(viewOffsetY + row - 1); }
    // The icon's size, as its preview box was made for it; the grid's size
    // unless magnified.
    int iconWidth() const;
    int iconHeight() const;
    // The grid shows the whole icon: no magnified window.
    bool showsWholeIcon() const;

    Context& context() const { return ctx_; }
    // The box that holds the icon at true size, with its margin and bevel.
    const Button& previewBox() const { return preview_; }

    EditGrid grid;
    Block undoImage;
    std::int16_t viewOffsetX = 0;
    std::int16_t viewOffsetY = 0;
    std::int16_t savedRows = 20;
    std::int16_t savedColumns = 32;
    WordList gridSteps{-1};

private:
    Context& ctx_;
    Button& preview_;
    Button& gridLock_;
};

}  // namespace kelp

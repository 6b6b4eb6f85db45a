// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "editor/edit_grid.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"

namespace kelp {

struct Context;
class Button;

// The icon being edited, and the one owner of everything about it. Its
// pixels live only on the screen, inside the preview box (true size); the
// edit grid is a view of them that is brought in line by reading them back.
// Holds the undo image of the box (the snapshot), the view offsets while
// magnified and the grid's snap table; every change of the icon's size, of
// the view or of the snapshot goes through here.
class IconEditor {
public:
    // previewBox and gridLock are the main screen's preview box and Grid Lock
    // Buttons; they outlive the editor and stay where they are.
    IconEditor(Context& ctx, Button& previewBox, Button& gridLock);

    // Sets the editor up for a newly built main screen whose last row is
    // maxY: the snapshot is released, the grid is made again for the
    // screen's grid area and the view is the whole icon, 32 x 20 to come.
    void BeginScreen(int maxY);
    // The start icon of a new screen: a black 32 x 20 icon in its grid,
    // drawn, with its snapshot.
    void ShowStartIcon();

    // Makes the icon rows x columns: the frame paints over the old grid, the
    // grid takes the new cells (and their snapping while Grid Lock is down),
    // the preview box is made for the size, the icon becomes black with its
    // snapshot, and the grid is drawn. False when the grid refused the size;
    // the box and the grid are then made again for the old one.
    bool ResizeTo(int rows, int columns);
    // Magnifies from the whole icon: its pixels c0..c1 x r0..r1, counted from
    // 0 and in either order, fill the grid as a window with a blue frame.
    // False, with nothing changed, for a rectangle not wholly inside the
    // icon. The preview box and the snapshot are not touched.
    bool MagnifyTo(int c0, int r0, int c1, int r1);
    // Back from a window to the whole icon, with the grey frame.
    void ShowWholeIcon();
    // Draws the grid again over whatever covered it, every cell showing its
    // icon pixel.
    void RedrawGrid();
    // Brings every cell in line with the icon pixel displaced by (-dx, -dy).
    void Refresh(int dx, int dy);
    // The pixel tool: sets the icon pixel under the point and its cell.
    void SetPixel(int x, int y, int colour);
    // The Grid Lock command: toggles its Button and the snapping to cells.
    void ToggleGridLock();

    // Copies the preview box into the snapshot.
    void TakeSnapshot();
    // Puts the snapshot back into the preview box, the grid untouched. False
    // when there is none yet (before the first preview box). The caller
    // hides the pointer.
    bool RestoreSnapshot();
    // Draws the snapshot, the whole preview box, with its upper-left corner
    // at (x, y); the caller hides the pointer.
    void StampSnapshot(int x, int y) const;
    // The icon's pixels as an image block, allocated under label.
    Block CopyIcon(std::string_view label) const;
    // The snapshot as it is held (empty before the first preview box).
    const Block& snapshot() const { return snapshot_; }

    // The cells the grid shows, and the cell under a screen point and a
    // cell's centre (see EditGrid).
    int rows() const { return grid_.rows(); }
    int columns() const { return grid_.columns(); }
    std::pair<int, int> CellAt(int x, int y) const { return grid_.CellAt(x, y); }
    std::pair<int, int> CellCenter(int row, int column) const {
        return grid_.CellCenter(row, column);
    }
    // Screen position of the icon's pixel (c, r), counted from 0.
    int iconX(int c) const;
    int iconY(int r) const;
    // Screen position of the icon pixel that grid cell (row, column),
    // counted from 1, shows: the view offsets are added while magnified.
    int cellPixelX(int column) const { return iconX(viewOffsetX_ + column - 1); }
    int cellPixelY(int row) const { return iconY(viewOffsetY_ + row - 1); }
    // The icon's size, as its preview box was made for it; the grid's size
    // unless magnified.
    int iconWidth() const;
    int iconHeight() const;
    // The whole icon on the screen, and the part of it the grid shows.
    ScreenRect iconArea() const;
    ScreenRect shownIconArea() const;
    // The grid shows the whole icon: no magnified window.
    bool showsWholeIcon() const;
    // The grid's frame: the area a screen shown over the grid may take.
    ScreenRect gridFrame() const;
    // The grid to look at (its cell sizes, its frame and panel Buttons).
    const EditGrid& grid() const { return grid_; }

    Context& context() const { return ctx_; }

private:
    // Resizes the grid and installs its snap table while Grid Lock is down.
    // Does not redraw. False when the grid refused the size.
    bool ResizeGrid(int rows, int columns);
    // Re-makes the preview box and the snapshot for the grid's size; the
    // icon becomes black and a snapshot is taken.
    void RebuildPreview();
    // Shows the grid of the new view in a frame of the colour.
    void ShowView(std::uint8_t frameColour, int rows, int columns);

    Context& ctx_;
    // The box that holds the icon at true size, with its margin and bevel.
    Button& preview_;
    Button& gridLock_;
    EditGrid grid_;
    Block snapshot_;
    // The icon pixel that cell (1, 1) shows; (0, 0) unless magnified.
    std::int16_t viewOffsetX_ = 0;
    std::int16_t viewOffsetY_ = 0;
    WordList gridSteps_{-1};
};

}  // namespace kelp

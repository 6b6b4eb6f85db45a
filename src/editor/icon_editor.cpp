// SPDX-License-Identifier: MIT
#include "editor/icon_editor.hpp"

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "ui/button.hpp"

namespace kelp {

IconEditor::IconEditor(Context& ctx, Button& previewBox, Button& gridLock)
    : grid(ctx), ctx_(ctx), preview_(previewBox), gridLock_(gridLock) {}

void IconEditor::BeginScreen(int maxY) {
    Release(undoImage);
    grid.Done();
    grid.Init(92, 26, 14, 14, (maxY - 69) / 14, 32);
    viewOffsetX = 0;
    viewOffsetY = 0;
    savedRows = 20;
    savedColumns = 32;
}

void IconEditor::ShowStartIcon() {
    ResizeGrid(20, 32);
    RebuildPreview();
    grid.Draw();
}

bool IconEditor::ResizeGrid(int rowCount, int columnCount) {
    if (!grid.Resize(rowCount, columnCount)) return false;
    const SnapZone cells{grid.gridLeft,
                         grid.gridTop,
                         static_cast<std::int16_t>(grid.gridLeft + grid.cellWidth * grid.columns),
                         static_cast<std::int16_t>(grid.gridTop + grid.cellHeight * grid.rows),
                         static_cast<std::int16_t>(grid.cellWidth / 2),
                         static_cast<std::int16_t>(grid.cellHeight / 2),
                         grid.cellWidth,
                         grid.cellHeight};
    gridSteps = MakeSnapTable({&cells, 1});
    if (gridLock_.IsDown()) ctx_.mouse.SetSnapTable(gridSteps);
    return true;
}

void IconEditor::RebuildPreview() {
    MouseDevice& mouse = ctx_.mouse;
    mouse.HidePointer();
    Release(undoImage);
    preview_.Hide();
    const int half = grid.columns >> 1;
    preview_.Init(40 - half, 29, 47 - half + grid.columns, grid.rows + 34, "");
    preview_.SetFaceColor(0);
    preview_.SetClearColor(6);
    preview_.ToggleDown();
    preview_.Show();
    mouse.ShowPointer();
    const unsigned size = Graphics::imagesize(preview_.x1, preview_.y1, preview_.x2, preview_.y2);
    undoImage = Allocate(ctx_.memory, static_cast<std::uint16_t>(size), "Store icon for undo");
    TakeSnapshot();
}

void IconEditor::Refresh(int dx, int dy) {
    ctx_.mouse.HidePointer();
    for (int row = 1; row <= grid.rows; ++row) {
        for (int column = 1; column <= grid.columns; ++column) {
            const int p = ctx_.gfx.getpixel(cellPixelX(column) - dx, cellPixelY(row) - dy);
            if (p != grid.CellColor(row, column)) grid.PaintCell(row, column, p);
        }
    }
    ctx_.mouse.ShowPointer();
}

void IconEditor::SetPixel(int x, int y, int colour) {
    const auto [row, column] = grid.CellAt(x, y);
    if (row <= 0 || row > grid.rows || column <= 0 || column > grid.columns) return;
    const int px = cellPixelX(column);
    const int py = cellPixelY(row);
    if (ctx_.gfx.getpixel(px, py) == colour) return;
    ctx_.mouse.HidePointer();
    grid.PaintCellAt(x, y, colour);
    ctx_.gfx.putpixel(px, py, colour);
    ctx_.mouse.ShowPointer();
}

void IconEditor::TakeSnapshot() {
    if (undoImage.empty()) return;
    ctx_.mouse.HidePointer();
    ctx_.gfx.getimage(preview_.x1, preview_.y1, preview_.x2, preview_.y2, undoImage.data());
    ctx_.mouse.ShowPointer();
}

void IconEditor::ToggleGridLock() {
    gridLock_.ToggleDown();
    if (gridLock_.IsDown()) {
        ctx_.mouse.SetSnapTable(gridSteps);
    } else {
        ctx_.mouse.SetSnapTable(ctx_.mouse.defaultSnapTable());
    }
}

int IconEditor::iconX(int c) const {
    return preview_.x1 + 4 + c;
}
int IconEditor::iconY(int r) const {
    return preview_.y1 + 3 + r;
}

// The box is made for the whole icon and keeps its size while magnified.
int IconEditor::iconWidth() const {
    return preview_.x2 - preview_.x1 - 7;
}
int IconEditor::iconHeight() const {
    return preview_.y2 - preview_.y1 - 5;
}

bool IconEditor::showsWholeIcon() const {
    return viewOffsetX == 0 && viewOffsetY == 0 && grid.columns == iconWidth() &&
           grid.rows == iconHeight();
}

}  // namespace kelp

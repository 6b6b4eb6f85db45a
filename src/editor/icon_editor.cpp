// SPDX-License-Identifier: MIT
#include "editor/icon_editor.hpp"

#include "editor/order_pair.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "ui/button.hpp"

namespace kelp {

namespace {

// The grid's frame: blue around a magnified window, light grey around the
// whole icon.
constexpr std::uint8_t kMagnifiedFrame = 1;
constexpr std::uint8_t kWholeFrame = 7;

// The icon's place in its preview box: inside the bevel and the black margin.
constexpr int kIconInsetX = 4;
constexpr int kIconInsetY = 3;
// The box is this much larger than the icon.
constexpr int kBoxExtraWidth = 7;
// These must agree with the rectangle RebuildPreview gives the box, because iconWidth and
// iconHeight subtract them to get the icon's size back.
constexpr int kBoxExtraHeight = 5;

}  // namespace

IconEditor::IconEditor(Context& ctx, Button& previewBox, Button& gridLock)
    : ctx_(ctx), preview_(previewBox), gridLock_(gridLock), grid_(ctx) {}

void IconEditor::BeginScreen(int maxY) {
    Release(snapshot_);
    // The rows are as many as the screen's height has room for: a maxY of 479 gives 410 / 14, so
    // 29 rows.
    grid_.Init(92, 26, 14, 14, (maxY - 69) / 14, 32);
    viewOffsetX_ = 0;
    viewOffsetY_ = 0;
}

void IconEditor::ShowStartIcon() {
    // The grid is sized first, because RebuildPreview takes the box's size from the grid's rows
    // and columns.
    ResizeGrid(20, 32);
    RebuildPreview();
    grid_.Draw();
}

bool IconEditor::ResizeTo(int rowCount, int columnCount) {
    const HiddenPointer hidden(ctx_.mouse);
    grid_.ShowFrame();  // paints over the old grid
    // If the size is refused the grid keeps its former count, and the preview is still made anew
    // at that count, so the icon's pixels are gone either way.
    const bool resized = ResizeGrid(rowCount, columnCount);
    RebuildPreview();
    grid_.Draw();
    return resized;
}

bool IconEditor::MagnifyTo(int c0, int r0, int c1, int r1) {
    OrderPair(c0, c1);
    OrderPair(r0, r1);
    // After the ordering, testing the low corner against 0 and the high corner against the size
    // covers the whole rectangle. Columns 10 and 3 become 3 to 10: offset 3, 8 columns.
    if (c0 < 0 || r0 < 0 || c1 >= iconWidth() || r1 >= iconHeight()) return false;
    viewOffsetX_ = static_cast<std::int16_t>(c0);
    viewOffsetY_ = static_cast<std::int16_t>(r0);
    ShowView(kMagnifiedFrame, r1 - r0 + 1, c1 - c0 + 1);
    return true;
}

// The preview box is made for the whole icon and keeps its size while
// magnified, so it gives the size to go back to.
void IconEditor::ShowWholeIcon() {
    viewOffsetX_ = 0;
    viewOffsetY_ = 0;
    ShowView(kWholeFrame, iconHeight(), iconWidth());
}

// Changes only the view: the preview box and the snapshot are not touched, so the icon's pixels
// and the undo state survive magnifying and going back.
void IconEditor::ShowView(std::uint8_t frameColour, int rowCount, int columnCount) {
    const HiddenPointer hidden(ctx_.mouse);
    grid_.SetFrameColour(frameColour);
    grid_.ShowFrame();
    ResizeGrid(rowCount, columnCount);
    grid_.Draw();
    // Draw leaves the cells black, so their colours have to be brought back from the preview.
    Refresh(0, 0);
}

void IconEditor::RedrawGrid() {
    grid_.Draw();
    Refresh(0, 0);
}

bool IconEditor::ResizeGrid(int rowCount, int columnCount) {
    if (!grid_.Resize(rowCount, columnCount)) return false;
    const SnapZone cells = grid_.cellSnapZone();
    // The cell centres have moved, so the steps are made again even with Grid Lock off;
    // ToggleGridLock installs them later. With the lock on, the mouse must get the new table at
    // once or it would go on snapping to the old cells.
    gridSteps_ = MakeSnapTable({&cells, 1});
    if (gridLock_.IsDown()) ctx_.mouse.SetSnapTable(gridSteps_);
    return true;
}

void IconEditor::RebuildPreview() {
    {
        const HiddenPointer hidden(ctx_.mouse);
        // The old snapshot was sized for the old box and cannot serve the new one.
        Release(snapshot_);
        preview_.Hide();
        const int half = grid_.columns() >> 1;
        // The box stays centred while its width follows the icon. For 32 columns and 20 rows it
        // spans x 24 to 63 and y 29 to 54, with the icon at x 28 to 59 and y 32 to 51.
        preview_.Init(40 - half, 29, 47 - half + grid_.columns(), grid_.rows() + 34, "");
        preview_.SetFaceColour(0);
        preview_.SetClearColour(6);
        preview_.ToggleDown();
        preview_.Show();
    }
    const unsigned size = Graphics::imagesize(preview_.x1, preview_.y1, preview_.x2, preview_.y2);
    snapshot_ = Allocate(ctx_.memory, static_cast<std::uint16_t>(size), "Store icon for undo");
    // Taken at once, so that an undo before any drawing gives the empty icon.
    TakeSnapshot();
}

void IconEditor::Refresh(int dx, int dy) {
    const HiddenPointer hidden(ctx_.mouse);
    for (int row = 1; row <= grid_.rows(); ++row) {
        for (int column = 1; column <= grid_.columns(); ++column) {
            // The offsets shift the picture in the grid without changing the icon: with dx 2 each
            // cell shows the pixel two places to the left of its own, so the picture appears moved
            // right by two.
            const int p = ctx_.gfx.getpixel(cellPixelX(column) - dx, cellPixelY(row) - dy);
            if (p != grid_.CellColour(row, column)) grid_.PaintCell(row, column, p);
        }
    }
}

// Writes the cell and the preview pixel together, which keeps the two views equal. Points outside
// the grid are ignored.
void IconEditor::SetPixel(int x, int y, int colour) {
    const auto [row, column] = grid_.CellAt(x, y);
    if (!grid_.hasCell(row, column)) return;
    const int px = cellPixelX(column);
    const int py = cellPixelY(row);
    if (ctx_.gfx.getpixel(px, py) == colour) return;
    const HiddenPointer hidden(ctx_.mouse);
    grid_.PaintCell(row, column, colour);
    ctx_.gfx.putpixel(px, py, colour);
}

void IconEditor::ToggleGridLock() {
    gridLock_.ToggleDown();
    if (gridLock_.IsDown()) {
        ctx_.mouse.SetSnapTable(gridSteps_);
    } else {
        ctx_.mouse.SetSnapTable(ctx_.mouse.defaultSnapTable());
    }
}

void IconEditor::TakeSnapshot() {
    if (snapshot_.empty()) return;
    const HiddenPointer hidden(ctx_.mouse);
    ctx_.gfx.getimage(preview_.x1, preview_.y1, preview_.x2, preview_.y2, snapshot_.data());
}

// Puts back the preview box only; the grid's cells keep their colours until Refresh or RedrawGrid
// runs.
bool IconEditor::RestoreSnapshot() {
    if (snapshot_.empty()) return false;
    StampSnapshot(preview_.x1, preview_.y1);
    return true;
}

// The point is the corner of the box, not of the icon: the icon's first pixel lands 4 to the right
// and 3 below it.
void IconEditor::StampSnapshot(int x, int y) const {
    if (snapshot_.empty()) return;
    ctx_.gfx.putimage(x, y, snapshot_.data(), PutMode::Copy);
}

// Reads the preview, not the grid, so the copy holds the whole icon even while a part is
// magnified. The returned Block is the caller's.
Block IconEditor::CopyIcon(std::string_view label) const {
    const ScreenRect icon = iconArea();
    Block image = Allocate(
        ctx_.memory,
        static_cast<std::uint16_t>(Graphics::imagesize(icon.x1, icon.y1, icon.x2, icon.y2)), label);
    const HiddenPointer hidden(ctx_.mouse);
    ctx_.gfx.getimage(icon.x1, icon.y1, icon.x2, icon.y2, image.data());
    return image;
}

int IconEditor::iconX(int c) const {
    return preview_.x1 + kIconInsetX + c;
}
int IconEditor::iconY(int r) const {
    return preview_.y1 + kIconInsetY + r;
}

int IconEditor::iconWidth() const {
    return preview_.x2 - preview_.x1 - kBoxExtraWidth;
}
int IconEditor::iconHeight() const {
    return preview_.y2 - preview_.y1 - kBoxExtraHeight;
}

ScreenRect IconEditor::iconArea() const {
    // Both corners belong to the icon, hence the - 1.
    return {iconX(0), iconY(0), iconX(iconWidth() - 1), iconY(iconHeight() - 1)};
}

ScreenRect IconEditor::shownIconArea() const {
    return {cellPixelX(1), cellPixelY(1), cellPixelX(grid_.columns()), cellPixelY(grid_.rows())};
}

bool IconEditor::showsWholeIcon() const {
    // Zero offsets alone do not prove it: a magnified window at the icon's upper-left corner has
    // them too, so the counts are compared as well.
    return viewOffsetX_ == 0 && viewOffsetY_ == 0 && grid_.columns() == iconWidth() &&
           grid_.rows() == iconHeight();
}

ScreenRect IconEditor::gridFrame() const {
    return RectOf(grid_.frame());
}

}  // namespace kelp

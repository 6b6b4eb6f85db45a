// SPDX-License-Identifier: MIT
#include "editor/grid_size_dialog.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "editor/icon_editor.hpp"
#include "editor/order_pair.hpp"
#include "editor/tool.hpp"
#include "editor/tools/rubber_band.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"
#include "ui/input_fields.hpp"

namespace kelp {
namespace {

constexpr int kLargestSize = 64;              // pixels each way
constexpr std::uint8_t kPressedGridFace = 2;  // green
constexpr std::uint8_t kGridFace = 7;
constexpr std::uint16_t kBorderColour = 15;
constexpr const char* kBorderImageLabel = "Save image for grid size change";

// Where ReadNumber shows the Width and Height numbers: centred on these
// points, three cells wide.
constexpr int kNumberX = 169;
constexpr int kWidthY = 113;
constexpr int kHeightY = 130;
constexpr int kNumberCells = 3;
// The labels' text before the number ("Width:  ", "Height: ").
constexpr int kLabelCells = 8;

// The dialog's zones, in the order of its zone table.
enum class DialogCommand { None, Width, Height, Border, Exit };

// What the dialog has chosen so far. A size of 0 keeps that dimension.
struct SizeChoice {
    std::int16_t newRows = 0;
    std::int16_t newColumns = 0;
    bool borderTooLarge = false;
    // The part of the Border rectangle that lies inside the icon and its
    // place in the new icon; empty when the rectangle missed the icon.
    Block borderImage;
    int borderLeft = 0;
    int borderTop = 0;
};

// The Border rectangle: dragged in the grid like the rectangle tool, in
// white XOR; on release CaptureBorder takes its size and its pixels.
class BorderTool final : public RubberBand {
public:
    BorderTool(Context& ctx, IconEditor& editor, SizeChoice& choice)
        : RubberBand(ctx, editor), choice_(choice) {}

protected:
    void Feedback(Graphics& g, int x0, int y0, int x1, int y1) override {
        g.rectangle(x0, y0, x1, y1);
    }
    void Apply(Graphics& g, int c0, int r0, int c1, int r1) override {
        CaptureBorder(g, c0, r0, c1, r1);
    }

private:
    void CaptureBorder(Graphics& g, int c0, int r0, int c1, int r1);

    SizeChoice& choice_;
};

// c0, r0 and c1, r1 are the press and release cells counted from 0, which
// are the icon's pixels: the grid shows the whole icon. Only the part of the
// rectangle inside the icon is read; the rest is the black of the new icon,
// so nothing of the preview box's margin or bevel, nor of the screen around
// it, gets into the icon.
void BorderTool::CaptureBorder(Graphics& g, int c0, int r0, int c1, int r1) {
    OrderPair(r0, r1);
    OrderPair(c0, c1);
    if (r1 - r0 >= kLargestSize || c1 - c0 >= kLargestSize) {
        choice_.borderTooLarge = true;
        return;
    }
    choice_.newRows = static_cast<std::int16_t>(r1 - r0 + 1);
    choice_.newColumns = static_cast<std::int16_t>(c1 - c0 + 1);
    g.setviewport(0, 0, g.getmaxx(), g.getmaxy(), false);
    const int left = std::max(c0, 0);
    const int top = std::max(r0, 0);
    const int right = std::min(c1, editor_.iconWidth() - 1);
    const int bottom = std::min(r1, editor_.iconHeight() - 1);
    if (left > right || top > bottom) return;
    const unsigned size = Graphics::imagesize(left, top, right, bottom);
    choice_.borderImage =
        Allocate(ctx_.memory, static_cast<std::uint16_t>(size), kBorderImageLabel);
    g.getimage(editor_.iconX(left), editor_.iconY(top), editor_.iconX(right), editor_.iconY(bottom),
               choice_.borderImage.data());
    choice_.borderLeft = left - c0;
    choice_.borderTop = top - r0;
}

HotZone ZoneOf(const Button& b) {
    return {b.x1, b.y1, b.x2, b.y2, 2, 1, 5};
}

// Reads a new width or height into value. The label shows its number one
// pixel right of the cells where ReadNumber draws (and overdraws) it, so
// the whole of the old number is cleared first: ReadNumber's erasing would
// leave thin traces of the label's digits.
void ReadSize(Context& ctx, const Button& field, int y, std::int16_t& value) {
    Graphics& g = ctx.gfx;
    const int w = g.textwidth("W");
    const int h = g.textheight("I");
    const int labelLeft = field.x1 + 4 + kLabelCells * w;
    const int labelTop = field.y1 + 4;
    const int fieldLeft = kNumberX - kNumberCells * w / 2;
    const int fieldTop = y - h / 2;
    g.setfillstyle(FillStyle::Solid, field.faceColor);
    g.bar(std::min(labelLeft, fieldLeft), std::min(labelTop, fieldTop),
          std::max(labelLeft, fieldLeft) + kNumberCells * w - 1,
          std::max(labelTop, fieldTop) + h - 1);
    ReadNumber(ctx, kNumberX, y, kLargestSize, value);
}

// Shows the dialog and runs it until Border or Exit, with the pointer
// moving freely; the dialog is hidden again when it returns. The pointer is
// hidden on entry and on return.
DialogCommand RunDialog(IconEditor& editor, const GridSizeButtons& b, MainZones zones,
                        SizeChoice& choice) {
    Context& ctx = editor.context();
    MouseDevice& mouse = ctx.mouse;
    const MouseDevice::SnapSuspension freeMovement = mouse.SuspendSnapping();
    b.width.label = "Width:  //C1" + IntToStr(choice.newColumns, kNumberCells);
    b.height.label = "Height: //C1" + IntToStr(choice.newRows, kNumberCells);
    b.panel.Show();
    for (Button* button : {&b.width, &b.height, &b.border, &b.exit})
        button->Show();
    const std::array<HotZone, 4> table{ZoneOf(b.width), ZoneOf(b.height), ZoneOf(b.border),
                                       ZoneOf(b.exit)};
    const WordList dialogZones = MakeZoneList(table);

    DialogCommand command = DialogCommand::None;
    do {
        mouse.ShowPointer();
        do {
            mouse.PollZones(dialogZones, true, true);
        } while (mouse.ZoneIndex() == 0);
        command = static_cast<DialogCommand>(mouse.ZoneIndex());
        ctx.gfx.setcolor(1);
        mouse.HidePointer();
        switch (command) {
            case DialogCommand::Width:
                ReadSize(ctx, b.width, kWidthY, choice.newColumns);
                break;
            case DialogCommand::Height:
                ReadSize(ctx, b.height, kHeightY, choice.newRows);
                break;
            case DialogCommand::Border: {
                b.panel.Hide();
                mouse.ShowPointer();
                mouse.Flush();
                // Presses outside the grid are ignored.
                do {
                    mouse.PollZones(zones.list, true, true);
                } while (mouse.ZoneIndex() != zones.grid);
                BorderTool border(ctx, editor, choice);
                RunTool(border, mouse, kBorderColour);
                mouse.HidePointer();
                break;
            }
            case DialogCommand::None:
            case DialogCommand::Exit:
                break;
        }
        mouse.Flush();
    } while (command != DialogCommand::Border && command != DialogCommand::Exit);

    if (command != DialogCommand::Border) {
        b.panel.Hide();
        // The click on Exit lies over the grid: it must not draw there.
        mouse.AwaitRelease(zones.list, true, true);
    }
    return command;
}

}  // namespace

void GridSizeDialog(IconEditor& editor, const GridSizeButtons& buttons, MainZones zones) {
    Context& ctx = editor.context();
    MouseDevice& mouse = ctx.mouse;
    SizeChoice choice;
    mouse.HidePointer();
    buttons.grid.SetFaceColor(kPressedGridFace);
    buttons.grid.ToggleDown();
    buttons.grid.Show();
    choice.newRows = editor.rows();
    choice.newColumns = editor.columns();

    const DialogCommand command = RunDialog(editor, buttons, zones, choice);

    if (choice.newRows == 0) choice.newRows = editor.rows();
    if (choice.newColumns == 0) choice.newColumns = editor.columns();
    const bool resized = choice.newRows != editor.rows() || choice.newColumns != editor.columns();
    if (resized && !choice.borderTooLarge) {
        editor.ResizeTo(choice.newRows, choice.newColumns);
        if (command == DialogCommand::Border) {
            if (!choice.borderImage.empty()) {
                ctx.gfx.putimage(editor.iconX(choice.borderLeft), editor.iconY(choice.borderTop),
                                 choice.borderImage.data(), PutMode::Copy);
            }
            editor.Refresh(0, 0);
        }
    }
    // A rectangle of the icon's present size changes nothing.
    Release(choice.borderImage);

    mouse.Flush();
    buttons.grid.SetFaceColor(kGridFace);
    buttons.grid.ToggleDown();
    buttons.grid.Show();
    mouse.ShowPointer();
}

}  // namespace kelp

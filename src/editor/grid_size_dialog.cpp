// SPDX-License-Identifier: MIT
#include "editor/grid_size_dialog.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "editor/grid_size_dialog_layout.hpp"
#include "editor/icon_editor.hpp"
#include "editor/order_pair.hpp"
#include "editor/tool.hpp"
#include "editor/tools/rubber_band.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/text_settings_guard.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/shown_pointer.hpp"
#include "platform/input/zones.hpp"
#include "platform/system/memory.hpp"
#include "platform/system/strings.hpp"
#include "ui/button.hpp"
#include "ui/input_fields.hpp"
#include "ui/wait_for_zone.hpp"

namespace kelp {
namespace {

constexpr int kLargestSize = 64;              // pixels each way
constexpr std::uint8_t kPressedGridFace = 2;  // green
constexpr std::uint8_t kGridFace = 7;
constexpr std::uint16_t kBorderColour = 15;
constexpr const char* kBorderImageLabel = "Save image for grid size change";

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

// Reads a new width or height into value. The label shows its number one
// pixel right of the cells where ReadNumber draws (and overdraws) it, so
// the number is moved into those cells first: the whole of the shown number
// is cleared (ReadNumber's erasing would leave thin traces of the label's
// digits) and drawn again where the field shows it, so that it stays in
// sight, the cursor under it, until the first key replaces it.
void ReadSize(Context& ctx, const Button& field, int y, std::int16_t& value) {
    Graphics& g = ctx.gfx;
    const int w = g.textwidth("W");
    const int h = g.textheight("I");
    const int labelLeft = field.x1 + 4 + kSizeLabelCells * w;
    const int labelTop = field.y1 + 4;
    const int fieldLeft = kSizeNumberX - kSizeNumberCells * w / 2;
    const int fieldTop = y - h / 2;
    g.setfillstyle(FillStyle::Solid, field.faceColour);
    g.bar(std::min(labelLeft, fieldLeft), std::min(labelTop, fieldTop),
          std::max(labelLeft, fieldLeft) + kSizeNumberCells * w - 1,
          std::max(labelTop, fieldTop) + h - 1);
    {
        const TextSettingsGuard settings(g);
        g.settextjustify(kCenterText, kCenterText);
        g.setcolor(1);
        g.outtextxy(kSizeNumberX, y, IntToStr(value, kSizeNumberCells));
    }
    ReadNumber(ctx, kSizeNumberX, y, kLargestSize, value);
}

// One run of the dialog, from the Grid button pressed to the new size.
class GridSizeScreen {
public:
    GridSizeScreen(IconEditor& editor, const GridSizeButtons& buttons, MainZones zones)
        : editor_(editor), ctx_(editor.context()), b_(buttons), zones_(zones) {}

    void Run() {
        const HiddenPointer hidden(ctx_.mouse);
        const PressedGridButton pressed(b_.grid);
        StartFromIconSize();
        const GridSizeZone command = RunDialog();
        Resize(command);
        // A rectangle of the icon's present size changes nothing.
        Release(choice_.borderImage);
        ctx_.mouse.Flush();
    }

private:
    // The Grid button, green and pressed while the dialog runs.
    class PressedGridButton {
    public:
        explicit PressedGridButton(Button& grid) : grid_(grid) { Redraw(kPressedGridFace); }
        ~PressedGridButton() { Redraw(kGridFace); }
        PressedGridButton(const PressedGridButton&) = delete;
        PressedGridButton& operator=(const PressedGridButton&) = delete;

    private:
        void Redraw(std::uint8_t face) {
            grid_.SetFaceColour(face);
            grid_.ToggleDown();
            grid_.Show();
        }
        Button& grid_;
    };

    void StartFromIconSize() {
        choice_.newRows = editor_.rows();
        choice_.newColumns = editor_.columns();
    }

    // The panel with the sizes chosen so far and its Buttons.
    void Draw() {
        b_.width.label = "Width:  //C1" + IntToStr(choice_.newColumns, kSizeNumberCells);
        b_.height.label = "Height: //C1" + IntToStr(choice_.newRows, kSizeNumberCells);
        b_.panel.Show();
        for (Button* button : {&b_.width, &b_.height, &b_.border, &b_.exit})
            button->Show();
    }

    // Shows the dialog and runs it until Border or Exit, with the pointer
    // moving freely; the dialog is hidden again when it returns.
    GridSizeZone RunDialog() {
        MouseDevice& mouse = ctx_.mouse;
        const MouseDevice::SnapSuspension freeMovement = mouse.SuspendSnapping();
        Draw();
        const std::array<HotZone, 4> table{ClickZone(b_.width), ClickZone(b_.height),
                                           ClickZone(b_.border), ClickZone(b_.exit)};
        const WordList dialogZones = MakeZoneList(table);

        GridSizeZone command = GridSizeZone::Exit;
        do {
            {
                const ShownPointer shown(mouse);
                command = WaitForZone<GridSizeZone>(mouse, dialogZones);
                ctx_.gfx.setcolor(1);
            }
            Answer(command);
            mouse.Flush();
        } while (command != GridSizeZone::Border && command != GridSizeZone::Exit);

        if (command != GridSizeZone::Border) {
            b_.panel.Hide();
            // The click on Exit lies over the grid: it must not draw there.
            mouse.AwaitRelease(zones_.list);
        }
        return command;
    }

    void Answer(GridSizeZone zone) {
        switch (zone) {
            case GridSizeZone::Width:
                ReadSize(ctx_, b_.width, kWidthNumberY, choice_.newColumns);
                break;
            case GridSizeZone::Height:
                ReadSize(ctx_, b_.height, kHeightNumberY, choice_.newRows);
                break;
            case GridSizeZone::Border:
                DragBorder();
                break;
            case GridSizeZone::Exit:
                break;
        }
    }

    // The dialog makes way for a rectangle dragged in the grid; presses
    // outside the grid are ignored.
    void DragBorder() {
        MouseDevice& mouse = ctx_.mouse;
        b_.panel.Hide();
        const ShownPointer shown(mouse);
        mouse.Flush();
        do {
            mouse.PollZones(zones_.list);
        } while (mouse.ZoneIndex() != zones_.grid);
        BorderTool border(ctx_, editor_, choice_);
        RunTool(border, mouse, kBorderColour);
    }

    // Whenever the size changes the grid is made again for it, black, and
    // Border's pixels are put into it.
    void Resize(GridSizeZone command) {
        IconEditor& editor = editor_;
        SizeChoice& choice = choice_;
        if (choice.newRows == 0) choice.newRows = editor.rows();
        if (choice.newColumns == 0) choice.newColumns = editor.columns();
        const bool resized =
            choice.newRows != editor.rows() || choice.newColumns != editor.columns();
        if (!resized || choice.borderTooLarge) return;
        editor.ResizeTo(choice.newRows, choice.newColumns);
        if (command == GridSizeZone::Border) {
            if (!choice.borderImage.empty()) {
                ctx_.gfx.putimage(editor.iconX(choice.borderLeft), editor.iconY(choice.borderTop),
                                  choice.borderImage.data(), PutMode::Copy);
            }
            editor.Refresh(0, 0);
        }
    }

    IconEditor& editor_;
    Context& ctx_;
    const GridSizeButtons& b_;
    MainZones zones_;
    SizeChoice choice_;
};

}  // namespace

void GridSizeDialog(IconEditor& editor, const GridSizeButtons& buttons, MainZones zones) {
    GridSizeScreen screen(editor, buttons, zones);
    screen.Run();
}

}  // namespace kelp

#include "shell/main_loop.hpp"

#include "iconlib/context.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"
#include "shell/info.hpp"
#include "shell/main_screen.hpp"
#include "ui/message_box.hpp"

namespace kelp {

namespace {

constexpr std::uint8_t kPixelTool = 4;
constexpr std::uint8_t kMagnifyTool = 12;

}  // namespace

LoopEnd MainLoop::Run() {
    MouseDevice& mouse = screen_.ctx.mouse;
    saved = true;
    done_ = false;
    while (!done_) {
        if (LeaveOnCloseRequest()) return LoopEnd::Close;
        mouse.PollZones(screen_.zones, true, true);
        const int command = mouse.ZoneIndex();
        if (mouse.Buttons() == 0) continue;
        RunCommand(command);
        if (!(command == 1 && screen_.drawing.tool == kPixelTool)) {
            mouse.AwaitRelease(screen_.zones, true, true);
        }
        mouse.FlushKeyboard();
    }
    return LoopEnd::Exit;
}

bool MainLoop::LeaveOnCloseRequest() {
    Backend& backend = screen_.ctx.platform.backend;
    if (!backend.closeRequested()) return false;
    backend.clearCloseRequest();
    if (saved) return true;
    const bool leave = ExitAnyway();
    // As after a command: the click that answered must not reach the grid.
    if (!leave) screen_.ctx.mouse.AwaitRelease(screen_.zones, true, true);
    return leave;
}

void MainLoop::RunCommand(int command) {
    switch (command) {
        case 1:
            DrawInGrid();
            break;
        case 2:
            PickColor();
            break;
        case 3:
            screen_.editor.ToggleGridLock();
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            SelectTool(command);
            break;
        case 13:
        case 14:
        case 15:
        case 16:
            break;  // shifting comes with shift, undo and clear
        case 17:
            break;  // the reserved button has no command
        case 18:
            break;  // Save comes with the load and save commands
        case 19:
            break;  // Load comes with the load and save commands
        case 20:
            break;  // the grid-size change comes with its own dialog
        case 21:
        case 22:
        case 23:
            break;  // file type, file name, icon number come later
        case 24:
            break;  // Undo comes with shift, undo and clear
        case 25:
            break;  // Clear comes with shift, undo and clear
        case 26:
            Exit();
            break;
        case 27:
            ShowInfo(screen_);
            break;
        case 28:
            break;  // the help pages come with their own issue
        case 29:
            break;  // the video-mode command comes with its own issue
        case 30:
            break;  // the palette screen comes with its own issue
        default:
            break;  // 0: a press outside every zone
    }
}

void MainLoop::DrawInGrid() {
    MouseDevice& mouse = screen_.ctx.mouse;
    DrawingState& d = screen_.drawing;
    // Running the other tools in the grid comes with the drawing tools, cut
    // and paste and magnify; until then a press with them changes nothing.
    if (d.tool != kPixelTool) return;
    saved = false;
    switch (mouse.Buttons()) {
        case 1:
            d.strokeColor = d.leftColor;
            break;
        case 4:
            d.strokeColor = d.rightColor;
            break;
        case 2:
        case 5:
            d.strokeColor = d.bothColor;
            break;
        default:
            break;  // other combinations keep the previous press's colour
    }
    screen_.editor.SetPixel(mouse.X(), mouse.Y(), d.strokeColor);
    mouse.DiscardPresses();
}

void MainLoop::PickColor() {
    MouseDevice& mouse = screen_.ctx.mouse;
    DrawingState& d = screen_.drawing;
    const std::uint16_t colour = static_cast<std::uint16_t>((mouse.X() - 1) / 40);
    int n = 0;
    switch (mouse.Buttons()) {
        case 1:
            d.leftColor = colour;
            n = 31;
            break;
        case 4:
            d.rightColor = colour;
            n = 33;
            break;
        case 2:
        case 5:
            d.bothColor = colour;
            n = 32;
            break;
        default:
            return;
    }
    Button& b = screen_.button(n);
    b.SetFaceColor(static_cast<std::uint8_t>(colour));
    b.Show();
}

void MainLoop::SelectTool(int command) {
    DrawingState& d = screen_.drawing;
    if (command == d.tool && command != kMagnifyTool) return;
    screen_.editor.TakeSnapshot();
    screen_.button(d.tool).ToggleDown();
    if (command == kMagnifyTool && screen_.button(kMagnifyTool).IsDown()) {
        // The view is magnified: back to the whole icon (the un-magnify step
        // itself comes with the magnify tool).
        screen_.button(kMagnifyTool).ToggleDown();
        d.tool = kPixelTool;
    } else {
        d.tool = static_cast<std::uint8_t>(command);
    }
    screen_.button(d.tool).ToggleDown();
    if (d.tool == kPixelTool) screen_.ctx.mouse.DiscardPresses();
}

bool MainLoop::ExitAnyway() {
    return AskUser(screen_.ctx, screen_.gridLock(), "//C4Current Icon has not been saved",
                   "Exit Anyway", "", "Return to Program") == 1;
}

void MainLoop::Exit() {
    if (saved) {
        if (screen_.button(26).Press()) done_ = true;
    } else if (ExitAnyway()) {
        done_ = true;
    }
}

}  // namespace kelp

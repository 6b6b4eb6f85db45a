// SPDX-License-Identifier: MIT
#include "shell/main_commands.hpp"

#include <array>

#include "editor/grid_size_dialog.hpp"
#include "editor/magnify.hpp"
#include "editor/shift_undo_clear.hpp"
#include "iconlib/context.hpp"
#include "icons/file_name_command.hpp"
#include "icons/file_type_command.hpp"
#include "icons/icon_number_command.hpp"
#include "icons/load_command.hpp"
#include "icons/save_command.hpp"
#include "palette/palette_screen.hpp"
#include "platform/input/mouse_device.hpp"
#include "shell/help_pages.hpp"
#include "shell/info.hpp"
#include "shell/main_screen.hpp"
#include "shell/shortcuts.hpp"
#include "shell/video_mode_command.hpp"
#include "ui/held_down.hpp"
#include "ui/message_box.hpp"

namespace kelp {
namespace {

// The shift buttons: the Button of each command and the displacement.
struct ShiftRow {
    Command command;
    MainButton button;
    int dx;
    int dy;
};
// clang-format off
constexpr std::array<ShiftRow, 4> kShiftRows{{
    {Command::ShiftLeft,  MainButton::ShiftLeft,  -1,  0},
    {Command::ShiftRight, MainButton::ShiftRight,  1,  0},
    {Command::ShiftUp,    MainButton::ShiftUp,     0, -1},
    {Command::ShiftDown,  MainButton::ShiftDown,   0,  1},
}};
// clang-format on

const ShiftRow& ShiftOfCommand(Command command) {
    for (const ShiftRow& row : kShiftRows) {
        if (row.command == command) return row;
    }
    return kShiftRows.front();  // not reached: the table holds every shift command
}

}  // namespace

MainCommands::MainCommands(MainScreen& screen)
    : screen_(screen),
      tools_(screen.context(), screen.editor(), mainZones(),
             screen.button(MainButton::ToolMagnify)) {}

void MainCommands::Run(Command command) {
    struct Row {
        Command command;
        void (MainCommands::*run)(Command);
    };
    // clang-format off
    static constexpr std::array<Row, kCommandCount + 1> kTable{{
        {Command::None,                &MainCommands::Nothing},  // a press outside every zone
        {Command::DrawInGrid,          &MainCommands::DrawInGrid},
        {Command::PickColour,           &MainCommands::PickColour},
        {Command::GridLock,            &MainCommands::ToggleGridLock},
        {Command::ToolPixel,           &MainCommands::SelectTool},
        {Command::ToolLine,            &MainCommands::SelectTool},
        {Command::ToolRectangle,       &MainCommands::SelectTool},
        {Command::ToolFilledRectangle, &MainCommands::SelectTool},
        {Command::ToolEllipse,         &MainCommands::SelectTool},
        {Command::ToolFilledEllipse,   &MainCommands::SelectTool},
        {Command::ToolFloodFill,       &MainCommands::SelectTool},
        {Command::ToolCutPaste,        &MainCommands::SelectTool},
        {Command::ToolMagnify,         &MainCommands::SelectTool},
        {Command::ShiftLeft,           &MainCommands::ShiftIcon},
        {Command::ShiftRight,          &MainCommands::ShiftIcon},
        {Command::ShiftUp,             &MainCommands::ShiftIcon},
        {Command::ShiftDown,           &MainCommands::ShiftIcon},
        {Command::Reserved,            &MainCommands::Nothing},  // the button has no command
        {Command::Save,                &MainCommands::Save},
        {Command::Load,                &MainCommands::Load},
        {Command::GridSize,            &MainCommands::GridSize},
        {Command::FileType,            &MainCommands::FileType},
        {Command::FileName,            &MainCommands::FileName},
        {Command::IconNumber,          &MainCommands::IconNumber},
        {Command::Undo,                &MainCommands::Undo},
        {Command::Clear,               &MainCommands::Clear},
        {Command::Exit,                &MainCommands::Exit},
        {Command::Info,                &MainCommands::Info},
        {Command::Help,                &MainCommands::Help},
        {Command::VideoMode,           &MainCommands::VideoMode},
        {Command::Palette,             &MainCommands::EditPalette},
    }};
    // clang-format on
    static_assert(
        [] {
            for (std::size_t i = 0; i < kTable.size(); ++i) {
                if (static_cast<std::size_t>(kTable[i].command) != i) return false;
            }
            return true;
        }(),
        "one row per command, in command order");

    (this->*kTable[static_cast<std::size_t>(command)].run)(command);
}

bool MainCommands::LoopWaitsForRelease(Command command) {
    if (command == Command::PickColour) return false;
    return !(command == Command::DrawInGrid &&
             tools_.Find(screen_.drawing().tool).drive() == ToolDrive::EveryPass);
}

void MainCommands::DrawInGrid(Command) {
    MouseDevice& mouse = screen_.context().mouse;
    DrawingState& drawing = screen_.drawing();
    screen_.document().saved = false;
    // Undo takes back a whole shape, fill, paste or magnify step; pixel
    // strokes go back to the snapshot before them.
    if (drawing.tool != ToolKind::Pixel) screen_.editor().TakeSnapshot();
    TakeStrokeColour(drawing, mouse.Buttons());
    RunTool(tools_.Find(drawing.tool), mouse, drawing.strokeColour);
    if (drawing.tool == ToolKind::Magnify) {
        // The magnify button stays down while the view is magnified; drawing
        // goes on with the pixel tool.
        drawing.tool = ToolKind::Pixel;
        screen_.button(MainButton::ToolPixel).ToggleDown();
    }
}

void MainCommands::SetColour(ColourSlot slot, std::uint16_t colour) {
    screen_.drawing().colour(slot) = colour;
    Button& b = screen_.button(ButtonOfColour(slot));
    b.SetFaceColour(static_cast<std::uint8_t>(colour));
    b.Show();
}

void MainCommands::PickColour(Command) {
    MouseDevice& mouse = screen_.context().mouse;
    const auto slot = SlotOfButtons(mouse.Buttons());
    const std::uint16_t colour = static_cast<std::uint16_t>((mouse.X() - 1) / 40);
    bool both = slot == ColourSlot::Both;
    std::uint16_t before = 0;
    if (slot) {
        before = screen_.drawing().colour(*slot);
        SetColour(*slot, colour);
    }
    // A poll sees one button change at a time, so left and right pressed
    // together arrive as one of them first. While it is held the buttons are
    // read as they are; the other one joining makes it the LR colour, and
    // the first button's change is taken back.
    do {
        mouse.Poll(0);
        if (slot && !both && (mouse.Buttons() & 5) == 5) {
            both = true;
            SetColour(*slot, before);
            SetColour(ColourSlot::Both, colour);
        }
    } while (mouse.Buttons() != 0);
    // Every button is up, so the presses and releases of this click are
    // spent: the next click counts as a click of its own.
    mouse.DiscardPresses();
    mouse.DiscardReleases();
}

void MainCommands::ToggleGridLock(Command) {
    screen_.editor().ToggleGridLock();
}

void MainCommands::SelectTool(Command command) {
    DrawingState& drawing = screen_.drawing();
    const ToolKind chosen = *ToolOfCommand(command);
    if (chosen == drawing.tool && chosen != ToolKind::Magnify) return;
    screen_.editor().TakeSnapshot();
    if (chosen == ToolKind::Magnify && Magnified()) {
        ShowWholeIcon();
    } else {
        // The old tool's button goes up, the new one's down; the magnify
        // button chosen while merely selected goes up and down again.
        screen_.button(ButtonOfTool(drawing.tool)).ToggleDown();
        drawing.tool = chosen;
        screen_.button(ButtonOfTool(drawing.tool)).ToggleDown();
    }
    if (drawing.tool == ToolKind::Pixel) screen_.context().mouse.DiscardPresses();
}

bool MainCommands::Magnified() const {
    return screen_.button(MainButton::ToolMagnify).IsDown() &&
           screen_.drawing().tool != ToolKind::Magnify;
}

void MainCommands::ShowWholeIcon() {
    DrawingState& drawing = screen_.drawing();
    Button& magnify = screen_.button(MainButton::ToolMagnify);
    screen_.button(ButtonOfTool(drawing.tool)).ToggleDown();
    magnify.ToggleDown();
    Magnify(screen_.editor(), magnify, 0, 0, 0, 0);
    drawing.tool = ToolKind::Pixel;
    screen_.button(ButtonOfTool(drawing.tool)).ToggleDown();
}

MainZones MainCommands::mainZones() const {
    return {screen_.zones(), static_cast<int>(Command::DrawInGrid)};
}

void MainCommands::ShiftIcon(Command command) {
    const ShiftRow& shift = ShiftOfCommand(command);
    IconEditor& editor = screen_.editor();
    {
        const HeldDown held(screen_.button(shift.button));
        // Shift starts from the snapshot, so it must be of the icon as it is
        // now.
        editor.TakeSnapshot();
        Shift(editor, shift.dx, shift.dy);
    }
    screen_.document().saved = false;
}

void MainCommands::GridSize(Command) {
    // The dialog changes the icon's size, so it starts from the whole icon;
    // from a window it would make the window the icon and drop the rest.
    if (Magnified()) ShowWholeIcon();
    const GridSizeButtons buttons{
        screen_.button(MainButton::GridSize),   screen_.button(MainButton::GridOptions),
        screen_.button(MainButton::GridWidth),  screen_.button(MainButton::GridHeight),
        screen_.button(MainButton::GridBorder), screen_.button(MainButton::GridExit),
    };
    GridSizeDialog(screen_.editor(), buttons, mainZones());
}

bool MainCommands::MagnifyIsOff() {
    if (!screen_.button(MainButton::ToolMagnify).IsDown()) return true;
    AskUser(screen_.context(), "Magnify must be Off", "", "Continue", "");
    return false;
}

void MainCommands::Save(Command) {
    if (!MagnifyIsOff()) return;
    screen_.document().saved =
        SaveCommand(screen_.editor(), screen_.document(), screen_.button(MainButton::Save),
                    screen_.button(MainButton::IconNumber));
}

void MainCommands::Load(Command) {
    if (!MagnifyIsOff()) return;
    Document& document = screen_.document();
    if (!document.saved && AskUser(screen_.context(), "//C4Current icon has not been saved",
                                   "Continue", "", "Abort") != 1) {
        return;
    }
    // Only an icon put on the screen needs no saving: an aborted or empty
    // load leaves the drawing, and the question that guards it, as they were.
    if (LoadCommand(screen_.editor(), document, screen_.button(MainButton::Load))) {
        document.saved = true;
    }
}

void MainCommands::FileType(Command) {
    FileTypeCommand(screen_.context(), screen_.document(), screen_.button(MainButton::FileType));
}

void MainCommands::FileName(Command) {
    const FileNameButtons buttons{screen_.button(MainButton::FileName),
                                  screen_.button(MainButton::FileNameField),
                                  screen_.button(MainButton::IconNumber)};
    FileNameCommand(screen_.editor(), screen_.document(), buttons, screen_.selector());
}

void MainCommands::IconNumber(Command) {
    IconNumberCommand(screen_.editor(), screen_.document(), screen_.button(MainButton::IconNumber));
}

void MainCommands::Undo(Command) {
    // Its shortcut, pressed again, confirms as a second click does.
    if (!screen_.button(MainButton::Undo).Press(kUndoKey)) return;
    Shift(screen_.editor(), 0, 0);
    screen_.document().saved = false;
}

void MainCommands::Clear(Command) {
    IconEditor& editor = screen_.editor();
    if (!ClearIcon(editor, screen_.button(MainButton::Clear))) return;
    // A black icon needs no saving; a cleared magnified window leaves the
    // rest of the icon, which still does.
    screen_.document().saved = editor.showsWholeIcon();
}

bool MainCommands::ExitAnyway() {
    return AskUser(screen_.context(), "//C4Current Icon has not been saved", "Exit Anyway", "",
                   "Return to Program") == 1;
}

void MainCommands::Exit(Command) {
    if (screen_.document().saved) {
        if (screen_.button(MainButton::Exit).Press(kExitKey)) done_ = true;
    } else if (ExitAnyway()) {
        done_ = true;
    }
}

bool MainCommands::LeaveOnCloseRequest() {
    return screen_.document().saved || ExitAnyway();
}

void MainCommands::Info(Command) {
    ShowInfo(screen_.context(), screen_.infoBox());
}

void MainCommands::Help(Command) {
    ShowHelp(screen_);
}

void MainCommands::VideoMode(Command) {
    VideoModeCommand(screen_);
}

void MainCommands::EditPalette(Command) {
    // The pointer moves freely over the palette screen; Grid Lock's snapping
    // comes back once the grid is drawn again over what the screen left.
    const MouseDevice::SnapSuspension freely = screen_.context().mouse.SuspendSnapping();
    PaletteScreen(screen_.context(), screen_.palette());
    screen_.editor().RedrawGrid();
}

}  // namespace kelp

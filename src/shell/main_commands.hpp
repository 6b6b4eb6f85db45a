// SPDX-License-Identifier: MIT
#pragma once

#include "editor/toolbox.hpp"
#include "shell/main_screen_layout.hpp"

namespace kelp {

class MainScreen;

// The main screen's 30 commands. Each takes from the screen only what it
// uses and hands the editor's, the file commands' and the toolkit's
// operations only their own objects.
class MainCommands {
public:
    explicit MainCommands(MainScreen& screen);

    // Runs the command to completion (modal screens poll for themselves).
    void Run(Command command);
    // The main loop waits for the release after the command, unless the
    // command keeps working on later passes while the button is held (a
    // press in the grid with the pixel tool) or has waited for every button
    // itself (the colour bar, which reads the buttons until all are up).
    bool LoopWaitsForRelease(Command command);
    // The Exit command was confirmed.
    bool done() const { return done_; }
    // The window's close button: Exit without the confirming click; true
    // when the program is to end.
    bool LeaveOnCloseRequest();

private:
    // The handlers, one per row of the command table; each is given the
    // command it runs for.
    void Nothing(Command) {}
    void DrawInGrid(Command);
    void PickColour(Command);
    // The colour of a slot, shown as its Button's face.
    void SetColour(ColourSlot slot, std::uint16_t colour);
    void ToggleGridLock(Command);
    void SelectTool(Command command);
    void ShiftIcon(Command command);
    void GridSize(Command);
    void Save(Command);
    void Load(Command);
    void FileType(Command);
    void FileName(Command);
    void IconNumber(Command);
    void Undo(Command);
    void Clear(Command);
    void Exit(Command);
    void Info(Command);
    void Help(Command);
    void VideoMode(Command);
    void EditPalette(Command);
    // Save and Load refuse to work while the magnify button is down; true
    // when it is up, else the user is told.
    bool MagnifyIsOff();
    // The unsaved-work question of leaving; true for "Exit Anyway".
    bool ExitAnyway();
    // The magnify button is down with another tool current: the grid shows
    // a window into the icon.
    bool Magnified() const;
    // Back from a magnified view to the whole icon, as the magnify button
    // does; the pixel tool is selected.
    void ShowWholeIcon();
    MainZones mainZones() const;

    MainScreen& screen_;
    Toolbox tools_;
    bool done_ = false;
};

}  // namespace kelp

#pragma once

#include <cstdint>

namespace kelp {

class MainScreen;

// How the main loop ended: the Exit command confirmed, or the window's
// close button (with nothing unsaved, or "Exit Anyway").
enum class LoopEnd { Exit, Close };

// The program's event loop: polls the main screen's command zones and runs
// the command of the zone under the pointer whenever a mouse button is
// latched there.
class MainLoop {
public:
    explicit MainLoop(MainScreen& screen) : screen_(screen) {}

    LoopEnd Run();

    // The icon in the grid needs no saving.
    bool saved = true;

private:
    void RunCommand(int command);
    void DrawInGrid();
    void PickColor();
    void SelectTool(int command);
    void Exit();
    // The unsaved-work question of leaving; true for "Exit Anyway".
    bool ExitAnyway();
    // The window's close button: Exit without the confirming click.
    bool LeaveOnCloseRequest();

    MainScreen& screen_;
    bool done_ = false;
};

}  // namespace kelp

#pragma once

#include "shell/main_commands.hpp"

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
    explicit MainLoop(MainScreen& screen) : screen_(screen), commands_(screen) {}

    LoopEnd Run();

private:
    // A close request from the window is taken; true when the program is
    // to end.
    bool LeaveOnCloseRequest();

    MainScreen& screen_;
    MainCommands commands_;
};

}  // namespace kelp

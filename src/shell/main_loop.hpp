// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <utility>

#include "shell/main_commands.hpp"

namespace kelp {

class MainScreen;

// How the main loop ended: the Exit command confirmed, or the window's
// close button (with nothing unsaved, or "Exit Anyway").
enum class LoopEnd { Exit, Close };

// The program's event loop: polls the main screen's command zones and runs
// the command of the zone under the pointer whenever a mouse button is
// latched there. At rest it also takes the files dropped on the window (each
// becomes the current file as the start file does) and the shortcut keys,
// and it keeps the window's title in line with the document.
class MainLoop {
public:
    // Called after every command has run to its end (the release awaited,
    // the keys dropped), with the command: a place to look at the program
    // between two commands. The program passes none.
    using AfterCommand = std::function<void(Command)>;

    explicit MainLoop(MainScreen& screen, AfterCommand afterCommand = {})
        : screen_(screen), commands_(screen), afterCommand_(std::move(afterCommand)) {}

    LoopEnd Run();

private:
    // A close request from the window is taken; true when the program is
    // to end.
    bool LeaveOnCloseRequest();
    // The oldest file dropped on the window, taken as the FileName command
    // takes a file chosen from its list; true when one was waiting.
    bool OpenDroppedFile();
    // After a command (or a dropped file): the release awaited when asked,
    // keys and dropped files let go, the title brought up to date.
    void Settle(bool awaitRelease);
    // The window's title, and the document's file the display is told of.
    void ShowTitle();

    MainScreen& screen_;
    MainCommands commands_;
    AfterCommand afterCommand_;
};

}  // namespace kelp

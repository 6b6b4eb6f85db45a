// SPDX-License-Identifier: MIT
#include "shell/main_loop.hpp"

#include "iconlib/context.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"
#include "shell/main_screen.hpp"
#include "shell/shortcuts.hpp"
#include "shell/start_file.hpp"
#include "shell/window_title.hpp"

namespace kelp {

LoopEnd MainLoop::Run() {
    MouseDevice& mouse = screen_.context().mouse;
    screen_.document().saved = true;
    ShowTitle();
    while (!commands_.done()) {
        if (LeaveOnCloseRequest()) return LoopEnd::Close;
        mouse.PollZones(screen_.zones());
        Command command = CommandOfZone(mouse.ZoneIndex());
        if (mouse.Buttons() == 0) {
            // At rest: a file dropped on the window, or a shortcut key.
            if (OpenDroppedFile()) continue;
            const std::optional<Command> shortcut = TakeShortcut(screen_.context().keyboard);
            if (!shortcut) continue;
            command = *shortcut;
        }
        commands_.Run(command);
        Settle(commands_.LoopWaitsForRelease(command));
        if (afterCommand_) afterCommand_(command);
    }
    return LoopEnd::Exit;
}

bool MainLoop::LeaveOnCloseRequest() {
    Backend& backend = screen_.context().platform.backend;
    if (!backend.closeRequested()) return false;
    backend.clearCloseRequest();
    if (commands_.LeaveOnCloseRequest()) return true;
    // As after a command: the click that answered must not reach the grid.
    screen_.context().mouse.AwaitRelease(screen_.zones());
    return false;
}

bool MainLoop::OpenDroppedFile() {
    Backend& backend = screen_.context().platform.backend;
    std::optional<std::string> path = backend.takeDroppedFile();
    if (!path) return false;
    kelp::OpenDroppedFile(screen_, *path);
    // As after a command: a message box that said why the file was refused
    // was answered by a click, which must not reach the grid.
    Settle(true);
    return true;
}

void MainLoop::Settle(bool awaitRelease) {
    MouseDevice& mouse = screen_.context().mouse;
    if (awaitRelease) mouse.AwaitRelease(screen_.zones());
    mouse.FlushKeyboard();
    // Files dropped meanwhile (while a command's screens or a question were
    // up, or beside the one taken) are let go, as its keys are.
    screen_.context().platform.backend.clearDroppedFiles();
    ShowTitle();
}

void MainLoop::ShowTitle() {
    Backend& backend = screen_.context().platform.backend;
    backend.setTitle(WindowTitle(screen_.document()));
    backend.setDocumentFile(screen_.document().iconFile.path());
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "shell/main_loop.hpp"

#include "iconlib/context.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"
#include "shell/main_screen.hpp"

namespace kelp {

LoopEnd MainLoop::Run() {
    MouseDevice& mouse = screen_.context().mouse;
    screen_.document().saved = true;
    while (!commands_.done()) {
        if (LeaveOnCloseRequest()) return LoopEnd::Close;
        mouse.PollZones(screen_.zones());
        const Command command = CommandOfZone(mouse.ZoneIndex());
        if (mouse.Buttons() == 0) continue;
        commands_.Run(command);
        if (commands_.LoopWaitsForRelease(command)) {
            mouse.AwaitRelease(screen_.zones());
        }
        mouse.FlushKeyboard();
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

}  // namespace kelp

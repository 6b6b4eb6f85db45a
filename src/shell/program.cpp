// SPDX-License-Identifier: MIT
#include "shell/program.hpp"

#include <filesystem>
#include <system_error>

#include "platform/platform.hpp"
#include "platform/system/program_exit.hpp"
#include "shell/exit_sequence.hpp"
#include "shell/installed_icons.hpp"
#include "shell/main_loop.hpp"
#include "shell/main_screen.hpp"
#include "shell/shared_objects.hpp"
#include "shell/start_file.hpp"

namespace kelp {

// Runs the editor over the given platform: the shared objects start first, then the screen is
// built, the optional start file opened and the main loop run until it ends. A ProgramExit thrown
// inside the try block skips the remaining steps and supplies the exit code and message. Both
// paths then return to the start directory and print any message.
int RunProgram(Platform& platform, const std::filesystem::path& installedIcons,
               const std::string& startFile) {
    SharedObjects shared(platform);
    shared.StartUp();

    std::error_code ec;
    // The error_code form does not throw; on failure the path is empty and the change back is
    // skipped.
    const std::filesystem::path startDirectory = std::filesystem::current_path(ec);

    int exitCode = 0;
    std::string message;
    try {
        const InstalledIcons ownIcons(shared.ctx, installedIcons);
        MainScreen screen(shared.ctx, shared.display, shared.selector);
        screen.BuildMainScreen(MainScreen::kStartRequest);
        if (!startFile.empty()) OpenStartFile(screen, startFile);
        MainLoop loop(screen);
        const LoopEnd end = loop.Run();
        screen.ReleaseButtonsButInfoBox();
        RunExitSequence(shared.ctx, shared.display, screen.infoBox(), end == LoopEnd::Exit);
    } catch (const ProgramExit& e) {
        // Fatal errors: the mouse and the display are shut, then the message
        // goes to the text screen.
        shared.mouse.Done();
        platform.graphics.closegraph();
        platform.graphics.restorecrtmode();
        exitCode = e.exitCode();
        message = e.message();
    }

    if (!startDirectory.empty()) {
        std::filesystem::current_path(startDirectory, ec);
        // A fatal error's message and exit code are kept even if changing back fails too.
        if (ec && message.empty()) {
            message =
                "I/O error: cannot change back to " + startDirectory.string() + ": " + ec.message();
            exitCode = 1;
        }
    }
    if (!message.empty()) platform.textScreen << message << '\n';
    return exitCode;
}

}  // namespace kelp

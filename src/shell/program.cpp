#include "shell/program.hpp"

#include <filesystem>
#include <system_error>

#include "iconlib/context.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/selection_table.hpp"
#include "platform/graphics/display_setup.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"
#include "platform/system/program_exit.hpp"
#include "shell/exit_sequence.hpp"
#include "shell/main_loop.hpp"
#include "shell/main_screen.hpp"

namespace kelp {

int RunProgram(Platform& platform) {
    // Start-up, in order: the mouse device (reset before any graphics), the
    // display set-up, the icon library, then the shell's own state.
    MouseDevice mouse(platform);
    mouse.Init();
    Display display(platform, mouse);
    ImageCache cache(platform.memory);
    SelectionTable selection(platform.memory);
    selection.Init();
    Context ctx{platform, platform.graphics, mouse, platform.keyboard, platform.memory,
                cache,    selection};
    // The file selector and the palette table start here once they exist
    // (they come with the file name command and the palette editor).

    std::error_code ec;
    const std::filesystem::path startDirectory = std::filesystem::current_path(ec);

    int exitCode = 0;
    std::string message;
    try {
        MainScreen screen(ctx, display);
        screen.BuildMainScreen(MainScreen::kStartRequest);
        MainLoop loop(screen);
        const LoopEnd end = loop.Run();
        RunExitSequence(screen, display, end == LoopEnd::Exit);
    } catch (const ProgramExit& e) {
        // Fatal errors: the mouse and the display are shut, then the message
        // goes to the text screen.
        mouse.Done();
        platform.graphics.closegraph();
        platform.graphics.restorecrtmode();
        exitCode = e.exitCode();
        message = e.message();
    }

    if (!startDirectory.empty()) {
        std::filesystem::current_path(startDirectory, ec);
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

#include "shell/exit_sequence.hpp"

#include "iconlib/context.hpp"
#include "platform/graphics/display_setup.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"
#include "shell/info.hpp"
#include "shell/main_screen.hpp"
#include "ui/message_box.hpp"

namespace kelp {

void RunExitSequence(MainScreen& screen, Display& display, bool showInfo) {
    Context& ctx = screen.ctx;
    ctx.mouse.HidePointer();
    for (int n = 1; n <= 34; ++n) {
        if (n != 27) screen.button(n).Done();
    }
    if (showInfo) {
        Backend& backend = ctx.platform.backend;
        backend.setCloseEndsWait(true);
        try {
            ctx.gfx.cleardevice();
            DrawInfoBox(screen);
            ctx.mouse.ShowPointer();
            while (AskUser(ctx, screen.gridLock(), "", "", "Continue", "") != 1) {
            }
            ctx.mouse.HidePointer();
            screen.button(27).Hide();
        } catch (const CloseNow&) {
            // The window was closed while the box waited: leave at once.
        }
        backend.setCloseEndsWait(false);
    }
    screen.button(27).Done();
    screen.infoText.Done();
    display.DisplayShutdown();
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "shell/exit_sequence.hpp"

#include "iconlib/context.hpp"
#include "platform/graphics/display_setup.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/platform.hpp"
#include "ui/button.hpp"
#include "ui/message_box.hpp"

namespace kelp {

// Optionally shows the information box and waits for an answer, then releases the box and its text
// and shuts the display down last. The release steps stand after the try block, so a CloseNow
// thrown during the wait still reaches them.
void RunExitSequence(Context& ctx, Display& display, const InfoBox& info, bool showInfo) {
    ctx.mouse.HidePointer();
    if (showInfo) {
        Backend& backend = ctx.platform.backend;
        backend.setCloseEndsWait(true);
        try {
            ctx.gfx.cleardevice();
            DrawInfoBox(ctx, info);
            ctx.mouse.ShowPointer();
            while (AskUser(ctx, "", "", "Continue", "") != 1) {
            }
            ctx.mouse.HidePointer();
            info.box.Hide();
        } catch (const CloseNow&) {
            // The window was closed while the box waited: leave at once.
        }
        // Reached after an answer and after CloseNow alike, so the setting doesn't outlast the
        // wait.
        backend.setCloseEndsWait(false);
    }
    info.box.Done();
    info.text.Done();
    display.DisplayShutdown();
}

}  // namespace kelp

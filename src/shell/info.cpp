#include "shell/info.hpp"

#include "iconlib/context.hpp"
#include "platform/input/mouse_device.hpp"
#include "shell/main_screen.hpp"
#include "ui/formatted_text.hpp"
#include "ui/message_box.hpp"

namespace kelp {

void DrawInfoBox(MainScreen& screen) {
    screen.button(27).Show();
    // The second text goes onto the box's face; the pointer stays out of it.
    screen.ctx.mouse.HidePointer();
    DrawFormattedText(screen.ctx, screen.infoText);
    screen.ctx.mouse.ShowPointer();
}

void ShowInfo(MainScreen& screen) {
    DrawInfoBox(screen);
    while (AskUser(screen.ctx, screen.gridLock(), "", "", "Continue", "") != 1) {
    }
    screen.button(27).Hide();
}

}  // namespace kelp

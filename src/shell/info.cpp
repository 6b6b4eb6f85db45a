// SPDX-License-Identifier: MIT
#include "shell/info.hpp"

#include "iconlib/context.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "ui/button.hpp"
#include "ui/formatted_text.hpp"
#include "ui/message_box.hpp"

namespace kelp {

void DrawInfoBox(Context& ctx, const InfoBox& info) {
    info.box.Show();
    // The second text goes onto the box's face; the pointer stays out of it.
    const HiddenPointer hidden(ctx.mouse);
    DrawFormattedText(ctx, info.text);
}

void ShowInfo(Context& ctx, const InfoBox& info) {
    DrawInfoBox(ctx, info);
    while (AskUser(ctx, "", "", "Continue", "") != 1) {
    }
    info.box.Hide();
}

}  // namespace kelp

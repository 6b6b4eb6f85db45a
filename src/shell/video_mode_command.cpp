// SPDX-License-Identifier: MIT
#include "shell/video_mode_command.hpp"

#include <array>
#include <string>

#include "editor/document.hpp"
#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "shell/main_screen.hpp"
#include "ui/button.hpp"
#include "ui/message_box.hpp"

namespace kelp {

namespace {

// The menu's two choices, lying on their entries; a zone's number is the
// graphics mode it chooses.
constexpr std::array<HotZone, 2> kModeZones{{
    {183, 45, 326, 59, 2, 1, 5},  // 1: EGAHi, 640 x 350
    {183, 65, 326, 79, 2, 1, 5},  // 2: VGAHi, 640 x 480
}};

// Opens the menu in its frame until a mode is clicked; the mode.
int ChooseMode(Context& ctx, Button& frame, const std::string& screenName) {
    MouseDevice& mouse = ctx.mouse;
    const std::array<std::string, 3> labels{
        "//C8Current: " + screenName,
        "//C1EGAHi { 640x350 }",
        "//C1VGAHi { 640x480 }",
    };
    std::array<Button, 3> entries{Button(ctx), Button(ctx), Button(ctx)};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int top = frame.y1 + 5 + 20 * static_cast<int>(i);
        entries[i].Init(frame.x1 + 5, top, frame.x2 - 5, top + 14, labels[i]);
    }

    int mode = 0;
    {
        const MouseDevice::SnapSuspension freely = mouse.SuspendSnapping();
        frame.Show();
        for (Button& entry : entries)
            entry.Show();
        const WordList zones = MakeZoneList(kModeZones);
        do {
            mouse.PollZones(zones, true, true);
        } while (mouse.ZoneIndex() == 0);
        mode = mouse.ZoneIndex();
    }
    frame.Hide();  // the screen under the whole menu comes back
    for (Button& entry : entries)
        entry.Done();
    return mode;
}

// The driver has no mode to switch to: a notice until its Continue button
// is clicked.
void ShowSingleModeNotice(Context& ctx) {
    const MouseDevice::SnapSuspension freely = ctx.mouse.SuspendSnapping();
    Button notice(ctx);
    notice.Init(175, 166, 455, 210, "//C1//JHThis option only available on VGA");
    notice.SetSaveBackground(true);
    Button continueButton(ctx);
    continueButton.Init(275, 185, 355, 205, "//C1//JH//JVContinue");
    notice.Show();
    while (!continueButton.Press()) {
    }
    notice.Hide();
    continueButton.Done();
    notice.Done();
}

}  // namespace

void VideoModeCommand(MainScreen& screen) {
    Context& ctx = screen.context();
    if (ctx.gfx.getmaxmode() <= 1) {
        ShowSingleModeNotice(ctx);
        return;
    }
    const int mode = ChooseMode(ctx, screen.button(MainButton::VideoModeMenu), screen.screenName());
    if (mode == ctx.gfx.getgraphmode()) return;
    // The new screen starts with an empty icon: work not saved is asked
    // about, as Load asks, and kept on "Abort".
    Document& document = screen.document();
    if (!document.saved &&
        AskUser(ctx, "//C4Current icon has not been saved", "Continue", "", "Abort") != 1) {
        return;
    }
    screen.BuildMainScreen("VGA " + std::to_string(mode));
    // The icon in work is gone; the empty one needs no saving.
    document.saved = true;
}

}  // namespace kelp

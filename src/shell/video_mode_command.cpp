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
#include "shell/video_mode_layout.hpp"
#include "ui/button.hpp"
#include "ui/message_box.hpp"
#include "ui/vga_only_notice.hpp"
#include "ui/wait_for_zone.hpp"

namespace kelp {

namespace {

// Opens the menu in its frame until a mode is clicked; the mode. The zones
// lie on the lines of the two modes: a zone's number is the graphics mode
// it chooses (1 EGAHi, 640 x 350; 2 VGAHi, 640 x 480).
int ChooseMode(Context& ctx, Button& frame, const std::string& screenName) {
    MouseDevice& mouse = ctx.mouse;
    const std::array<std::string, 3> labels{
        "//C8Current: " + screenName,
        "//C1EGAHi { 640x350 }",
        "//C1VGAHi { 640x480 }",
    };
    std::array<Button, 3> lines{Button(ctx), Button(ctx), Button(ctx)};
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].Init(VideoModeLineRect(RectOf(frame), static_cast<int>(i)), labels[i]);

    int mode = 0;
    {
        const MouseDevice::SnapSuspension freely = mouse.SuspendSnapping();
        frame.Show();
        for (Button& line : lines)
            line.Show();
        const std::array<HotZone, 2> zones{ClickZone(lines[1]), ClickZone(lines[2])};
        mode = WaitForZone(mouse, MakeZoneList(zones));
    }
    frame.Hide();  // the screen under the whole menu comes back
    for (Button& line : lines)
        line.Done();
    return mode;
}

}  // namespace

void VideoModeCommand(MainScreen& screen) {
    Context& ctx = screen.context();
    if (ctx.gfx.getmaxmode() <= 1) {
        // The driver has no mode to switch to.
        const MouseDevice::SnapSuspension freely = ctx.mouse.SuspendSnapping();
        ShowVgaOnlyNotice(ctx, NoticeEnd::ScreenPutBack);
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

// SPDX-License-Identifier: MIT
#include "ui/message_box.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "ui/button.hpp"

namespace kelp {

namespace {

constexpr std::size_t kMaxText = 255;

std::string_view Cut(std::string_view text) {
    return text.substr(0, kMaxText);
}

}  // namespace

int MessageBox(Context& ctx, std::string_view messageIn, std::string_view leftIn,
               std::string_view centreIn, std::string_view rightIn) {
    const std::string_view message = Cut(messageIn);
    const std::string_view left = Cut(leftIn);
    const std::string_view centre = Cut(centreIn);
    const std::string_view right = Cut(rightIn);
    const int count = !left.empty() + !centre.empty() + !right.empty();
    if (count == 0) return 0;

    Graphics& gfx = ctx.gfx;
    MouseDevice& mouse = ctx.mouse;
    const int w = gfx.textwidth("W");
    const int longest = static_cast<int>(std::max({left.size(), centre.size(), right.size()}));
    const int bw = w * longest;
    const int boxWidth =
        std::max(w * (static_cast<int>(message.size()) + 1), (bw + 14) * count + 14);
    const int maxX = gfx.getmaxx();
    const int maxY = gfx.getmaxy();
    const int top = message.empty() ? maxY - 77 : maxY / 2 - 25;
    const int bottom = message.empty() ? maxY - 50 : maxY / 2 + 25;

    Button box(ctx);
    box.Init((maxX - boxWidth) / 2, top, (maxX + boxWidth) / 2, bottom,
             "//JH//N1" + std::string(message));
    const int buttonTop = box.y2 - 20;
    const int buttonBottom = box.y2 - 7;
    auto makeButton = [&](int x1, int x2, std::string_view text) {
        Button button(ctx);
        button.Init(x1, buttonTop, x2, buttonBottom, "//JH//JV//C1" + std::string(text));
        return button;
    };
    Button leftButton = makeButton(box.x1 + 7, box.x1 + bw + 12, left);
    Button rightButton = makeButton(box.x2 - bw - 12, box.x2 - 7, right);
    Button centreButton = makeButton((maxX - bw) / 2 - 7, (maxX + bw) / 2 + 7, centre);

    if (!message.empty()) box.SetSaveBackground(true);
    mouse.HidePointer();
    box.Show();
    if (!left.empty()) leftButton.Show();
    if (!right.empty()) rightButton.Show();
    if (!centre.empty()) centreButton.Show();
    mouse.ShowPointer();

    // One zone per present button, in the order of the result.
    const std::array<std::pair<std::string_view, const Button*>, 3> order{
        {{left, &leftButton}, {centre, &centreButton}, {right, &rightButton}}};
    std::vector<HotZone> zones;
    for (const auto& [text, button] : order) {
        if (text.empty()) continue;
        zones.push_back({button->x1, button->y1, button->x2, button->y2, 2, 1, 5});
    }
    const WordList zoneList = MakeZoneList(zones);
    do {
        mouse.PollZones(zoneList, true, true);
    } while (mouse.ZoneIndex() == 0);
    const int result = mouse.ZoneIndex();

    if (!message.empty()) {
        mouse.HidePointer();
        box.Hide();
        box.Done();
        mouse.ShowPointer();
    }
    return result;
}

int AskUser(Context& ctx, std::string_view message, std::string_view left, std::string_view centre,
            std::string_view right) {
    const MouseDevice::SnapSuspension freely = ctx.mouse.SuspendSnapping();
    return MessageBox(ctx, message, left, centre, right);
}

}  // namespace kelp

// SPDX-License-Identifier: MIT
#include "ui/message_box.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "iconlib/context.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/hidden_pointer.hpp"
#include "platform/input/mouse_device.hpp"
#include "platform/input/zones.hpp"
#include "ui/button.hpp"
#include "ui/message_box_layout.hpp"
#include "ui/wait_for_zone.hpp"

namespace kelp {

namespace {

constexpr std::size_t kMaxText = 255;

std::string_view Cut(std::string_view text) {
    return text.substr(0, kMaxText);
}

// One question, from its drawing to the click that answers it.
class MessageBoxScreen {
public:
    MessageBoxScreen(Context& ctx, std::string_view message,
                     const std::array<std::string_view, 3>& answers)
        : ctx_(ctx),
          message_(Cut(message)),
          answers_{Cut(answers[0]), Cut(answers[1]), Cut(answers[2])},
          box_(ctx),
          buttons_{Button(ctx), Button(ctx), Button(ctx)} {}

    int answerCount() const {
        return static_cast<int>(std::count_if(answers_.begin(), answers_.end(),
                                              [](std::string_view a) { return !a.empty(); }));
    }

    // The box and the present buttons.
    void Draw() {
        Graphics& gfx = ctx_.gfx;
        const int longest = static_cast<int>(
            std::max({answers_[0].size(), answers_[1].size(), answers_[2].size()}));
        const MessageBoxLayout layout =
            LayOutMessageBox(gfx.getmaxx(), gfx.getmaxy(), gfx.textwidth("W"),
                             static_cast<int>(message_.size()), longest, answerCount());
        box_.Init(layout.box, "//JH//N1" + std::string(message_));
        for (std::size_t k : kMadeOrder)
            buttons_[k].Init(layout.answers[k], "//JH//JV//C1" + std::string(answers_[k]));

        if (!message_.empty()) box_.SetSaveBackground(true);
        const HiddenPointer hidden(ctx_.mouse);
        box_.Show();
        for (std::size_t k : kMadeOrder) {
            if (!answers_[k].empty()) buttons_[k].Show();
        }
    }

    // The position of the clicked button among those present, from 1.
    int Run(std::optional<KeyAnswer> key) {
        Draw();
        const WordList zones = AnswerZones();
        const int answer = key ? WaitForZone(ctx_.mouse, ctx_.keyboard, zones, *key)
                               : WaitForZone(ctx_.mouse, zones);
        Close();
        return answer;
    }

private:
    // The buttons are made and drawn left, right, centre.
    static constexpr std::array<std::size_t, 3> kMadeOrder{0, 2, 1};

    // One zone per present button, left to right, in the order of the result.
    WordList AnswerZones() const {
        std::vector<HotZone> zones;
        for (std::size_t k = 0; k < answers_.size(); ++k) {
            if (!answers_[k].empty()) zones.push_back(ClickZone(buttons_[k]));
        }
        return MakeZoneList(zones);
    }

    // A box with a message puts back the screen under it; a bar stays.
    void Close() {
        if (message_.empty()) return;
        const HiddenPointer hidden(ctx_.mouse);
        box_.Hide();
        box_.Done();
    }

    Context& ctx_;
    std::string_view message_;
    std::array<std::string_view, 3> answers_;  // left, centre, right
    Button box_;
    std::array<Button, 3> buttons_;
};

}  // namespace

int MessageBox(Context& ctx, std::string_view message, std::string_view left,
               std::string_view centre, std::string_view right, std::optional<KeyAnswer> key) {
    MessageBoxScreen screen(ctx, message, {left, centre, right});
    if (screen.answerCount() == 0) return 0;
    return screen.Run(key);
}

int AskUser(Context& ctx, std::string_view message, std::string_view left, std::string_view centre,
            std::string_view right, std::optional<KeyAnswer> key) {
    const MouseDevice::SnapSuspension freely = ctx.mouse.SuspendSnapping();
    return MessageBox(ctx, message, left, centre, right, key);
}

}  // namespace kelp

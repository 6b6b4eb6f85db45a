// SPDX-License-Identifier: MIT
#include "platform/input/mouse_driver.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/input_pump.hpp"
#include "platform/backend/input_queue.hpp"
#include "platform/input/keyboard.hpp"

namespace kelp {
namespace {

// Polls the way the SDL backend does: the events that arrived since the last
// poll wait in an InputQueue, and each poll applies one poll's worth.
struct QueuedInput : InputPump {
    QueuedInput() : mouse(*this), keyboard(*this) {}
    void pump() override { queue.applyNext(mouse, keyboard); }

    InputQueue queue;
    MouseDriver mouse;
    Keyboard keyboard;
};

constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kMiddle = 2;

TEST(MouseDriverInput, FastClickInOneBatchIsSeenPressedThenReleased) {
    // Press and release reach the queue before the program polls again: the
    // first poll sees the button held, the next one sees it up.
    for (int button : {kLeft, kRight, kMiddle}) {
        QueuedInput in;
        in.mouse.feedMotion(10, 20);
        in.queue.push(InputEvent::buttonChange(10, 20, button, true));
        in.queue.push(InputEvent::buttonChange(10, 20, button, false));

        const MouseDriver::Status held = in.mouse.status();
        EXPECT_EQ(held.buttons, 1 << button) << "button " << button;
        EXPECT_EQ(in.mouse.pressCount(button), 1);
        EXPECT_EQ(in.mouse.pressCount(button), 0) << "the query resets the count";
        EXPECT_EQ(in.mouse.releaseCount(button).count, 0);

        EXPECT_EQ(in.mouse.status().buttons, 0);
        const MouseDriver::Release released = in.mouse.releaseCount(button);
        EXPECT_EQ(released.count, 1);
        EXPECT_EQ(released.buttons, 0);
        EXPECT_EQ(in.mouse.releaseCount(button).count, 0);
    }
}

TEST(MouseDriverInput, CountsCollectUntilQueried) {
    // A program that polls in mode 0 (state only) for a while, then asks.
    QueuedInput in;
    for (int i = 0; i < 3; ++i) {
        in.queue.push(InputEvent::buttonChange(0, 0, kLeft, true));
        in.queue.push(InputEvent::buttonChange(0, 0, kLeft, false));
    }
    for (int i = 0; i < 6; ++i)
        in.mouse.status();
    EXPECT_EQ(in.mouse.pressCount(kLeft), 3);
    EXPECT_EQ(in.mouse.releaseCount(kLeft).count, 3);
    EXPECT_EQ(in.mouse.pressCount(kRight), 0);
}

TEST(MouseDriverInput, StatusReportsEveryHeldButton) {
    QueuedInput in;
    in.queue.push(InputEvent::buttonChange(0, 0, kLeft, true));
    in.queue.push(InputEvent::buttonChange(0, 0, kMiddle, true));
    in.queue.push(InputEvent::buttonChange(0, 0, kRight, true));
    in.queue.push(InputEvent::buttonChange(0, 0, kLeft, false));
    const std::vector<int> expected{0b001, 0b101, 0b111, 0b110, 0b110};
    for (int bits : expected)
        EXPECT_EQ(in.mouse.status().buttons, bits);
    // Releases report the buttons still held.
    EXPECT_EQ(in.mouse.releaseCount(kLeft).buttons, 0b110);
}

TEST(MouseDriverInput, MotionIsMergedUpToAButtonChangeWhichComesInAPollOfItsOwn) {
    QueuedInput in;
    in.queue.push(InputEvent::motion(1, 1));
    in.queue.push(InputEvent::key('x'));
    in.queue.push(InputEvent::motion(2, 2));
    in.queue.push(InputEvent::buttonChange(3, 3, kLeft, true));
    in.queue.push(InputEvent::motion(4, 4));
    in.queue.push(InputEvent::key('y'));
    in.queue.push(InputEvent::buttonChange(5, 5, kLeft, false));
    in.queue.push(InputEvent::buttonChange(5, 5, kRight, true));
    in.queue.push(InputEvent::motion(6, 6));
    in.queue.push(InputEvent::buttonChange(6, 6, kRight, false));

    // Each poll: position and buttons, and whether a key is waiting. The
    // motion and the key before the press come first, with the pointer taken
    // to where the press was made; then the press alone; then the motion and
    // key after it, up to the release's place; the release; the next press;
    // a motion with a release at its end comes as two polls too.
    const struct {
        int x, y, buttons;
        bool key;
    } polls[] = {{3, 3, 0b00, true},  {3, 3, 0b01, false}, {5, 5, 0b01, true},
                 {5, 5, 0b00, false}, {5, 5, 0b10, false}, {6, 6, 0b10, false},
                 {6, 6, 0b00, false}, {6, 6, 0b00, false}};
    for (const auto& p : polls) {
        const MouseDriver::Status s = in.mouse.status();
        EXPECT_EQ((std::vector<int>{s.x, s.y, s.buttons}), (std::vector<int>{p.x, p.y, p.buttons}));
        EXPECT_EQ(in.keyboard.waiting() > 0, p.key);
        in.keyboard.dropWaiting();
    }
}

TEST(MouseDriverInput, ExtendedKeyArrivesAsZeroThenScanCode) {
    QueuedInput in;
    in.queue.push(InputEvent::key(0, Keyboard::kDeleteScan));
    in.queue.push(InputEvent::key(Keyboard::kEnter));
    EXPECT_EQ(in.keyboard.readKey(), 0);
    EXPECT_EQ(in.keyboard.readKey(), 83);
    EXPECT_EQ(in.keyboard.readKey(), 13);
    EXPECT_FALSE(in.keyboard.keyPressed());
}

TEST(MouseDriver, PositionIsClampedToTheRange) {
    QueuedInput in;
    in.mouse.setRange(639, 349);
    struct Case {
        int x, y, wantX, wantY;
    };
    for (const Case& c : std::vector<Case>{
             {-1, -1, 0, 0}, {639, 349, 639, 349}, {640, 350, 639, 349}, {320, 10000, 320, 349}}) {
        in.mouse.feedMotion(c.x, c.y);
        EXPECT_EQ(in.mouse.x(), c.wantX) << c.x;
        EXPECT_EQ(in.mouse.y(), c.wantY) << c.y;
    }
    in.mouse.setPosition(700, 20);  // function 4 is clamped too
    EXPECT_EQ(in.mouse.x(), 639);
    // A smaller range pulls the position in.
    in.mouse.feedMotion(600, 300);
    in.mouse.setRange(319, 199);
    EXPECT_EQ(in.mouse.x(), 319);
    EXPECT_EQ(in.mouse.y(), 199);
}

TEST(MouseDriver, ResetDropsCountsAndReportsPresence) {
    QueuedInput in;
    in.mouse.feedButton(kLeft, true);
    in.mouse.feedButton(kLeft, false);
    in.mouse.feedButton(kRight, true);
    EXPECT_TRUE(in.mouse.reset());
    EXPECT_EQ(in.mouse.pressCount(kLeft), 0);
    EXPECT_EQ(in.mouse.releaseCount(kLeft).count, 0);
    EXPECT_EQ(in.mouse.buttons(), 2) << "a held button stays held";
    in.mouse.setPresent(false);
    EXPECT_FALSE(in.mouse.reset());
}

TEST(MouseDriver, RepeatedOrUnknownButtonsCountNothing) {
    QueuedInput in;
    in.mouse.feedButton(kLeft, true);
    in.mouse.feedButton(kLeft, true);  // no second press without a release
    in.mouse.feedButton(kRight, false);
    in.mouse.feedButton(3, true);
    EXPECT_EQ(in.mouse.pressCount(kLeft), 1);
    EXPECT_EQ(in.mouse.releaseCount(kRight).count, 0);
    EXPECT_EQ(in.mouse.pressCount(3), 0);
    EXPECT_EQ(in.mouse.buttons(), 1);
}

}  // namespace
}  // namespace kelp

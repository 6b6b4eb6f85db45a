// SPDX-License-Identifier: MIT
// How a tool is run after a press in the grid: once, or dragged from the
// press to the release.
#include "editor/tool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/session.hpp"

namespace kelp {
namespace {

// Writes down every call it gets.
class RecordingTool final : public Tool {
public:
    explicit RecordingTool(ToolDrive drive) : drive_(drive) {}
    ToolDrive drive() const override { return drive_; }
    void Press(std::int16_t x, std::int16_t y, std::uint16_t colour) override {
        calls.push_back("press " + std::to_string(x) + "," + std::to_string(y) + " in " +
                        std::to_string(colour));
    }
    void Move(std::int16_t x, std::int16_t y) override {
        calls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void Release(std::int16_t x, std::int16_t y) override {
        calls.push_back("release " + std::to_string(x) + "," + std::to_string(y));
    }
    std::vector<std::string> calls;

private:
    ToolDrive drive_;
};

struct ToolRun : ::testing::Test {
    ToolRun() {
        s.openGraphics();
        s.mouse.Init();
    }
    // Presses at (100, 50) and latches the press, as the main loop's poll does.
    void PressAt100x50() {
        s.backend.script().move(100, 50).press();
        s.mouse.Poll(0);
        s.mouse.Poll(0);
    }
    test::Session s;
};

// A drag reports each new position once, however often the pointer is
// polled there, and ends at the last position seen with the buttons up.
TEST_F(ToolRun, ADragFollowsThePointerUntilEveryButtonIsUp) {
    PressAt100x50();
    // The right button joins in and is the last to go up: the drag goes on
    // until then, and its press is not left for the next command.
    s.backend.script()
        .idle(2)
        .move(110, 60)
        .press(MouseButton::Right)
        .idle(2)
        .release()
        .move(120, 70)
        .release(MouseButton::Right)
        .idle(3);
    RecordingTool tool(ToolDrive::Drag);
    RunTool(tool, s.mouse, 3);
    const std::vector<std::string> expected = {"press 100,50 in 3", "move 110,60", "move 120,70",
                                               "release 120,70"};
    EXPECT_EQ(tool.calls, expected);
    EXPECT_FALSE(s.mouse.PressedSince(1)) << "presses made during the drag are dropped";
}

TEST_F(ToolRun, OtherToolsArePressedOnceAndNotDragged) {
    for (ToolDrive drive : {ToolDrive::EveryPass, ToolDrive::Once}) {
        PressAt100x50();
        RecordingTool tool(drive);
        RunTool(tool, s.mouse, 9);
        EXPECT_EQ(tool.calls, std::vector<std::string>{"press 100,50 in 9"});
        s.backend.script().release();
        s.mouse.Poll(0);
    }
}

}  // namespace
}  // namespace kelp

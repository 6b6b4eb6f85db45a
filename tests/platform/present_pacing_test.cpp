// SPDX-License-Identifier: MIT
// The window's poll decides from what changed since the last present: a
// frame answering a click or key is shown at once, motion-only frames at
// most once per frame time, a current frame sleeps until the next event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/present_pacing.hpp"

namespace kelp {
namespace {

constexpr std::uint64_t kFrameMs = 16;
using Kind = PollStep::Kind;

TEST(PresentPacing, ShowsAnswersAtOnceAndHoldsMotionToTheFrameTime) {
    struct Case {
        std::string name;
        PollFacts facts;
        PollStep step;
    };
    // Times: the last present at 100 ms; "now" after it.
    const auto at = [](std::uint64_t now, bool stale, bool answers, bool applied = false,
                       std::uint64_t staleSince = 100) {
        return PollFacts{.applied = applied,
                         .stale = stale,
                         .answersInput = answers,
                         .presentedOnce = true,
                         .now = now,
                         .lastPresent = 100,
                         .staleSince = staleSince};
    };
    const std::vector<Case> cases{
        {"current frame, nothing waiting: sleep", at(104, false, false), {Kind::Sleep}},
        {"current frame after a click: sleep too", at(104, false, true), {Kind::Sleep}},
        // A click 4, 8 or 12 ms after a move was shown: its answer goes now.
        {"click 4 ms after a move", at(104, true, true), {Kind::Present}},
        {"click 8 ms after a move", at(108, true, true), {Kind::Present}},
        {"click 12 ms after a move", at(112, true, true), {Kind::Present}},
        {"motion 4 ms after a present waits out the frame", at(104, true, false), {Kind::Wait, 12}},
        {"motion 12 ms after", at(112, true, false), {Kind::Wait, 4}},
        {"motion a frame time after", at(116, true, false), {Kind::Present}},
        {"motion long after", at(900, true, false), {Kind::Present}},
        {"input still coming, motion frame young", at(104, true, false, true, 100), {Kind::Return}},
        {"input still coming, motion frame a frame old",
         at(117, true, false, true, 101),
         {Kind::Present}},
        {"input still coming, an answer waiting", at(104, true, true, true, 103), {Kind::Present}},
        {"input coming, nothing changed", at(104, false, true, true), {Kind::Return}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextPollStep(c.facts, kFrameMs), c.step);
    }
}

TEST(PresentPacing, TheFirstFrameIsShownAtOnce) {
    const PollFacts first{.stale = true, .presentedOnce = false, .now = 3};
    EXPECT_EQ(NextPollStep(first, kFrameMs), PollStep{Kind::Present});
}

// The state a display keeps between polls: a drag's frames count from when
// the frame first went stale, and a click taken by one poll is answered at
// once by the next.
TEST(PresentPacing, ThePacerKeepsWhatThePollsNeed) {
    PresentPacer pacer;
    EXPECT_EQ(pacer.step(false, true, 10, kFrameMs).kind, Kind::Present) << "the first frame";
    pacer.presented(10);
    // Motion keeps coming from 20 ms on: held back until 16 ms after it began.
    EXPECT_EQ(pacer.step(true, true, 20, kFrameMs).kind, Kind::Return);
    EXPECT_EQ(pacer.step(true, true, 30, kFrameMs).kind, Kind::Return);
    EXPECT_EQ(pacer.step(true, true, 36, kFrameMs).kind, Kind::Present);
    pacer.presented(36);
    EXPECT_EQ(pacer.step(false, false, 37, kFrameMs).kind, Kind::Sleep);
    // A click: the poll that takes it returns; the next shows its answer,
    // however soon after the last frame.
    EXPECT_EQ(pacer.step(true, true, 40, kFrameMs).kind, Kind::Return);
    pacer.tookInput();
    EXPECT_EQ(pacer.step(false, true, 41, kFrameMs).kind, Kind::Present);
    pacer.presented(41);
    // Shown, the answer is done: motion alone waits for the frame time again.
    EXPECT_EQ(pacer.step(false, true, 45, kFrameMs), (PollStep{Kind::Wait, 12}));
}

}  // namespace
}  // namespace kelp

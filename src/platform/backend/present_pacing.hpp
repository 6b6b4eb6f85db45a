// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace kelp {

// What a window's poll knows, once it has taken the waiting events, to
// decide whether it shows the frame, returns or sleeps. Times in ms.
struct PollFacts {
    bool applied = false;  // this poll applied waiting input
    bool stale = false;    // the framebuffer differs from the frame on screen
    // An earlier poll since the last present applied a button transition or
    // a key: what changed since is the program's answer to it.
    bool answersInput = false;
    bool presentedOnce = false;
    std::uint64_t now = 0;
    std::uint64_t lastPresent = 0;
    std::uint64_t staleSince = 0;  // when the frame became stale
};

struct PollStep {
    enum class Kind {
        Return,   // back to the program, which has input to look at
        Present,  // show the frame, then back to the program
        Wait,     // wait for an event at most timeoutMs, then back
        Sleep,    // nothing to show: wait for the next event
    };
    Kind kind = Kind::Return;
    std::uint64_t timeoutMs = 0;
    bool operator==(const PollStep&) const = default;
};

// The poll rule with its pacing: a frame that answers a click or a key is
// shown at once; a frame changed by pointer motion only is shown at most
// once per frameMs, also while motion keeps coming; a current frame with
// nothing waiting sleeps until the next event.
PollStep NextPollStep(const PollFacts& facts, std::uint64_t frameMs);

// The pacing state a display keeps between its polls, for NextPollStep: when
// the frame on the screen went stale, when it was last shown, and whether a
// click or key taken earlier is still to be answered on the screen.
class PresentPacer {
public:
    // The step for a poll that has applied its input (applied) and finds
    // the frame stale or not, at now.
    PollStep step(bool applied, bool stale, std::uint64_t now, std::uint64_t frameMs) {
        if (stale && !staleNoted_) {
            staleNoted_ = true;
            staleSince_ = now;
        }
        return NextPollStep({.applied = applied,
                             .stale = stale,
                             .answersInput = inputToAnswer_,
                             .presentedOnce = presentedOnce_,
                             .now = now,
                             .lastPresent = lastPresent_,
                             .staleSince = staleSince_},
                            frameMs);
    }
    // The frame was shown at now: it answers what was taken before.
    void presented(std::uint64_t now) {
        staleNoted_ = false;
        lastPresent_ = now;
        presentedOnce_ = true;
        inputToAnswer_ = false;
    }
    // After the step: this poll took a click, a key or a dropped file, which
    // the frames from now on answer.
    void tookInput() { inputToAnswer_ = true; }

private:
    bool staleNoted_ = false;
    std::uint64_t staleSince_ = 0;
    std::uint64_t lastPresent_ = 0;
    bool presentedOnce_ = false;
    bool inputToAnswer_ = false;
};

}  // namespace kelp

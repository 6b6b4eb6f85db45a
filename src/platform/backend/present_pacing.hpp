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

}  // namespace kelp

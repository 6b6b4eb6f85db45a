// SPDX-License-Identifier: MIT
#include "platform/backend/present_pacing.hpp"

namespace kelp {

PollStep NextPollStep(const PollFacts& facts, std::uint64_t frameMs) {
    using Kind = PollStep::Kind;
    if (facts.applied) {
        // Input keeps coming (a drag): an answer is shown now, motion only
        // once a frame time.
        const bool due = facts.answersInput || facts.now - facts.staleSince >= frameMs;
        return {facts.stale && due ? Kind::Present : Kind::Return};
    }
    if (!facts.stale) return {Kind::Sleep};
    const std::uint64_t sinceLast = facts.now - facts.lastPresent;
    if (facts.answersInput || !facts.presentedOnce || sinceLast >= frameMs) return {Kind::Present};
    // Shown at most once a frame time, so a loop that redraws on every pass
    // does not spin either.
    return {Kind::Wait, frameMs - sinceLast};
}

}  // namespace kelp

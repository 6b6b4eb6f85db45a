// SPDX-License-Identifier: MIT
#pragma once

// Script steps for the file commands of the main screen (640 x 350): the
// questions they ask and how a user answers them, choosing a file and an
// icon, saving and loading, and leaving with or without the unsaved-work
// question. Each step ends with a pause, as a user's does: the main loop
// drops presses that come while a command is finishing.

#include <functional>
#include <string>
#include <string_view>

#include "platform/backend/headless_backend.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/main_screen_points.hpp"
#include "support/program_run.hpp"

namespace kelp::test::steps {

struct Question {
    std::string_view message, left, centre, right;
};
inline constexpr Question kVerifySave{"//C1Verify Save Icon:", "Continue", "", "Abort"};
inline constexpr Question kVerifyLoad{"//C1Verify Load New Image:", "Continue", "", "Abort"};
inline constexpr Question kResize{"//C1Resize?", "Yes", "", "No"};
inline constexpr Question kNewFile{"//C1New File?", "Yes", "", "No"};
inline constexpr Question kDimensions{"//C4Error: Destination icon must have the same dimensions.",
                                      "", "Continue", ""};
inline constexpr Question kMagnifyOff{"Magnify must be Off", "", "Continue", ""};
inline constexpr Question kUnsavedLoad{"//C4Current icon has not been saved", "Continue", "",
                                       "Abort"};
inline constexpr Question kUnsavedExit{"//C4Current Icon has not been saved", "Exit Anyway", "",
                                       "Return to Program"};

// Clicks the question's button which (1 for its first present button).
inline Script& Answer(Script& s, const Question& q, int which) {
    return Click(s, AnswerPoint(q.message, q.left, q.centre, q.right, which)).idle(2);
}

// The question's box is on the screen: its raised frame where a box of its
// width lies.
inline bool Asking(const Graphics& g, const Question& q) {
    const int buttons = !q.left.empty() + !q.centre.empty() + !q.right.empty();
    const int bw = 8 * static_cast<int>(std::max({q.left.size(), q.centre.size(), q.right.size()}));
    const int width =
        std::max(8 * (static_cast<int>(q.message.size()) + 1), (bw + 14) * buttons + 14);
    const int x1 = (639 - width) / 2;
    const int x2 = (639 + width) / 2;
    return g.pixel(x1, 149) == 15 && g.pixel(x1, 160) == 15 && g.pixel(x2, 160) == 8 &&
           g.pixel(x2, 199) == 8 && g.pixel(x1 + 3, 152) == 7;
}

// Parks the pointer, lets the screen settle and looks at it.
inline void Look(Script& s, std::function<void()> check) {
    s.move(kParkX, kParkY).idle(2).checkpoint(std::move(check));
}

// Look, counting the looks taken: a test that checks the count knows its
// script did not end before it got to them.
struct Looks {
    int taken = 0;
    void operator()(Script& s, std::function<void()> check) {
        Look(s, [this, check] {
            ++taken;
            check();
        });
    }
};

// Checks that the question is on the screen, before it is answered.
inline void ExpectAsking(Script& s, ProgramRun& run, const Question& q) {
    s.move(300, 330).idle(2).checkpoint(
        [&run, q] { EXPECT_TRUE(Asking(run.gfx(), q)) << q.message; });
}

// A typed file name that exists.
inline void UseFile(Script& s, std::string_view name) {
    Click(s, kFileName);
    s.text(name).key(13).idle(2);
}
// A typed file name that does not exist yet, answered "Yes" to make it.
inline void UseNewFile(Script& s, std::string_view name) {
    UseFile(s, name);
    Answer(s, kNewFile, 1);
}
// The icon number typed into the Icon field.
inline void ChooseIcon(Script& s, int n) {
    Click(s, kIconNumber);
    s.text(std::to_string(n)).key(13).idle(2);
}
inline void Save(Script& s) {
    Click(s, kSave);
    Answer(s, kVerifySave, 1);
}
inline void Load(Script& s) {
    Click(s, kLoad);
    Answer(s, kVerifyLoad, 1);
}

// Leaves the program: the Exit button's second click (nothing unsaved), or
// the unsaved-work question answered "Exit Anyway", each checked; then the
// information box's Continue.
inline void ExpectNoQuestionAtExit(Script& s, ProgramRun& run) {
    Click(s, kExit);
    s.move(kExit.x, kExit.y).idle().checkpoint([&run] {
        EXPECT_EQ(run.gfx().pixel(9, 240), 4) << "the Exit button is armed, no question";
    });
    Click(s, kExit);
    s.click(319, 285);
}
inline void ExpectQuestionAtExit(Script& s, ProgramRun& run) {
    Click(s, kExit);
    s.move(300, 330).idle(2).checkpoint(
        [&run] { EXPECT_TRUE(Asking(run.gfx(), kUnsavedExit)) << "the unsaved-work question"; });
    Answer(s, kUnsavedExit, 1);
    s.click(319, 285);
}

}  // namespace kelp::test::steps

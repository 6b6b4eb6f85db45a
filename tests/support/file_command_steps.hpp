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
#include "support/main_screen_probes.hpp"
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

// Where a user clicks the question's button which (1 for its first present
// button), and the click.
inline Point AnswerPointOf(const Question& q, int which) {
    return AnswerPoint(q.message, q.left, q.centre, q.right, which);
}
inline Script& Answer(Script& s, const Question& q, int which) {
    return Click(s, AnswerPointOf(q, which)).idle(2);
}

// The question's box and its button which, as the program lays them out.
inline Rect BoxOf(const Question& q) {
    return MessageBoxRect(q.message, q.left, q.centre, q.right);
}
inline Rect ButtonOf(const Question& q, int which) {
    return AnswerRect(q.message, q.left, q.centre, q.right, which);
}

// The question is up: the raised upper-left corner of its box.
inline ::testing::AssertionResult QuestionUp(const Graphics& g, const Question& q) {
    const Rect box = BoxOf(q);
    return PixelShows(g, {box.x1, box.y1}, kRaised, "the question's box");
}
// Its button which is up: the inner line of the button's raised frame.
inline ::testing::AssertionResult AnswerUp(const Graphics& g, const Question& q, int which) {
    const Rect button = ButtonOf(q, which);
    return PixelShows(g, {button.x1 + 1, button.y1 + 1}, kRaised, "the question's button");
}
// An error box is up, whatever its message: a pixel of the raised top edge
// of its Continue button, which every error box has in the same place.
inline ::testing::AssertionResult ErrorContinueUp(const Graphics& g) {
    const Rect button = AnswerRect("//C4Error:", "", "Continue", "", 1);
    return PixelShows(g, {button.x1 + 20, button.y1}, kRaised, "an error box's Continue");
}

// The question's box is on the screen: its raised frame where a box of its
// width lies.
inline bool Asking(const Graphics& g, const Question& q) {
    const Rect box = BoxOf(q);
    return QuestionUp(g, q) && g.pixel(box.x1, box.y1 + 11) == kRaised &&
           g.pixel(box.x2, box.y1 + 11) == kSunken && g.pixel(box.x2, box.y2) == kSunken &&
           g.pixel(box.x1 + 3, box.y1 + 3) == 7;
}

// What Exit shows: with the icon counted as saved it arms its button and
// waits for a second click; otherwise it asks the unsaved-work question.
enum class ExitSees { Saved, Unsaved };
inline ::testing::AssertionResult ExitShows(const Graphics& g, ExitSees expected) {
    const bool armed{Armed(g, MainButton::Exit)};
    const bool question{QuestionUp(g, kUnsavedExit)};
    if (expected == ExitSees::Saved) {
        if (armed && !question) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "Exit should be armed";
    }
    if (question && !armed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Exit should ask the question";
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
    s.move(kOnTheColourBar.x, kOnTheColourBar.y).idle(2).checkpoint([&run, q] {
        EXPECT_TRUE(Asking(run.gfx(), q)) << q.message;
    });
}

// A typed file name that exists.
inline void UseFile(Script& s, std::string_view name) {
    Click(s, kFileName);
    s.text(name).key(13).idle(2);
}
// An empty name, which opens the file selector.
inline void Browse(Script& s) {
    UseFile(s, "");
}
// Entry k of the first column of the selector's list, counted from 1.
inline void ClickEntry(Script& s, int k) {
    Click(s, SelectorEntry(k)).idle(2);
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
        EXPECT_TRUE(Armed(run.gfx(), MainButton::Exit)) << "the Exit button is armed, no question";
    });
    Click(s, kExit);
    Click(s, kInfoContinue);
}
inline void ExpectQuestionAtExit(Script& s, ProgramRun& run) {
    Click(s, kExit);
    s.move(kOnTheColourBar.x, kOnTheColourBar.y).idle(2).checkpoint([&run] {
        EXPECT_TRUE(Asking(run.gfx(), kUnsavedExit)) << "the unsaved-work question";
    });
    Answer(s, kUnsavedExit, 1);
    Click(s, kInfoContinue);
}

}  // namespace kelp::test::steps

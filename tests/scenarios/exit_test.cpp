// SPDX-License-Identifier: MIT
// Leaving the program: Exit with and without unsaved work, the window's
// close button, the information box, and the start-up failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::Click;
using test::kExit;
using test::kInfoContinue;
using test::Point;
using test::steps::kUnsavedExit;

using test::Move;

// The unsaved-work question's two buttons, and a pixel of the icon, to leave
// unsaved work.
const Point kExitAnyway = test::steps::AnswerPointOf(kUnsavedExit, 1);
const Point kReturnToProgram = test::steps::AnswerPointOf(kUnsavedExit, 2);
const Point kFirstCell = test::Cell(1, 1);

// Checks the frame by samples: full-width strips of colour 0 above row 80 and from row 310 to the
// last row (310 + 40 = 350), then small patches near the box's top left and bottom right corners.
// Pictures are text, one digit per pixel and one line per row, so "FF\nFF" is a patch of two by
// two. The areas left and right of the box are not looked at.
void ExpectInfoBoxOnClearedScreen(const Graphics& g) {
    EXPECT_TRUE(test::RegionMatches(g, 0, 0, test::Solid(640, 80, 0)));
    EXPECT_TRUE(test::RegionMatches(g, 0, 310, test::Solid(640, 40, 0)));
    EXPECT_TRUE(test::RegionMatches(g, 190, 85, "FF\nFF"));
    EXPECT_TRUE(test::RegionMatches(g, 449, 304, "88\n88"));
    EXPECT_EQ(g.pixel(193, 300), 7);
    // The "Continue" bar, 50 to 77 pixels above the bottom.
    EXPECT_TRUE(test::RegionMatches(g, 273, 272, "FF"));
    EXPECT_TRUE(test::RegionMatches(g, 280, 279, "FF"));
}

// The calls on the script only queue input; the checkpoint lambdas run later, inside run.run().
// They capture by reference, so whatever they use must still be alive at that call.
TEST(Exit, WithNothingUnsavedAsksForASecondClickThenShowsTheInfoBox) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, kExit);
    Move(s, kExit);
    s.idle().checkpoint([&] {
        EXPECT_TRUE(test::Armed(run.gfx(), MainButton::Exit)) << "armed Exit is red";
        EXPECT_TRUE(test::ButtonDown(run.gfx(), MainButton::Exit)) << "and sunken";
    });
    Click(s, kExit);
    s.move(test::kParkX, test::kParkY).idle().checkpoint([&] {
        ExpectInfoBoxOnClearedScreen(run.gfx());
        // The file selector may leave the program elsewhere; exit goes back.
        std::filesystem::current_path(std::filesystem::temp_directory_path());
    });
    Click(s, kInfoContinue);
    EXPECT_EQ(run.run(), 0);
    // The last checkpoint moved the process to the temporary directory, so this holds only if the
    // program itself went back before it ended.
    EXPECT_EQ(run.directoryAtEnd, run.dir.path());
    EXPECT_FALSE(run.backend.displayOpen());
    EXPECT_EQ(run.text.str(), "");
}

TEST(Exit, AClickBesideTheArmedButtonCancels) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    // Both frame copies are taken with the pointer parked at the same spot, so its position cannot
    // make them differ.
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        before = test::FrameCopy(run.gfx());
    });
    Click(s, kExit);
    Click(s, test::kOnTheColourBar);
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        // The whole frame is compared, so the click that cancels must not visibly pick a colour
        // either.
        EXPECT_TRUE(before == test::FrameCopy(run.gfx()));
    });
    // The run stops because the script has run out, not with the 0 of a normal exit: the program
    // was still going.
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(Exit, WithUnsavedWorkAsksAndReturnToProgramChangesNothing) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    Click(s, kFirstCell);  // now unsaved
    // Copied after the cell is drawn, so the later comparison also shows that the drawing survives
    // the question.
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        before = test::FrameCopy(run.gfx());
    });
    // One click is enough here: with unsaved work the question comes up at once, without the
    // arming click that an exit with nothing unsaved needs.
    Click(s, kExit);
    Move(s, kReturnToProgram);
    s.idle().checkpoint([&] {
        EXPECT_TRUE(test::steps::QuestionUp(run.gfx(), kUnsavedExit)) << "the question box";
        EXPECT_TRUE(test::steps::AnswerUp(run.gfx(), kUnsavedExit, 1)) << "its Exit Anyway button";
    });
    Click(s, kReturnToProgram);
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_TRUE(before == test::FrameCopy(run.gfx()));
    });
    // Going back did not count as saving, so Exit has to ask again before kExitAnyway can be
    // clicked.
    Click(s, kExit);
    Click(s, kExitAnyway);
    s.move(test::kParkX, test::kParkY).idle().checkpoint([&] {
        ExpectInfoBoxOnClearedScreen(run.gfx());
    });
    Click(s, kInfoContinue);
    EXPECT_EQ(run.run(), 0);
}

TEST(Info, OpenedAndClosedLeavesEveryPixelAsItWas) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    Click(s, kFirstCell);
    Move(s, test::kInfoMenu);
    s.idle(2).checkpoint([&] { before = test::FrameCopy(run.gfx()); });
    Click(s, test::kInfoMenu);
    Move(s, kInfoContinue);
    s.idle().checkpoint([&] { EXPECT_TRUE(test::InfoBoxUp(run.gfx())); });
    Click(s, kInfoContinue);
    Move(s, test::kInfoMenu);
    s.idle(2).checkpoint([&] { EXPECT_TRUE(before == test::FrameCopy(run.gfx())); });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(CloseButton, WithNothingUnsavedEndsAtOnce) {
    test::ProgramRun run;
    // No click on Continue is queued, so a result of 0 shows that this way out does not wait at
    // the information box.
    run.script().move(test::kParkX, test::kParkY).close().idle();
    EXPECT_EQ(run.run(), 0);
    EXPECT_FALSE(run.backend.displayOpen());
    EXPECT_EQ(run.text.str(), "");
}

TEST(CloseButton, WithUnsavedWorkAsksFirst) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, kFirstCell).close();
    Move(s, kReturnToProgram);
    s.idle().checkpoint([&] {
        EXPECT_TRUE(test::steps::QuestionUp(run.gfx(), kUnsavedExit)) << "the question box";
    });
    // Returning to the program uses up the first close request; the second one must bring the
    // question up again, or the click on kExitAnyway would have nothing to answer.
    Click(s, kReturnToProgram).close();
    Move(s, kExitAnyway);
    s.idle();
    Click(s, kExitAnyway);
    EXPECT_EQ(run.run(), 0);
    EXPECT_FALSE(run.backend.displayOpen());
}

// Inside a modal screen the close request waits: the screen finishes as
// usual, then the main loop takes the request, asking first about unsaved
// work.
TEST(CloseButton, InsideAModalScreenWaitsForItAndStillAsks) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, kFirstCell);
    Click(s, test::kInfoMenu);
    s.idle().close().idle(3);
    Move(s, kInfoContinue);
    s.idle().checkpoint([&] {
        // The request is still pending while the box is up, so the box has neither acted on it nor
        // dropped it.
        EXPECT_TRUE(run.backend.closeRequested());
        EXPECT_TRUE(test::InfoBoxUp(run.gfx())) << "the Info box is still up";
    });
    Click(s, kInfoContinue);
    Move(s, kReturnToProgram);
    s.idle().checkpoint([&] {
        EXPECT_TRUE(test::steps::QuestionUp(run.gfx(), kUnsavedExit))
            << "then the unsaved-work question";
    });
    Click(s, kExitAnyway);
    EXPECT_EQ(run.run(), 0);
}

TEST(CloseButton, DuringTheLastInfoBoxEndsAtOnce) {
    test::ProgramRun run;
    Script& s = run.script();
    Click(s, kExit);
    // The second click brings up the box that ends the program. Closing there needs no Continue
    // click, unlike the Info box opened from the menu.
    Click(s, kExit).idle(2).close().idle();
    EXPECT_EQ(run.run(), 0);
}

TEST(StartUp, FailuresEndWithTheirMessagesAndExitCodeOne) {
    enum class Fault { NoMouse, NoDisplay, NoIconFile, BrokenIconFile, NoMemory };
    struct Case {
        Fault fault;
        std::string message;
    };
    // Each case breaks one thing only, so the message can be traced to that fault.
    const Case cases[] = {
        {Fault::NoMouse, "ERROR: Mouse required"},
        {Fault::NoDisplay, "Graphics error:" + Graphics::grapherrormsg(grNotDetected)},
        {Fault::NoIconFile, "ERROR: Kelp.ICN required; not found."},
        {Fault::BrokenIconFile,
         "ERROR: Read of icon 1 in Kelp.ICN failed: icon 1 has no valid header"},
        {Fault::NoMemory, "ERROR: insufficient memory to continue (Icon TPLoad)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Display and mouse are fixed when the run is built; the file and memory faults are set up
        // afterwards, but before run.run() starts the program.
        test::ProgramRun run(HeadlessBackend::Options{.display = c.fault != Fault::NoDisplay,
                                                      .mouse = c.fault != Fault::NoMouse});
        if (c.fault == Fault::NoIconFile) std::filesystem::remove(run.dir / "Kelp.ICN");
        if (c.fault == Fault::BrokenIconFile) {
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file, so the four bytes are on disk before the program reads it.
            std::ofstream(run.dir / "Kelp.ICN", std::ios::binary | std::ios::trunc)
                << "\xFF\xFF\xFF\xFF";
        }
        if (c.fault == Fault::NoMemory) run.platform.memory.setLimits(4096, 100);
        EXPECT_EQ(run.run(), 1);
        // Compared as a whole, so a second message or any other extra output fails the case too.
        EXPECT_EQ(run.text.str(), c.message + "\n");
        EXPECT_FALSE(run.backend.displayOpen());
    }
}

}  // namespace
}  // namespace kelp

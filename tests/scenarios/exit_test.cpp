// SPDX-License-Identifier: MIT
// Leaving the program: Exit with and without unsaved work, the window's
// close button, the information box, and the start-up failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

// The Exit button, the unsaved-work question's two buttons, and the
// "Continue" bar of the information box on 640 x 350.
constexpr int kExitX = 40, kExitY = 244;
constexpr int kExitAnywayX = 240, kReturnX = 400, kQuestionY = 185;
constexpr int kContinueX = 319, kContinueY = 285;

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

TEST(Exit, WithNothingUnsavedAsksForASecondClickThenShowsTheInfoBox) {
    test::ProgramRun run;
    Script& s = run.script();
    s.click(kExitX, kExitY);
    s.move(kExitX, kExitY).idle().checkpoint([&] {
        EXPECT_EQ(run.gfx().pixel(9, 240), 4) << "armed Exit is red";
        EXPECT_EQ(run.gfx().pixel(7, 236), 8) << "and sunken";
    });
    s.click(kExitX, kExitY);
    s.move(test::kParkX, test::kParkY).idle().checkpoint([&] {
        ExpectInfoBoxOnClearedScreen(run.gfx());
        // The file selector may leave the program elsewhere; exit goes back.
        std::filesystem::current_path(std::filesystem::temp_directory_path());
    });
    s.click(kContinueX, kContinueY);
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(run.directoryAtEnd, run.dir.path());
    EXPECT_FALSE(run.backend.displayOpen());
    EXPECT_EQ(run.text.str(), "");
}

TEST(Exit, AClickBesideTheArmedButtonCancels) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        before = test::FrameCopy(run.gfx());
    });
    s.click(kExitX, kExitY).click(300, 330);
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_TRUE(before == test::FrameCopy(run.gfx()));
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(Exit, WithUnsavedWorkAsksAndReturnToProgramChangesNothing) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    s.click(114, 42);  // a pixel: now unsaved
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        before = test::FrameCopy(run.gfx());
    });
    s.click(kExitX, kExitY);
    s.move(kReturnX, kQuestionY).idle().checkpoint([&] {
        EXPECT_EQ(run.gfx().pixel(162, 149), 15) << "the question box";
        EXPECT_EQ(run.gfx().pixel(170, 180), 15) << "its Exit Anyway button";
    });
    s.click(kReturnX, kQuestionY);
    s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        EXPECT_TRUE(before == test::FrameCopy(run.gfx()));
    });
    s.click(kExitX, kExitY).click(kExitAnywayX, kQuestionY);
    s.move(test::kParkX, test::kParkY).idle().checkpoint([&] {
        ExpectInfoBoxOnClearedScreen(run.gfx());
    });
    s.click(kContinueX, kContinueY);
    EXPECT_EQ(run.run(), 0);
}

TEST(Info, OpenedAndClosedLeavesEveryPixelAsItWas) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    s.click(114, 42);
    s.move(20, 8).idle(2).checkpoint([&] { before = test::FrameCopy(run.gfx()); });
    s.click(20, 8);
    s.move(kContinueX, kContinueY).idle().checkpoint([&] {
        EXPECT_EQ(run.gfx().pixel(190, 85), 15) << "the information box is up";
    });
    s.click(kContinueX, kContinueY);
    s.move(20, 8).idle(2).checkpoint([&] { EXPECT_TRUE(before == test::FrameCopy(run.gfx())); });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(CloseButton, WithNothingUnsavedEndsAtOnce) {
    test::ProgramRun run;
    run.script().move(test::kParkX, test::kParkY).close().idle();
    EXPECT_EQ(run.run(), 0);
    EXPECT_FALSE(run.backend.displayOpen());
    EXPECT_EQ(run.text.str(), "");
}

TEST(CloseButton, WithUnsavedWorkAsksFirst) {
    test::ProgramRun run;
    Script& s = run.script();
    s.click(114, 42).close();
    s.move(kReturnX, kQuestionY).idle().checkpoint([&] {
        EXPECT_EQ(run.gfx().pixel(162, 149), 15) << "the question box";
    });
    s.click(kReturnX, kQuestionY).close();
    s.move(kExitAnywayX, kQuestionY).idle().click(kExitAnywayX, kQuestionY);
    EXPECT_EQ(run.run(), 0);
    EXPECT_FALSE(run.backend.displayOpen());
}

// Inside a modal screen the close request waits: the screen finishes as
// usual, then the main loop takes the request, asking first about unsaved
// work.
TEST(CloseButton, InsideAModalScreenWaitsForItAndStillAsks) {
    test::ProgramRun run;
    Script& s = run.script();
    s.click(114, 42).click(20, 8);  // a pixel, then the Info box
    s.idle().close().idle(3);
    s.move(kContinueX, kContinueY).idle().checkpoint([&] {
        EXPECT_TRUE(run.backend.closeRequested());
        EXPECT_EQ(run.gfx().pixel(190, 85), 15) << "the Info box is still up";
    });
    s.click(kContinueX, kContinueY);
    s.move(kReturnX, kQuestionY).idle().checkpoint([&] {
        EXPECT_EQ(run.gfx().pixel(162, 149), 15) << "then the unsaved-work question";
    });
    s.click(kExitAnywayX, kQuestionY);
    EXPECT_EQ(run.run(), 0);
}

TEST(CloseButton, DuringTheLastInfoBoxEndsAtOnce) {
    test::ProgramRun run;
    run.script().click(kExitX, kExitY).click(kExitX, kExitY).idle(2).close().idle();
    EXPECT_EQ(run.run(), 0);
}

TEST(StartUp, FailuresEndWithTheirMessagesAndExitCodeOne) {
    enum class Fault { NoMouse, NoDisplay, NoIconFile, BrokenIconFile, NoMemory };
    struct Case {
        Fault fault;
        std::string message;
    };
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
        test::ProgramRun run(HeadlessBackend::Options{.display = c.fault != Fault::NoDisplay,
                                                      .mouse = c.fault != Fault::NoMouse});
        if (c.fault == Fault::NoIconFile) std::filesystem::remove(run.dir / "Kelp.ICN");
        if (c.fault == Fault::BrokenIconFile) {
            std::ofstream(run.dir / "Kelp.ICN", std::ios::binary | std::ios::trunc)
                << "\xFF\xFF\xFF\xFF";
        }
        if (c.fault == Fault::NoMemory) run.platform.memory.setLimits(4096, 100);
        EXPECT_EQ(run.run(), 1);
        EXPECT_EQ(run.text.str(), c.message + "\n");
        EXPECT_FALSE(run.backend.displayOpen());
    }
}

}  // namespace
}  // namespace kelp

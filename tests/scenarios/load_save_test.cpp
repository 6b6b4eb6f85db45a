// SPDX-License-Identifier: MIT
// Whole sessions with Save and Load: where an icon is written, what a load
// does to the grid's size, the questions on the way and the saved flag as
// Exit sees it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "iconlib/icn_fixtures.hpp"
#include "platform/child_process.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::Bytes;
using test::Click;
using test::kMagnifyTool;
using test::kParkX;
using test::kParkY;
using test::ReadFile;
using test::WriteFile;
namespace steps = test::steps;
using steps::Look;

// The icon area as a picture, for an icon of width x height at the preview
// box's place for that size.
std::string IconArea(const Graphics& g, int width, int height) {
    const int left = 40 - width / 2 + 4;
    return test::RegionPicture(g, left, 32, left + width - 1, 32 + height - 1);
}

TEST(Save, AtTheAppendPositionAddsTheIconAndTheNextNumberGrows) {
    test::ProgramRun run;
    Script& s = run.script();
    steps::UseNewFile(s, "WORK.ICN");
    s.click(test::CellX(1), test::CellY(1));  // one light grey pixel
    steps::Save(s);
    Look(s, [&] {
        const Bytes file = ReadFile(run.dir / "WORK.ICN");
        ASSERT_EQ(file.size(), 326u);
        const Bytes shown = test::Picture(test::RegionPicture(
            run.gfx(), test::IconX(1), test::IconY(1), test::IconX(32), test::IconY(20)));
        EXPECT_EQ(Bytes(file.begin(), file.end() - 2), Bytes(shown.begin(), shown.end() - 2));
    });
    // Icon 2 is now the append position: the number is taken and a second
    // save appends again; saving at 1 again replaces in place.
    steps::ChooseIcon(s, 2);
    steps::Save(s);
    steps::ChooseIcon(s, 1);
    steps::Save(s);
    Look(s, [&] { EXPECT_EQ(ReadFile(run.dir / "WORK.ICN").size(), 652u); });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST(Save, OverAnIconOfOtherDimensionsIsRefusedAndTheFileUnchanged) {
    test::ProgramRun run;
    const Bytes tall = test::Picture(test::Pattern(20, 32));
    WriteFile(run.dir / "TALL.ICN", tall);
    Script& s = run.script();
    steps::UseFile(s, "TALL.ICN");  // icon 1 of 1
    steps::Save(s);
    steps::ExpectAsking(s, run, steps::kDimensions);
    steps::Answer(s, steps::kDimensions, 1);
    Look(s, [&] { EXPECT_EQ(ReadFile(run.dir / "TALL.ICN"), tall); });
    steps::ExpectQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST(Save, AbortedWritesNothingAndLeavesTheIconUnsaved) {
    test::ProgramRun run;
    Script& s = run.script();
    steps::UseNewFile(s, "WORK.ICN");
    test::Click(s, test::kSave);
    steps::Answer(s, steps::kVerifySave, 2);
    Look(s, [&] { EXPECT_EQ(ReadFile(run.dir / "WORK.ICN").size(), 0u); });
    steps::ExpectQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST(Save, IntoAFileThatHasGoneSaysSoAndKeepsTheDrawing) {
    test::ProgramRun run;
    Script& s = run.script();
    steps::UseNewFile(s, "WORK.ICN");
    s.click(test::CellX(5), test::CellY(5)).idle(2);
    Look(s, [&] { std::filesystem::remove(run.dir / "WORK.ICN"); });
    steps::Save(s);
    const steps::Question failed{"//C4Error: Open of WORK.ICN failed: No such file or directory",
                                 "", "Continue", ""};
    steps::ExpectAsking(s, run, failed);
    steps::Answer(s, failed, 1);
    Look(s, [&] {
        EXPECT_EQ(test::IconPixel(run.gfx(), 5, 5), 7);
        EXPECT_EQ(test::CellColour(run.gfx(), 5, 5), 7);
        EXPECT_FALSE(std::filesystem::exists(run.dir / "WORK.ICN"));
    });
    steps::ExpectQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

// Saves that the file system refuses, each in a process of its own: the
// failure is shown, the drawing stays and stays unsaved, the file is as it
// was.
TEST(Save, RefusedByTheFileSystemSaysSoAndLosesNothing) {
    enum class Refusal { FileSizeLimit, ReadOnlyFile };
    for (const Refusal refusal : {Refusal::FileSizeLimit, Refusal::ReadOnlyFile}) {
        test::ProgramRun run;
        Bytes icons;
        for (int i = 0; i < 10; ++i)
            icons = test::Concat({icons, test::Picture(test::Pattern(32, 20, i))});
        WriteFile(run.dir / "WORK.ICN", icons);
        Script& s = run.script();
        steps::UseFile(s, "WORK.ICN");
        steps::ChooseIcon(s, 11);  // the append position
        s.click(test::CellX(5), test::CellY(5)).idle(2);
        steps::Save(s);
        std::string seen;
        Look(s, [&] {
            if (!steps::ErrorContinueUp(run.gfx())) seen += "no error box; ";
        });
        // The error's Continue, centred in its box.
        Click(s, test::AnswerPoint("//C4Error:", "", "Continue", "", 1)).idle(2);
        Look(s, [&] {
            if (test::IconPixel(run.gfx(), 5, 5) != 7) seen += "drawing lost; ";
        });
        Click(s, test::kExit);
        Look(s, [&] {
            if (!steps::Asking(run.gfx(), steps::kUnsavedExit)) seen += "not unsaved; ";
        });
        steps::Answer(s, steps::kUnsavedExit, 1);
        Click(s, test::kInfoContinue);

        if (refusal == Refusal::ReadOnlyFile) {
            // Readable by all, writable by none, in a folder the child's
            // user owns.
            namespace fs = std::filesystem;
            fs::permissions(run.dir / "WORK.ICN",
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            test::GiveToUnprivileged(run.dir.path());
        }
        const test::ChildReport report = test::RunInChild(
            [&] {
                if (refusal == Refusal::FileSizeLimit) {
                    const rlimit limit{icons.size() + 100, icons.size() + 100};
                    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                        throw test::ChildSetUpFailed("cannot set a file-size limit");
                    }
                }
                const int code = run.run();
                return seen + (code == 0 ? "" : "exit code " + std::to_string(code));
            },
            refusal == Refusal::ReadOnlyFile ? test::ChildUser::Unprivileged
                                             : test::ChildUser::Same);
        if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
        EXPECT_FALSE(report.killed) << "signal " << report.signal;
        EXPECT_EQ(report.text, "");
        EXPECT_EQ(ReadFile(run.dir / "WORK.ICN"), icons);
    }
}

TEST(SaveAndLoad, WhileMagnifyIsDownAreRefused) {
    for (const test::Point command : {test::kSave, test::kLoad}) {
        test::ProgramRun run;
        Script& s = run.script();
        const Bytes before = ReadFile(run.dir / "Kelp.ICN");
        Click(s, kMagnifyTool);
        Click(s, command);
        steps::ExpectAsking(s, run, steps::kMagnifyOff);
        steps::Answer(s, steps::kMagnifyOff, 1);
        Look(s, [&] { EXPECT_EQ(ReadFile(run.dir / "Kelp.ICN"), before); });
        steps::ExpectNoQuestionAtExit(s, run);
        EXPECT_EQ(run.run(), 0);
    }
}

// Icons of several sizes to load from, and the file an icon is saved into
// afterwards to see exactly what the grid held.
class LoadInto32x20 : public ::testing::Test {
protected:
    LoadInto32x20() { WriteFile(run.dir / "SIZES.ICN", test::Concat({big, wide, small})); }
    // Makes SIZES.ICN current (icon 3, its last) and picks icon n.
    void UseIcon(int n) {
        steps::UseFile(s, "SIZES.ICN");
        steps::ChooseIcon(s, n);
    }
    // Saves the grid's icon as icon 1 of a new file OUT.ICN; its bytes.
    Bytes SavedIcon() {
        steps::UseNewFile(s, "OUT.ICN");
        steps::Save(s);
        Bytes out;
        Look(s, [&] { out = ReadFile(run.dir / "OUT.ICN"); });
        return out;
    }

    test::ProgramRun run;
    Script& s = run.script();
    const Bytes big = test::Picture(test::Pattern(40, 40, 1));
    const Bytes wide = test::Picture(test::Pattern(40, 10, 2));
    const Bytes small = test::Picture(test::Pattern(16, 16, 3));
};

TEST(Load, ALargerIconResizesTheGridToItsSizeWithoutAsking) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{40, 40}, Case{40, 10}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        test::ProgramRun run;
        const Bytes icon = test::Picture(test::Pattern(c.width, c.height, 1));
        WriteFile(run.dir / "BIG.ICN", icon);
        Script& s = run.script();
        steps::UseFile(s, "BIG.ICN");  // icon 1, its last
        steps::Load(s);                // no resize question follows
        Look(s, [&] {
            EXPECT_EQ(IconArea(run.gfx(), c.width, c.height), test::Pattern(c.width, c.height, 1));
        });
        steps::UseNewFile(s, "OUT.ICN");
        steps::Save(s);
        Look(s, [&] { EXPECT_EQ(ReadFile(run.dir / "OUT.ICN"), icon); });
        steps::ExpectNoQuestionAtExit(s, run);
        EXPECT_EQ(run.run(), 0);
    }
}

TEST(Load, AnIconLargerThanTheEditorCanShowIsRefused) {
    test::ProgramRun run;
    WriteFile(run.dir / "HUGE.ICN", test::Picture(test::Pattern(65, 10)));
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    steps::UseFile(s, "HUGE.ICN");
    Look(s, [&] { before = test::FrameCopy(run.gfx()); });
    steps::Load(s);
    const steps::Question refused{"//C4Error: The icon is 65 x 10; at most 64 x 64 can be edited.",
                                  "", "Continue", ""};
    steps::ExpectAsking(s, run, refused);
    steps::Answer(s, refused, 1);
    Look(s, [&] { EXPECT_TRUE(before == test::FrameCopy(run.gfx())); });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST(Load, AnIconBeyondByte65535IsCountedButRefusedWithItsReason) {
    test::ProgramRun run;
    Bytes icons;  // 33 icons of 2,054 bytes: the last starts at byte 65,728
    for (int i = 0; i < 33; ++i)
        icons = test::Concat({icons, test::Picture(test::Pattern(64, 64, i))});
    WriteFile(run.dir / "MANY.ICN", icons);
    Script& s = run.script();
    steps::UseFile(s, "MANY.ICN");  // icon 15 of 33
    steps::ChooseIcon(s, 33);
    steps::Load(s);
    const steps::Question refused{
        "//C4Error: icon 33 starts beyond byte 65,535 and cannot be read.", "", "Continue", ""};
    steps::ExpectAsking(s, run, refused);
    steps::Answer(s, refused, 1);
    steps::ChooseIcon(s, 32);
    steps::Load(s);
    Look(s, [&] { EXPECT_EQ(IconArea(run.gfx(), 64, 64), test::Pattern(64, 64, 31)); });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST_F(LoadInto32x20, ASmallerIconAsksAndYesResizes) {
    UseIcon(3);
    test::Click(s, test::kLoad);
    steps::Answer(s, steps::kVerifyLoad, 1);
    steps::ExpectAsking(s, run, steps::kResize);
    steps::Answer(s, steps::kResize, 1);
    const Bytes saved = SavedIcon();
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(saved, small);
}

TEST_F(LoadInto32x20, ASmallerIconAnsweredNoKeepsTheOldPixelsBesideIt) {
    s.click(test::CellX(32), test::CellY(20));  // a light grey pixel outside 16 x 16
    UseIcon(3);
    test::Click(s, test::kLoad);
    steps::Answer(s, steps::kUnsavedLoad, 1);
    steps::Answer(s, steps::kVerifyLoad, 1);
    steps::Answer(s, steps::kResize, 2);
    Look(s, [&] {
        EXPECT_EQ(test::IconPicture(run.gfx(), 1, 1, 16, 16), test::Pattern(16, 16, 3));
        EXPECT_EQ(test::IconPixel(run.gfx(), 32, 20), 7);
        EXPECT_EQ(test::CellColour(run.gfx(), 1, 2), test::Pattern(16, 16, 3)[1] - '0');
    });
    const Bytes saved = SavedIcon();
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(saved.size(), 326u);
}

TEST_F(LoadInto32x20, AtTheAppendPositionNothingHappens) {
    UseIcon(4);
    std::vector<std::uint8_t> before;
    Look(s, [&] { before = test::FrameCopy(run.gfx()); });
    test::Click(s, test::kLoad);  // no question
    Look(s, [&] { EXPECT_TRUE(before == test::FrameCopy(run.gfx())); });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST_F(LoadInto32x20, UnsavedWorkIsAskedForFirstAndAbortKeepsIt) {
    UseIcon(1);
    s.click(test::CellX(1), test::CellY(1));
    test::Click(s, test::kLoad);
    steps::Answer(s, steps::kUnsavedLoad, 2);
    Look(s, [&] { EXPECT_EQ(test::IconPixel(run.gfx(), 1, 1), 7); });
    // Continue, then Abort at the verify question: still unsaved.
    test::Click(s, test::kLoad);
    steps::Answer(s, steps::kUnsavedLoad, 1);
    steps::Answer(s, steps::kVerifyLoad, 2);
    steps::ExpectQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST(Load, AnIconAButtonShowsComesFromTheCacheWithoutReadingTheFile) {
    test::ProgramRun run;
    const Bytes kelp = ReadFile(run.dir / "Kelp.ICN");
    Script& s = run.script();
    // Icon 15 of Kelp.ICN, the current file at start, is the Save button's.
    Look(s, [&] { std::filesystem::remove(run.dir / "Kelp.ICN"); });
    test::Click(s, test::kLoad);
    steps::Answer(s, steps::kVerifyLoad, 1);
    steps::Answer(s, steps::kResize, 1);
    steps::UseNewFile(s, "OUT.ICN");
    steps::Save(s);
    Bytes saved;
    Look(s, [&] { saved = ReadFile(run.dir / "OUT.ICN"); });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
    // Icon 15 of the program's own file, as it was before it was removed.
    std::size_t at = 0;
    for (int n = 1; n < 15; ++n) {
        const int w1 = kelp[at] | (kelp[at + 1] << 8);
        const int h1 = kelp[at + 2] | (kelp[at + 3] << 8);
        at += 6 + 4 * ((w1 + 8) / 8) * (h1 + 1);
    }
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved, Bytes(kelp.begin() + static_cast<std::ptrdiff_t>(at),
                           kelp.begin() + static_cast<std::ptrdiff_t>(at + saved.size())));
}

// A Kelp.ICN in another folder is another file: Load reads its icon, not
// the image of the same number that a button shows from the program's own.
TEST(Load, AFileOfTheProgramsNameInAnotherFolderIsReadFromThatFile) {
    test::ProgramRun run;
    std::filesystem::create_directory(run.dir / "B");
    Bytes icons;
    for (int n = 1; n <= 15; ++n)
        icons = test::Concat({icons, test::Picture(test::Pattern(32, 20, n))});
    WriteFile(run.dir / "B" / "Kelp.ICN", icons);
    Script& s = run.script();
    steps::Browse(s);
    steps::ClickEntry(s, 2);  // ., B, .., Kelp.ICN
    steps::ClickEntry(s, 3);  // ., .., Kelp.ICN
    steps::Load(s);           // icon 15, the Save button's number
    Look(s, [&] { EXPECT_EQ(IconArea(run.gfx(), 32, 20), test::Pattern(32, 20, 15)); });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

}  // namespace
}  // namespace kelp

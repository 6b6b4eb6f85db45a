// SPDX-License-Identifier: MIT
// Whole sessions with icon files that another program changes, and with
// files that are not plain icon files: a file rewritten while it is chosen,
// counted and loaded; a file that holds less than it reports; appends by
// another program between the count and the Save; a link that leads
// nowhere typed as a new file; named pipes. The program never ends over
// them, and nothing is written where it should not be.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "iconlib/icn_fixtures.hpp"
#include "iconlib/odd_files.hpp"
#include "platform/child_process.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::Click;
using test::ReadFile;
using test::ShowsFileName;
using test::ShowsIconNumber;
using test::TextPicture;
using test::WriteFile;
namespace steps = test::steps;
using steps::Look;
// An error with the single Continue button; it holds the text the question
// refers to.
struct ErrorBox {
    explicit ErrorBox(std::string_view text) : message("//C4Error: " + std::string(text)) {}
    steps::Question question() const { return {message, "", "Continue", ""}; }
    std::string message;
};
// An icon's bytes but the two reserved ones, which getimage need not fill.
Bytes Pixels(const Bytes& icon) {
    return icon.size() < 2 ? icon : Bytes(icon.begin(), icon.end() - 2);
}

// Another program rewrites the current file again and again (cut to nothing,
// then written a few bytes at a time) while the user chooses it, picks icons,
// opens the icon table and loads. Each step is built when the one before has
// shown what it did: every load puts one of the file's icons on the screen
// or says why it cannot, and the program runs to its normal end.
TEST(FileChanges, AFileRewrittenMeanwhileIsChosenCountedAndLoadedWithoutEndingTheProgram) {
    constexpr int kRounds = 60;
    test::ProgramRun run;
    const std::vector<std::string> pictures{test::Pattern(32, 20, 1), test::Pattern(32, 20, 2),
                                            test::Pattern(32, 20, 3)};
    Bytes full;
    for (const std::string& p : pictures)
        full = test::Concat({full, test::Picture(p)});
    WriteFile(run.dir / "BUSY.ICN", full);
    std::vector<ErrorBox> reasons;
    for (int n = 1; n <= 3; ++n) {
        const std::string icon = "icon " + std::to_string(n);
        reasons.emplace_back("BUSY.ICN holds no " + icon + " now.");
        reasons.emplace_back(icon + " of BUSY.ICN is cut short and cannot be read.");
    }

    Script& s = run.script();
    steps::UseFile(s, "BUSY.ICN");  // before the other program starts: icon 3 of 3
    std::unique_ptr<test::FileRewriter> writer;
    Look(s, [&] {
        writer = std::make_unique<test::FileRewriter>(run.dir / "BUSY.ICN", full, 7, 200);
    });

    int rounds = 0, loads = 0, reasonsShown = 0;
    std::string wrong;
    std::function<void()> round;
    // After Load's verify question: the icon is on the screen, or a reason.
    const auto afterLoad = [&] {
        for (const ErrorBox& reason : reasons) {
            if (steps::Asking(run.gfx(), reason.question())) {
                ++reasonsShown;
                steps::Answer(s, reason.question(), 1);
                Look(s, round);
                return;
            }
        }
        const std::string shown = test::IconPicture(run.gfx(), 1, 1, 32, 20);
        if (std::find(pictures.begin(), pictures.end(), shown) == pictures.end()) {
            wrong += "round " + std::to_string(rounds) + ": neither an icon nor a reason; ";
        }
        ++loads;
        Look(s, round);
    };
    round = [&] {
        if (!ShowsFileName(run.gfx(), "BUSY")) wrong += "the current file changed; ";
        if (++rounds > kRounds) {
            writer.reset();
            steps::ExpectNoQuestionAtExit(s, run);
            return;
        }
        steps::UseFile(s, "BUSY.ICN");  // counted again: taken or refused
        if (rounds % 4 == 0) {
            steps::ChooseIcon(s, 0);  // the icon table
            Click(s, test::kChoiceTableExit).idle(2);
        }
        // A number beyond the count taken is dropped, and the empty number
        // opens the table too.
        steps::ChooseIcon(s, 1 + rounds % 3);
        Look(s, [&] {
            if (test::ChoiceTableUp(run.gfx())) Click(s, test::kChoiceTableExit).idle(2);
            Click(s, test::kLoad);
            Look(s, [&] {
                if (steps::Asking(run.gfx(), steps::kVerifyLoad)) {
                    steps::Answer(s, steps::kVerifyLoad, 1);
                    Look(s, afterLoad);
                } else {
                    Look(s, round);  // no icon at that number now: nothing to load
                }
            });
        });
    };
    Look(s, round);
    EXPECT_EQ(run.run(), 0) << run.text.str();
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(rounds, kRounds + 1) << "the script ended early";
    // Enough of the rounds reached a load to show something.
    EXPECT_GT(loads + reasonsShown, kRounds / 4);
}

// A file that reports 4,096 bytes and holds a few, chosen by name, is a file
// that is not an icon file: refused without a word, as such a file is.
TEST(FileChanges, AFileHoldingLessThanItReportsIsRefusedAsNoIconFile) {
    Bytes held;
    const fs::path source = test::FileHoldingLessThanItReports(held);
    if (source.empty()) GTEST_SKIP() << "no file here reports more bytes than it holds";
    test::ProgramRun run;
    fs::create_symlink(source, run.dir / "S.ICN");
    Script& s = run.script();
    steps::UseFile(s, "S.ICN");
    Look(s, [&] {
        EXPECT_TRUE(ShowsFileName(run.gfx(), "Kelp"));
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 15));
    });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0) << run.text.str();
}

// icntool, another program, appends an icon between the count the editor
// took and its Save: the Save appends after it, and the Icon button then
// names the icon just written. A replace after another append is refused
// with the reason, and the count is taken again, so the next Save replaces.
TEST(FileChanges, ASaveAfterAnotherProgramAppendedGoesAfterItsIconAndAReplaceWaits) {
    test::ProgramRun run;
    const Bytes one = test::Picture(test::Pattern(32, 20, 1));
    WriteFile(run.dir / "WORK.ICN", test::Concat({one, one}));
    WriteFile(run.dir / "other.txt", test::Bytes{});
    const auto appendByIcntool = [&](int pattern) {
        WriteFile(run.dir / "other.txt", [&] {
            const std::string text = test::Pattern(32, 20, pattern);
            return Bytes(text.begin(), text.end());
        }());
        const std::string command = "cd '" + run.dir.path().string() +
                                    "' && '" KELP_BUILD_DIR
                                    "/icntool' fromtext other.txt WORK.ICN > printed.txt";
        return std::system(command.c_str());
    };
    // Icon n of the file (all of one size), without its reserved bytes;
    // empty when the file holds no icon n.
    const auto icon = [&](int n) {
        const Bytes file = ReadFile(run.dir / "WORK.ICN");
        const std::size_t at = static_cast<std::size_t>(n - 1) * one.size();
        if (file.size() < at + one.size()) return Bytes{};
        return Pixels(Bytes(file.begin() + static_cast<std::ptrdiff_t>(at),
                            file.begin() + static_cast<std::ptrdiff_t>(at + one.size())));
    };
    const auto pattern = [](int offset) {
        return Pixels(test::Picture(test::Pattern(32, 20, offset)));
    };

    Script& s = run.script();
    steps::UseFile(s, "WORK.ICN");  // 2 icons: icon 2
    steps::ChooseIcon(s, 3);        // the append position
    s.click(test::CellX(1), test::CellY(1)).idle(2);
    const Bytes drawn = [] {
        std::string p = test::Solid(32, 20, 0);
        p[p.find('0')] = '7';
        return Pixels(test::Picture(p));
    }();
    Look(s, [&] {
        ASSERT_EQ(appendByIcntool(5), 0);
        EXPECT_EQ(ReadFile(run.dir / "printed.txt"), (Bytes{'3', '\n'}));
    });
    steps::Save(s);  // no question: appended as icon 4
    Look(s, [&] {
        EXPECT_EQ(icon(3), pattern(5));
        EXPECT_EQ(icon(4), drawn);
        EXPECT_EQ(icon(5), Bytes{});
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 4));
    });

    steps::ChooseIcon(s, 1);
    Look(s, [&] { ASSERT_EQ(appendByIcntool(6), 0); });
    steps::Save(s);
    const ErrorBox changed("WORK.ICN has changed since its icons were counted; choose again");
    steps::ExpectAsking(s, run, changed.question());
    steps::Answer(s, changed.question(), 1);
    Look(s, [&] {
        EXPECT_EQ(icon(1), pattern(1));
        EXPECT_EQ(icon(5), pattern(6));
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 1));
    });
    steps::Save(s);  // counted again: icon 1 is replaced
    Look(s, [&] {
        EXPECT_EQ(icon(1), drawn);
        EXPECT_EQ(icon(6), Bytes{});
    });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0) << run.text.str();
}

// Another program takes icons away before a Save over the last one: the
// replace is refused, and the Icon button moves to the append position of
// the file as it is now, so that the next Save adds an icon instead of
// replacing one the user has not seen.
TEST(FileChanges, ASaveAfterAnotherProgramCutTheFileMovesToItsAppendPosition) {
    test::ProgramRun run;
    const Bytes one = test::Picture(test::Pattern(32, 20, 1));
    WriteFile(run.dir / "WORK.ICN", test::Concat({one, one, one}));

    Script& s = run.script();
    steps::UseFile(s, "WORK.ICN");
    steps::ChooseIcon(s, 3);
    Look(s, [&] { WriteFile(run.dir / "WORK.ICN", one); });
    steps::Save(s);
    const ErrorBox changed("WORK.ICN has changed since its icons were counted; choose again");
    steps::ExpectAsking(s, run, changed.question());
    steps::Answer(s, changed.question(), 1);
    Look(s, [&] {
        EXPECT_EQ(ReadFile(run.dir / "WORK.ICN"), one);
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 2));
    });
    steps::Save(s);  // appended as icon 2
    Look(s, [&] {
        const Bytes file = ReadFile(run.dir / "WORK.ICN");
        ASSERT_EQ(file.size(), 2 * one.size());
        EXPECT_EQ(Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(one.size())), one);
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 2));
    });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0) << run.text.str();
}

// "New File?" answered Yes for a name that is a symbolic link leading
// nowhere: nothing is made where the link points, and a message says why.
TEST(FileChanges, ANewFileIsNotMadeThroughALinkThatLeadsNowhere) {
    test::ProgramRun run;
    fs::create_directory(run.dir / "Elsewhere");
    fs::create_symlink(run.dir / "Elsewhere" / "TARGET.ICN", run.dir / "LINK.ICN");
    Script& s = run.script();
    steps::UseFile(s, "LINK.ICN");
    steps::ExpectAsking(s, run, steps::kNewFile);
    steps::Answer(s, steps::kNewFile, 1);
    const ErrorBox taken("LINK.ICN cannot be created: File exists");
    steps::ExpectAsking(s, run, taken.question());
    steps::Answer(s, taken.question(), 1);
    Look(s, [&] {
        EXPECT_TRUE(fs::is_empty(run.dir / "Elsewhere"));
        EXPECT_TRUE(fs::is_symlink(run.dir / "LINK.ICN"));
        EXPECT_TRUE(ShowsFileName(run.gfx(), "Kelp"));
    });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0) << run.text.str();
}

// A named pipe as an icon file: chosen from the file list, typed and made
// "new", or standing as Kelp.ICN at the start. Nobody writes into the pipe,
// and only its owner could, so an open that waited would wait for ever: each
// run is a process of its own with a deadline, as an ordinary user.
TEST(FileChanges, ANamedPipeIsRefusedAndNothingWaitsForIt) {
    enum class Use { PickedFromTheList, TypedAsANewFile, AsKelpIcnAtTheStart };
    for (const Use use : {Use::PickedFromTheList, Use::TypedAsANewFile, Use::AsKelpIcnAtTheStart}) {
        SCOPED_TRACE(static_cast<int>(use));
        test::ProgramRun run;
        const char* pipe = use == Use::AsKelpIcnAtTheStart ? "Kelp.ICN" : "PIPE.ICN";
        fs::remove(run.dir / pipe);
        ASSERT_EQ(::mkfifo((run.dir / pipe).c_str(), 0444), 0);
        Script& s = run.script();
        const ErrorBox pipeTaken("PIPE.ICN cannot be created: File exists");
        std::string seen;
        const auto expect = [&](bool holds, const char* what) {
            if (!holds) seen += std::string(what) + "; ";
        };
        if (use == Use::PickedFromTheList) {
            steps::Browse(s);
            steps::ClickEntry(s, 4);  // ., .., Kelp.ICN, PIPE.ICN
        } else if (use == Use::TypedAsANewFile) {
            steps::UseFile(s, "PIPE.ICN");
            steps::Answer(s, steps::kNewFile, 1);
            const steps::Question taken = pipeTaken.question();
            Look(s, [&, taken] { expect(steps::Asking(run.gfx(), taken), "no message"); });
            steps::Answer(s, taken, 1);
        }
        Look(s,
             [&] { expect(ShowsFileName(run.gfx(), "Kelp"), "the pipe became the current file"); });
        steps::ExpectNoQuestionAtExit(s, run);
        test::GiveToUnprivileged(run.dir.path());

        const test::ChildReport report = test::RunInChild(
            [&] {
                ::alarm(30);  // a run that waits is killed
                const int code = run.run();
                if (use == Use::AsKelpIcnAtTheStart) {
                    expect(code == 1, "not exit code 1");
                    expect(run.text.str() == "ERROR: Kelp.ICN required; not found.\n",
                           "not the missing Kelp.ICN");
                } else {
                    expect(code == 0, "not the normal end");
                }
                return seen;
            },
            test::ChildUser::Unprivileged);
        if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
        EXPECT_FALSE(report.killed) << "ended by signal " << report.signal
                                    << (report.signal == SIGALRM ? ": it waited" : "");
        EXPECT_EQ(report.text, "");
        EXPECT_EQ(fs::status(run.dir / pipe).type(), fs::file_type::fifo);
    }
}

}  // namespace
}  // namespace kelp

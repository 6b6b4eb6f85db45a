// SPDX-License-Identifier: MIT
// Whole sessions with the FileType, FileName and Icon commands and the icon
// choice table: what becomes the current file and icon number, and what the
// buttons show.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "iconlib/icn_fixtures.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::Bytes;
using test::Click;
using test::kParkX;
using test::kParkY;
using test::ReadFile;
using test::ShowsFileName;
using test::ShowsIconNumber;
using test::TextPicture;
using test::WriteFile;
namespace steps = test::steps;
using steps::Look;

void Finish(Script& s, test::ProgramRun& run) {
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

TEST(FileName, ANewNameAnsweredYesMakesAnEmptyFileCurrentAtIconOne) {
    test::ProgramRun run;
    Script& s = run.script();
    steps::UseFile(s, "NEW.ICN");
    steps::ExpectAsking(s, run, steps::kNewFile);
    steps::Answer(s, steps::kNewFile, 1);
    Look(s, [&] {
        EXPECT_EQ(std::filesystem::file_size(run.dir / "NEW.ICN"), 0u);
        EXPECT_TRUE(ShowsFileName(run.gfx(), "NEW"));
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 1));
    });
    Finish(s, run);
}

TEST(FileName, ANewNameAnsweredNoIsRefusedAndTheOldNameShownAgain) {
    test::ProgramRun run;
    Script& s = run.script();
    steps::UseFile(s, "NEW.ICN");
    steps::Answer(s, steps::kNewFile, 2);
    Look(s, [&] {
        EXPECT_FALSE(std::filesystem::exists(run.dir / "NEW.ICN"));
        EXPECT_TRUE(ShowsFileName(run.gfx(), "Kelp"));
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 15));
    });
    Finish(s, run);
}

TEST(FileName, ANameWithoutAPointNamesTheFileWithoutExtension) {
    test::ProgramRun run;
    const Bytes icon = test::Picture(test::Pattern(16, 16, 5));
    WriteFile(run.dir / "ICONS", icon);
    Script& s = run.script();
    steps::UseFile(s, "icons");  // in other letter case, without a point
    Look(s, [&] {
        EXPECT_TRUE(ShowsFileName(run.gfx(), "icons"));
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 1)) << "the file's last icon";
    });
    // "icons." is the current file now: loading and saving reach ICONS.
    steps::Load(s);
    steps::Answer(s, steps::kResize, 1);
    steps::Save(s);
    Look(s, [&] {
        EXPECT_EQ(ReadFile(run.dir / "ICONS"), icon);
        EXPECT_FALSE(std::filesystem::exists(run.dir / "icons."));
    });
    Finish(s, run);
}

TEST(FileName, AFileThatIsNotAnIconFileIsRefused) {
    test::ProgramRun run;
    WriteFile(run.dir / "BAD.ICN", test::Header(0xFFFF, 0, 10));
    Script& s = run.script();
    steps::UseFile(s, "BAD.ICN");
    Look(s, [&] {
        EXPECT_TRUE(ShowsFileName(run.gfx(), "Kelp"));
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 15));
    });
    // Kelp.ICN is still current: icon 20 is its append position.
    steps::ChooseIcon(s, 20);
    Look(s, [&] { EXPECT_TRUE(ShowsIconNumber(run.gfx(), 20)); });
    Finish(s, run);
}

TEST(FileName, AFileWithFewerIconsTakesItsLastIconOrKeepsANumberWithin) {
    struct Case {
        int icons;   // in the new file
        int before;  // the icon number before
        int after;   // and after it is chosen
    };
    for (const Case c : {Case{3, 15, 3}, Case{3, 4, 4}, Case{3, 2, 2}, Case{0, 15, 1}}) {
        SCOPED_TRACE(std::to_string(c.icons) + " icons, number " + std::to_string(c.before));
        test::ProgramRun run;
        Bytes bytes;
        for (int i = 0; i < c.icons; ++i)
            bytes = test::Concat({bytes, test::IconA()});
        WriteFile(run.dir / "THREE.ICN", bytes);
        Script& s = run.script();
        if (c.before != 15) steps::ChooseIcon(s, c.before);
        steps::UseFile(s, "THREE.ICN");
        Look(s, [&] { EXPECT_TRUE(ShowsIconNumber(run.gfx(), c.after)); });
        Finish(s, run);
    }
}

// Chooses the one file besides Kelp.ICN, named onDisk and holding a 32 x 20
// pattern, from the selector, checks the button shows it as shown, and loads
// it.
void ChooseAndLoad(test::ProgramRun& run, const std::string& onDisk, const std::string& shown) {
    WriteFile(run.dir / onDisk, test::Picture(test::Pattern(32, 20, 6)));
    Script& s = run.script();
    steps::Browse(s);
    steps::ClickEntry(s, 4);  // ., .., Kelp.ICN, then the new file
    Look(s, [&run, shown] {
        EXPECT_TRUE(ShowsFileName(run.gfx(), shown));
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 1));
    });
    steps::Load(s);
    Look(s, [&run] {
        EXPECT_EQ(test::IconPicture(run.gfx(), 1, 1, 32, 20), test::Pattern(32, 20, 6));
    });
}

TEST(FileName, ALongNameChosenFromTheSelectorIsLoaded) {
    test::ProgramRun run;
    ChooseAndLoad(run, "my icons.ICN", "my icons");
    Finish(run.script(), run);
}

// A name on disk in UTF-8 shows on the FileName button and in its field in
// the font's characters (e acute is code 130), cut to 8 characters, not
// bytes; Load reads the file of the real name.
TEST(FileName, ANonAsciiNameShowsInTheFontsCharactersAndIsLoaded) {
    test::ProgramRun run;
    ChooseAndLoad(run, "\xC3\xA9t\xC3\xA9 caf\xC3\xA9.ICN", "\x82t\x82 caf\x82");
    Script& s = run.script();
    // The field shows the name, 12 characters, while a name is typed.
    Click(s, test::kFileName);
    Look(s, [&] {
        EXPECT_TRUE(
            test::RegionMatches(run.gfx(), 11, 167, TextPicture("\x82t\x82 caf\x82.ICN", 1, 7)));
    });
    s.key(13).idle(2);
    steps::ClickEntry(s, 10);  // no choice: the name comes back on the button
    Look(s, [&] { EXPECT_TRUE(ShowsFileName(run.gfx(), "\x82t\x82 caf\x82")); });
    Finish(s, run);
}

TEST(FileName, ASelectorLeftWithoutAChoiceChangesNothingAndPutsTheDirectoryBack) {
    test::ProgramRun run;
    std::filesystem::create_directory(run.dir / "SUB");
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    Look(s, [&] { before = test::FrameCopy(run.gfx()); });
    steps::Browse(s);
    steps::ClickEntry(s, 2);  // ., SUB, ..: into SUB
    steps::ClickEntry(s, 3);  // SUB holds . and .. only: past the last entry
    Look(s, [&] {
        EXPECT_EQ(std::filesystem::current_path(), run.dir.path());
        EXPECT_TRUE(before == test::FrameCopy(run.gfx()));
    });
    // The next browse starts where the last one began.
    steps::Browse(s);
    s.move(kParkX, kParkY).idle(2).checkpoint([&] {
        const std::string shown = run.dir.path().string();
        if (shown.size() > 39) return;  // a long path shows only its end
        EXPECT_TRUE(test::RegionMatches(run.gfx(), 202, 36, TextPicture(shown, 1, 7)));
    });
    steps::ClickEntry(s, 10);
    Finish(s, run);
}

TEST(IconNumber, DigitsBeyondTheNextIconNumberAreDropped) {
    test::ProgramRun run;
    Script& s = run.script();
    // Kelp.ICN holds 19 icons, so at most 20: after the 2, each digit would
    // pass it and is dropped.
    steps::ChooseIcon(s, 2197);
    Look(s, [&] { EXPECT_TRUE(ShowsIconNumber(run.gfx(), 2)); });
    steps::ChooseIcon(s, 197);  // 1, 19, then 7 dropped
    Look(s, [&] { EXPECT_TRUE(ShowsIconNumber(run.gfx(), 19)); });
    Finish(s, run);
}

TEST(FileType, ChoosingEitherEntryKeepsTPImage) {
    for (const test::Point entry : {test::kFileTypeStart, test::kFileTypeExit}) {
        test::ProgramRun run;
        Script& s = run.script();
        std::vector<std::uint8_t> before;
        Look(s, [&] { before = test::FrameCopy(run.gfx()); });
        Click(s, test::kFileType);
        test::Move(s, entry).idle(2).checkpoint(
            [&] { EXPECT_TRUE(test::FileTypeMenuUp(run.gfx())); });
        Click(s, entry).idle(2);
        Look(s, [&] { EXPECT_TRUE(before == test::FrameCopy(run.gfx())); });
        Finish(s, run);
    }
}

// A file of 20 icons of 64 x 64: cells of 77 x 91 pixels, 5 to a row and 3
// rows, so 15 icons to a page on 640 x 350.
class ChoiceTable : public ::testing::Test {
protected:
    ChoiceTable() {
        Bytes bytes;
        for (int i = 0; i < 20; ++i)
            bytes = test::Concat({bytes, test::Picture(test::Pattern(64, 64, i))});
        WriteFile(run.dir / "MANY.ICN", bytes);
        steps::UseFile(s, "MANY.ICN");  // icon 15 stays current
        Open();
    }
    // The icon number field answered with Enter at once.
    void Open() {
        Click(s, test::kIconNumber);
        s.key(13).idle(2);
    }
    // The centre of the cell in column c and row r, from 0.
    static test::Point Cell(int c, int r) { return {115 + 77 * c + 38, 24 + 91 * r + 45}; }
    // The icon's frame (72 x 72) is centred in its cell, from (118, 30) in
    // the first; the number is drawn in yellow, centred under the frame.
    static int FrameX(int c) { return 118 + 77 * c; }
    static int FrameY(int r) { return 30 + 91 * r; }
    bool NumberUnder(int c, int r, int n) {
        const int x = FrameX(c) + 35;
        const int y = FrameY(r) + 79;
        std::string text = std::to_string(n);
        return test::RegionMatches(run.gfx(), x - 4 * static_cast<int>(text.size()), y - 4,
                                   TextPicture(text, 14));
    }

    test::ProgramRun run;
    Script& s = run.script();
};

TEST_F(ChoiceTable, ShowsEachIconAtTrueSizeWithItsNumber) {
    Look(s, [&] {
        EXPECT_EQ(test::RegionPicture(run.gfx(), FrameX(1) + 4, FrameY(0) + 4, FrameX(1) + 67,
                                      FrameY(0) + 67),
                  test::Pattern(64, 64, 1))
            << "icon 2 in the second cell";
        EXPECT_TRUE(NumberUnder(0, 0, 1));
        EXPECT_TRUE(NumberUnder(4, 2, 15));
    });
    Click(s, Cell(1, 0)).idle(2);
    Look(s, [&] { EXPECT_TRUE(ShowsIconNumber(run.gfx(), 2)); });
    Finish(s, run);
}

TEST_F(ChoiceTable, NextPageBeginsWithTheLastIconAndFirstPageGoesBack) {
    Click(s, test::kChoiceTableFirstPage).idle(2);  // on the first page: ignored
    Click(s, test::kChoiceTableNextPage).idle(2);
    Look(s, [&] {
        EXPECT_TRUE(NumberUnder(0, 0, 15));
        EXPECT_TRUE(NumberUnder(0, 1, 20));
    });
    Click(s, test::kChoiceTableNextPage).idle(2);  // the page holds the last icon: ignored
    Click(s, Cell(1, 1)).idle(2);                  // empty: 21 is no icon, ignored
    Click(s, test::kChoiceTableFirstPage).idle(2);
    Look(s, [&] { EXPECT_TRUE(NumberUnder(0, 0, 1)); });
    Click(s, Cell(3, 1)).idle(2);
    Look(s, [&] { EXPECT_TRUE(ShowsIconNumber(run.gfx(), 9)); });
    Finish(s, run);
}

TEST_F(ChoiceTable, AppendPicksTheNextIconNumberAndExitKeepsTheNumber) {
    Click(s, test::kChoiceTableAppend).idle(2);
    Look(s, [&] { EXPECT_TRUE(ShowsIconNumber(run.gfx(), 21)); });
    Open();
    Click(s, test::kChoiceTableExit).idle(2);
    std::vector<std::uint8_t> after;
    Look(s, [&] {
        EXPECT_TRUE(ShowsIconNumber(run.gfx(), 21));
        EXPECT_EQ(test::CellColour(run.gfx(), 1, 1), 0) << "the grid is back";
        EXPECT_EQ(run.gfx().pixel(300, 330), 7) << "the bar is gone";
    });
    Finish(s, run);
}

TEST(ChoiceTableOfAnEmptyFile, ShowsNoIconsAndAppendPicksOne) {
    test::ProgramRun run;
    Script& s = run.script();
    steps::UseNewFile(s, "EMPTY.ICN");
    Click(s, test::kIconNumber);
    s.key(13).idle(2);
    Click(s, test::kChoiceTableFirstPage).idle(2);  // ignored
    Click(s, test::kChoiceTableNextPage).idle(2);   // ignored
    Look(s,
         [&] { EXPECT_TRUE(test::RegionMatches(run.gfx(), 100, 40, test::Solid(400, 200, 6))); });
    Click(s, test::kChoiceTableAppend).idle(2);
    Look(s, [&] { EXPECT_TRUE(ShowsIconNumber(run.gfx(), 1)); });
    Finish(s, run);
}

}  // namespace
}  // namespace kelp

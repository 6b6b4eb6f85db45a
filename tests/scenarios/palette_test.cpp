// SPDX-License-Identifier: MIT
// Whole sessions on the palette screen: the sliders and the display's
// colours, choosing and renaming colours, the palette file's name, Load and
// Save, and what a failed file operation leaves.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "iconlib/icn_fixtures.hpp"
#include "palette/palette_points.hpp"
#include "palette/rgb_fixtures.hpp"
#include "platform/child_process.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/picture.hpp"
#include "support/png_read.hpp"
#include "support/program_run.hpp"
#include "support/temp_dir.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;
namespace steps = test::steps;
namespace pal = test::palette;
using pal::Channel;
using pal::Displays;
using pal::KnobOf;
using pal::Levels;
using pal::ValueShown;
using steps::Look;
using test::Click;
using test::kDefaultPaletteFile;
using test::TextOf;
using test::TextPicture;

// The knob of 0 and of 63 (and of every value above).
constexpr int kKnobOfZero = 178;
constexpr int kKnobOf63 = 516;

void Finish(Script& s, test::ProgramRun& run) {
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

// The default table's file with one line replaced.
std::string DefaultFileWith(int colour, const std::string& line) {
    std::string text(kDefaultPaletteFile);
    return text.replace(std::size_t(32 * colour), 32, line);
}

TEST(PaletteScreen, OpensWithColourZeroAndLeavesTheMainScreenAsItWas) {
    test::ProgramRun run;
    Script& s = run.script();
    std::vector<std::uint8_t> before;
    Look(s, [&] { before = test::FrameCopy(run.gfx()); });
    pal::Open(s);
    Look(s, [&] {
        const Graphics& g = run.gfx();
        EXPECT_TRUE(pal::ShowsColourName(g, "Black"));
        EXPECT_TRUE(pal::ShowsFileName(g, "Standard.RGB"));
        for (const Channel k : {pal::kRed, pal::kGreen, pal::kBlue}) {
            EXPECT_EQ(KnobOf(g, k), kKnobOfZero) << k;
            EXPECT_EQ(ValueShown(g, k), 0) << k;
        }
        // The marker stands raised over colour 0; the others are sunken
        // black frames with their colour inside.
        EXPECT_TRUE(test::PanelAt(g, 107, 215, 159, 254, true, 0, '7'));
        for (int c = 1; c < 16; ++c) {
            const test::Point p = pal::Swatch(c);
            EXPECT_TRUE(test::PanelAt(g, p.x - 24, p.y - 17, p.x + 24, p.y + 18, false, 0, '7'))
                << c;
            EXPECT_EQ(g.pixel(p.x, p.y), c);
        }
        // The display keeps its colours until a slider or Load changes them.
        EXPECT_TRUE(Displays(g, 4, Levels(42, 0, 0)));
    });
    pal::Leave(s);
    Look(s, [&] { EXPECT_EQ(test::FrameCopy(run.gfx()), before); });
    Finish(s, run);
}

// One click after another on the red slider of colour 0: the value it
// shows, the knob, the display's red of colour 0 and, saved, the table.
TEST(PaletteSlider, GivesZeroFrom175To180And63From513To523) {
    struct Case {
        int x;
        int value;
    };
    const Case cases[] = {{300, 23}, {175, 0},  {400, 41}, {178, 0},  {300, 23}, {180, 0},
                          {181, 1},  {349, 32}, {512, 62}, {513, 63}, {300, 23}, {516, 63},
                          {400, 41}, {523, 63}, {100, 63}};  // x 100 is off the slider
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    for (const Case& c : cases) {
        pal::Slide(s, pal::kRed, c.x);
        Look(s, [&run, c] {
            SCOPED_TRACE("x " + std::to_string(c.x));
            const Graphics& g = run.gfx();
            EXPECT_EQ(ValueShown(g, pal::kRed), c.value);
            if (c.value == 0) {
                EXPECT_EQ(KnobOf(g, pal::kRed), kKnobOfZero);
            } else if (c.value == 63) {
                EXPECT_EQ(KnobOf(g, pal::kRed), kKnobOf63);
            }
            EXPECT_NE(KnobOf(g, pal::kRed), -1);
            EXPECT_TRUE(Displays(g, 0, Levels(c.value, 0, 0)));
        });
    }
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] {
        EXPECT_EQ(TextOf(run.dir / "Standard.RGB"),
                  DefaultFileWith(0, "Black               63   0   0\r\n"));
    });
    pal::Leave(s);
    Finish(s, run);
}

// A drag along the whole blue slider and past both ends, looked at after
// every move: the value never leaves 0 to 63 and follows the pointer.
TEST(PaletteSlider, ADragAcrossAndBeyondTheTrackStaysWithin0To63) {
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    std::vector<int> seen;
    // Along the track's top, where the pointer's picture stays clear of the
    // value box.
    s.move(200, 129).press();
    for (int x = 200; x >= 150; x -= 5)
        s.move(x, 129).idle().checkpoint(
            [&] { seen.push_back(ValueShown(run.gfx(), pal::kBlue)); });
    for (int x = 150; x <= 560; x += 5)
        s.move(x, 129).idle().checkpoint(
            [&] { seen.push_back(ValueShown(run.gfx(), pal::kBlue)); });
    s.release().idle(2);
    pal::Leave(s);
    Finish(s, run);

    ASSERT_FALSE(seen.empty());
    for (const int v : seen)
        EXPECT_TRUE(v >= 0 && v <= 63) << v;
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 0);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 63);
    EXPECT_EQ(seen.back(), 63) << "held past the right end";
    EXPECT_TRUE(std::is_sorted(seen.begin() + 11, seen.end())) << "left to right";
}

TEST(PaletteSlider, AStoredValueAbove63ShowsAt63AndStaysUntilItsSliderMoves) {
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    Click(s, pal::Swatch(6)).idle(2);  // Brown: 112, 72, 0
    Look(s, [&] {
        const Graphics& g = run.gfx();
        EXPECT_EQ(KnobOf(g, pal::kRed), kKnobOf63);
        EXPECT_EQ(KnobOf(g, pal::kGreen), kKnobOf63);
        EXPECT_EQ(KnobOf(g, pal::kBlue), kKnobOfZero);
        EXPECT_EQ(ValueShown(g, pal::kRed), 63);
        EXPECT_EQ(ValueShown(g, pal::kGreen), 63);
    });
    pal::Slide(s, pal::kBlue, 300);
    Look(s, [&] { EXPECT_TRUE(Displays(run.gfx(), 6, Levels(63, 63, 23))); });
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] {
        EXPECT_EQ(TextOf(run.dir / "Standard.RGB"),
                  DefaultFileWith(6, "Brown              112  72  23\r\n"));
    });
    pal::Slide(s, pal::kRed, 400);
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] {
        EXPECT_EQ(TextOf(run.dir / "Standard.RGB"),
                  DefaultFileWith(6, "Brown               41  72  23\r\n"));
    });
    pal::Leave(s);
    Finish(s, run);
}

// The frame as the display shows it, in RGB.
test::RgbImage Output(test::ProgramRun& run, const test::TempDir& dir) {
    const std::string path = (dir / "frame.png").string();
    EXPECT_TRUE(run.backend.savePng(path));
    return test::ReadPng(path).value_or(test::RgbImage{});
}

TEST(PaletteSlider, AMovementRecoloursTheWholeScreenAtOnce) {
    test::ProgramRun run;
    const test::TempDir pictures;
    Script& s = run.script();
    pal::Open(s);
    Click(s, pal::Swatch(1)).idle(2);  // Blue: 0, 0, 42
    test::RgbImage before, after;
    std::vector<std::uint8_t> indexesBefore, indexesAfter;
    Look(s, [&] {
        before = Output(run, pictures);
        indexesBefore = test::FrameCopy(run.gfx());
    });
    pal::Slide(s, pal::kRed, 516);
    Look(s, [&] {
        after = Output(run, pictures);
        indexesAfter = test::FrameCopy(run.gfx());
    });
    pal::Leave(s);
    Finish(s, run);

    ASSERT_EQ(after.width, 640);
    ASSERT_EQ(after.height, 350);
    ASSERT_EQ(before.rgb.size(), after.rgb.size());
    // Outside the red slider and its value box every pixel keeps its colour
    // number; the pixels of colour 1, the menu bar's and the icon's
    // included, all show the new mix, the others what they showed.
    const std::uint8_t newBlue[3] = {255, 0, 170};
    int recoloured = 0, wrong = 0;
    for (int y = 0; y < 350; ++y) {
        if (y >= 45 && y <= 88) continue;
        for (int x = 0; x < 640; ++x) {
            const std::size_t i = std::size_t(y) * 640 + std::size_t(x);
            if (indexesAfter[i] != indexesBefore[i]) {
                ++wrong;
                continue;
            }
            for (std::size_t ch = 0; ch < 3; ++ch) {
                const std::uint8_t expected =
                    indexesAfter[i] == 1 ? newBlue[ch] : before.rgb[3 * i + ch];
                if (after.rgb[3 * i + ch] != expected) ++wrong;
            }
            if (indexesAfter[i] == 1) ++recoloured;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(recoloured, 640 * 14) << "the menu bar is blue";
}

TEST(PaletteSwatches, APressSelectsTheCellItFallsInAndMovesTheKnobs) {
    struct Case {
        test::Point at;
        int colour;
        const char* name;
        int red, green, blue;  // as the value boxes show them
    };
    const Case cases[] = {
        {pal::Swatch(9), 9, "Lt Blue", 0, 0, 63},
        {{159, 230}, 1, "Blue", 0, 0, 42},    // the gap right of colour 0
        {{120, 256}, 8, "Gray", 21, 21, 21},  // the gap between the rows
        {pal::Swatch(4), 4, "Red", 42, 20, 20},
        {{520, 292}, 15, "Br. White", 63, 63, 63},  // the zone's far corner
        {pal::Swatch(10), 10, "Lt Green", 0, 63, 0},
    };
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    int previous = 0;
    for (const Case& c : cases) {
        Click(s, c.at).idle(2);
        Look(s, [&run, c, previous] {
            SCOPED_TRACE(c.name);
            const Graphics& g = run.gfx();
            EXPECT_TRUE(pal::ShowsColourName(g, c.name));
            EXPECT_EQ(ValueShown(g, pal::kRed), c.red);
            EXPECT_EQ(ValueShown(g, pal::kGreen), c.green);
            EXPECT_EQ(ValueShown(g, pal::kBlue), c.blue);
            EXPECT_NE(KnobOf(g, pal::kRed), -1);
            EXPECT_NE(KnobOf(g, pal::kGreen), -1);
            EXPECT_NE(KnobOf(g, pal::kBlue), -1);
            const test::Point p = pal::Swatch(c.colour);
            EXPECT_TRUE(
                test::PanelAt(g, p.x - 26, p.y - 19, p.x + 26, p.y + 20, true, c.colour, '.'))
                << "the marker";
            const test::Point old = pal::Swatch(previous);
            EXPECT_TRUE(
                test::PanelAt(g, old.x - 24, old.y - 17, old.x + 24, old.y + 18, false, 0, '7'))
                << "the previous swatch is sunken again";
        });
        previous = c.colour;
    }
    pal::Leave(s);
    Finish(s, run);
}

TEST(PaletteColourName, ATypedNameStaysAndAnEmptyOneKeepsIt) {
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    pal::Type(s, pal::kColourBox, "Deep sea");
    Look(s, [&] {
        EXPECT_TRUE(test::RegionMatches(run.gfx(), 167, 200, TextPicture("Deep sea", 1, 7)))
            << "as typed, in blue";
    });
    pal::Type(s, pal::kColourBox, "");
    Look(s, [&] { EXPECT_TRUE(pal::ShowsColourName(run.gfx(), "Deep sea")); });
    Click(s, pal::Swatch(2)).idle(2);
    Click(s, pal::Swatch(0)).idle(2);
    Look(s, [&] { EXPECT_TRUE(pal::ShowsColourName(run.gfx(), "Deep sea")); });
    // Characters past the 18th are dropped.
    Click(s, pal::Swatch(2)).idle(2);
    pal::Type(s, pal::kColourBox, "Forest of the north");
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] {
        std::string expected(kDefaultPaletteFile);
        expected.replace(0, 18, "Deep sea          ");
        expected.replace(64, 18, "Forest of the nort");
        EXPECT_EQ(TextOf(run.dir / "Standard.RGB"), expected);
    });
    pal::Leave(s);
    Finish(s, run);
}

TEST(PaletteFileName, ANewNameAnsweredYesGetsTheCurrentTableAndBecomesCurrent) {
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    pal::Slide(s, pal::kRed, 516);
    pal::Type(s, pal::kFileBox, "mine.rgb");
    steps::ExpectAsking(s, run, steps::kNewFile);
    steps::Answer(s, steps::kNewFile, 1);
    const std::string written = DefaultFileWith(0, "Black               63   0   0\r\n");
    Look(s, [&] {
        EXPECT_EQ(TextOf(run.dir / "mine.rgb"), written);
        EXPECT_TRUE(pal::ShowsFileName(run.gfx(), "mine.rgb"));
    });
    // Save writes the current file.
    pal::Slide(s, pal::kGreen, 516);
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] {
        EXPECT_EQ(TextOf(run.dir / "mine.rgb"),
                  DefaultFileWith(0, "Black               63  63   0\r\n"));
        EXPECT_FALSE(fs::exists(run.dir / "Standard.RGB"));
    });
    pal::Leave(s);
    Finish(s, run);
}

TEST(PaletteFileName, ANewNameAnsweredNoChangesNothing) {
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    pal::Type(s, pal::kFileBox, "MINE.RGB");
    steps::Answer(s, steps::kNewFile, 2);
    Look(s, [&] {
        EXPECT_FALSE(fs::exists(run.dir / "MINE.RGB"));
        EXPECT_TRUE(pal::ShowsFileName(run.gfx(), "Standard.RGB"));
    });
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] {
        EXPECT_EQ(TextOf(run.dir / "Standard.RGB"), kDefaultPaletteFile);
        EXPECT_FALSE(fs::exists(run.dir / "MINE.RGB"));
    });
    pal::Leave(s);
    Finish(s, run);
}

TEST(PaletteLoad, AppliesAllSixteenColoursAndShowsTheSelectedOne) {
    test::ProgramRun run;
    test::WriteTextFile(run.dir / "MIXED.RGB", test::MixedPaletteFile());
    Script& s = run.script();
    pal::Open(s);
    Click(s, pal::Swatch(5)).idle(2);
    pal::Type(s, pal::kFileBox, "MIXED.RGB");  // there: no question
    Look(s, [&] {
        EXPECT_TRUE(pal::ShowsFileName(run.gfx(), "MIXED.RGB"));
        EXPECT_TRUE(Displays(run.gfx(), 5, Levels(42, 0, 42))) << "not read yet";
    });
    pal::Confirm(s, pal::kLoadButton);
    Look(s, [&] {
        const Graphics& g = run.gfx();
        for (int c = 0; c < 16; ++c)
            EXPECT_TRUE(Displays(g, c, Levels(c, 63 - c, 4 * c % 64)));
        EXPECT_TRUE(pal::ShowsColourName(g, "Colour 5"));
        EXPECT_EQ(ValueShown(g, pal::kRed), 5);
        EXPECT_EQ(ValueShown(g, pal::kGreen), 58);
        EXPECT_EQ(ValueShown(g, pal::kBlue), 20);
    });
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] { EXPECT_EQ(TextOf(run.dir / "MIXED.RGB"), test::MixedPaletteFile()); });
    pal::Leave(s);
    // The colours stay after the screen is left.
    Look(s, [&] { EXPECT_TRUE(Displays(run.gfx(), 1, Levels(1, 62, 4))); });
    Finish(s, run);
}

// The file selector opens for an empty name and lists the palette files; a
// file chosen there becomes current, leaving without a choice changes
// nothing, not even the current directory.
TEST(PaletteFileName, AnEmptyNameOffersThePaletteFilesOfTheSelector) {
    test::ProgramRun run;
    test::WriteTextFile(run.dir / "MIXED.RGB", test::MixedPaletteFile());
    test::WriteTextFile(run.dir / "NOTES.TXT", "not a palette");
    fs::create_directory(run.dir / "SUB");
    Script& s = run.script();
    pal::Open(s);
    pal::Type(s, pal::kFileBox, "");
    // The list: the directories ., SUB and .., then MIXED.RGB.
    Look(s, [&] {
        EXPECT_TRUE(
            test::RegionMatches(run.gfx(), 114, 75 + 3 * 12, TextPicture("MIXED   .RGB", 1, 7)));
        EXPECT_TRUE(test::RegionMatches(run.gfx(), 114, 75 + 4 * 12, test::Solid(96, 8, 7)));
    });
    Click(s, test::SelectorEntry(2)).idle(2);  // SUB
    // An empty place in the second column: no choice.
    Click(s, {test::SelectorEntry(11).x + 150, test::SelectorEntry(11).y}).idle(2);
    Look(s, [&] {
        EXPECT_EQ(fs::current_path(), run.dir.path());
        EXPECT_TRUE(pal::ShowsFileName(run.gfx(), "Standard.RGB"));
    });
    pal::Type(s, pal::kFileBox, "");
    Click(s, test::SelectorEntry(4)).idle(2);  // MIXED.RGB
    Look(s, [&] { EXPECT_TRUE(pal::ShowsFileName(run.gfx(), "MIXED.RGB")); });
    pal::Confirm(s, pal::kLoadButton);
    Look(s, [&] { EXPECT_TRUE(Displays(run.gfx(), 3, Levels(3, 60, 12))); });
    pal::Leave(s);
    Finish(s, run);
}

// A name chosen from the list is the real name on disk, kept whole though
// the box shows only its beginning: Load reads that file, Save writes it.
TEST(PaletteFileName, ALongNameChosenFromTheListIsKeptWhole) {
    test::ProgramRun run;
    test::WriteTextFile(run.dir / "My own colours.rgb", test::MixedPaletteFile());
    Script& s = run.script();
    pal::Open(s);
    pal::Type(s, pal::kFileBox, "");
    Click(s, test::SelectorEntry(3)).idle(2);  // after . and ..
    Look(s, [&] { EXPECT_TRUE(pal::ShowsFileName(run.gfx(), "My own colours.")); });
    pal::Confirm(s, pal::kLoadButton);
    Look(s, [&] { EXPECT_TRUE(Displays(run.gfx(), 7, Levels(7, 56, 28))); });
    pal::Slide(s, pal::kRed, 523);
    pal::Confirm(s, pal::kSaveButton);
    Look(s, [&] {
        std::string expected = test::MixedPaletteFile();
        expected.replace(0, 32, test::PaletteLine("Colour 0", 63, 63, 0));
        EXPECT_EQ(TextOf(run.dir / "My own colours.rgb"), expected);
        EXPECT_EQ(std::distance(fs::directory_iterator(run.dir.path()), fs::directory_iterator{}),
                  2)
            << "Kelp.ICN and the palette file, nothing else";
    });
    pal::Leave(s);
    Finish(s, run);
}

// Files that hold no whole palette: Load says so, and the table is as it
// was, so a new file made afterwards receives the default table.
TEST(PaletteLoad, AFileWithoutAWholePaletteIsReportedAndChangesNoColour) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string mixed = test::MixedPaletteFile();
    const Case cases[] = {
        {"twelve lines", mixed.substr(0, 12 * 32),
         "//C4Error: BAD.RGB has only 12 of the 16 colours"},
        {"a word for a value", mixed.substr(0, 2 * 32) + "Colour 2          two  61   8\r\n",
         "//C4Error: BAD.RGB line 3: the red value \"two\" is not a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ProgramRun run;
        test::WriteTextFile(run.dir / "BAD.RGB", c.text);
        Script& s = run.script();
        pal::Open(s);
        pal::Type(s, pal::kFileBox, "BAD.RGB");
        pal::Confirm(s, pal::kLoadButton);
        const steps::Question error{c.message, "", "Continue", ""};
        steps::ExpectAsking(s, run, error);
        steps::Answer(s, error, 1);
        Look(s, [&] {
            const Graphics& g = run.gfx();
            EXPECT_TRUE(pal::ShowsColourName(g, "Black"));
            EXPECT_EQ(ValueShown(g, pal::kGreen), 0);
            EXPECT_TRUE(Displays(g, 2, Levels(0, 42, 0)));
        });
        pal::Type(s, pal::kFileBox, "CHECK.RGB");
        steps::Answer(s, steps::kNewFile, 1);
        Look(s, [&] { EXPECT_EQ(TextOf(run.dir / "CHECK.RGB"), kDefaultPaletteFile); });
        pal::Leave(s);
        Finish(s, run);
    }
}

// Writes that the file system refuses: the message, and the file and the
// current file name as they were.
TEST(PaletteSave, AFileThatCannotBeWrittenIsReportedAndKeepsItsName) {
    test::ProgramRun run;
    fs::create_directory(run.dir / "Standard.RGB");
    fs::create_directory(run.dir / "DIR.RGB");
    Script& s = run.script();
    pal::Open(s);
    pal::Confirm(s, pal::kSaveButton);
    const steps::Question saveFailed{"//C4Error: Write of Standard.RGB failed: Is a directory", "",
                                     "Continue", ""};
    steps::ExpectAsking(s, run, saveFailed);
    steps::Answer(s, saveFailed, 1);
    // DIR.RGB is no file, so it is offered as a new one; it cannot be made.
    pal::Type(s, pal::kFileBox, "DIR.RGB");
    steps::Answer(s, steps::kNewFile, 1);
    const steps::Question newFailed{"//C4Error: Write of DIR.RGB failed: Is a directory", "",
                                    "Continue", ""};
    steps::ExpectAsking(s, run, newFailed);
    steps::Answer(s, newFailed, 1);
    Look(s, [&] {
        EXPECT_TRUE(pal::ShowsFileName(run.gfx(), "Standard.RGB"));
        EXPECT_TRUE(fs::is_directory(run.dir / "Standard.RGB"));
        EXPECT_TRUE(fs::is_directory(run.dir / "DIR.RGB"));
    });
    pal::Leave(s);
    Finish(s, run);
}

TEST(PaletteSave, AReadOnlyFileIsReportedAndKeepsItsBytes) {
    test::ProgramRun run;
    const std::string old = test::MixedPaletteFile();
    test::WriteTextFile(run.dir / "Standard.RGB", old);
    Script& s = run.script();
    pal::Open(s);
    pal::Slide(s, pal::kRed, 516);
    pal::Confirm(s, pal::kSaveButton);
    std::string seen;
    const steps::Question failed{"//C4Error: Write of Standard.RGB failed: Permission denied", "",
                                 "Continue", ""};
    test::Move(s, test::kOnTheColourBar).idle(2).checkpoint([&] {
        if (!steps::Asking(run.gfx(), failed)) seen += "no error box; ";
    });
    steps::Answer(s, failed, 1);
    pal::Leave(s);
    steps::ExpectNoQuestionAtExit(s, run);

    fs::permissions(run.dir / "Standard.RGB",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    test::GiveToUnprivileged(run.dir.path());
    const test::ChildReport report = test::RunInChild(
        [&] {
            const int code = run.run();
            return seen + (code == 0 ? "" : "exit code " + std::to_string(code));
        },
        test::ChildUser::Unprivileged);
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_FALSE(report.killed) << "signal " << report.signal;
    EXPECT_EQ(report.text, "");
    EXPECT_EQ(TextOf(run.dir / "Standard.RGB"), old);
}

// Grid Lock's snapping is off on the palette screen and back afterwards.
TEST(PaletteScreen, ThePointerMovesFreelyThereWhileGridLockIsOn) {
    test::ProgramRun run;
    Script& s = run.script();
    pal::Open(s);
    // Snapped to its grid cell's centre, x 181 would be 179, which gives 0.
    pal::Slide(s, pal::kRed, 181);
    Look(s, [&] { EXPECT_EQ(ValueShown(run.gfx(), pal::kRed), 1); });
    pal::Leave(s);
    std::vector<std::uint8_t> offCentre;
    s.move(110, 38).idle(2).checkpoint([&] { offCentre = test::FrameCopy(run.gfx()); });
    test::Move(s, test::Cell(1, 1)).idle(2).checkpoint([&] {
        EXPECT_EQ(test::FrameCopy(run.gfx()), offCentre) << "the pointer snaps to the cell again";
    });
    Finish(s, run);
}

}  // namespace
}  // namespace kelp

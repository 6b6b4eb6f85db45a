// SPDX-License-Identifier: MIT
// The current icon file and the current palette file stay the files the
// user chose when a file list changes the current folder afterwards: the
// palette screen's list moves it for the icon file, the FileName list for
// the palette file. Load and Save read and write the chosen file, and its
// name shows as before; the same names in the new folder are not touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "iconlib/icn_fixtures.hpp"
#include "palette/palette_points.hpp"
#include "palette/rgb_fixtures.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;
namespace steps = test::steps;
namespace pal = test::palette;
using steps::Look;
using test::Bytes;
using test::Click;

// How ICONS.ICN becomes the current file.
struct IconChoice {
    const char* how;
    const char* shown;  // on the FileName button
    std::function<void(test::ProgramRun&)> choose;
};

TEST(ChosenIconFile, LoadAndSaveKeepToItAfterThePaletteListChangedFolder) {
    const IconChoice choices[] = {
        {"typed", "icons",
         [](test::ProgramRun& run) { steps::UseFile(run.script(), "icons.icn"); }},
        {"from the file list", "ICONS",
         [](test::ProgramRun& run) {
             steps::Browse(run.script());
             steps::ClickEntry(run.script(), 4);  // ., B, .., ICONS.ICN
         }},
        {"on the command line", "ICONS",
         [](test::ProgramRun& run) { run.startFile = "ICONS.ICN"; }},
    };
    const Bytes ours = test::Picture(test::Pattern(32, 20, 1));
    const Bytes theirs = test::Picture(test::Pattern(32, 20, 2));
    for (const IconChoice& c : choices) {
        SCOPED_TRACE(c.how);
        test::ProgramRun run;
        const fs::path b = run.dir / "B";
        fs::create_directory(b);
        test::WriteFile(run.dir / "ICONS.ICN", ours);
        test::WriteFile(b / "ICONS.ICN", theirs);
        test::WriteTextFile(b / "COLOURS.RGB", test::MixedPaletteFile());
        Script& s = run.script();
        c.choose(run);

        // The palette file chosen in B: B is the current folder now.
        pal::Open(s);
        pal::Type(s, pal::kFileBox, "");
        steps::ClickEntry(s, 2);  // ., B, ..
        steps::ClickEntry(s, 3);  // ., .., COLOURS.RGB
        pal::Leave(s);
        Look(s, [&] {
            EXPECT_EQ(fs::current_path(), fs::canonical(b));
            EXPECT_TRUE(test::ShowsFileName(run.gfx(), c.shown));
            EXPECT_TRUE(test::ShowsIconNumber(run.gfx(), 1));
        });

        steps::Load(s);
        Look(s, [&] {
            EXPECT_EQ(test::IconPicture(run.gfx(), 1, 1, 32, 20), test::Pattern(32, 20, 1));
        });
        steps::ChooseIcon(s, 2);
        steps::Save(s);
        Look(s, [&] {
            EXPECT_EQ(test::ReadFile(run.dir / "ICONS.ICN"), test::Concat({ours, ours}));
            EXPECT_EQ(test::ReadFile(b / "ICONS.ICN"), theirs);
            EXPECT_TRUE(test::ShowsIconNumber(run.gfx(), 2));
        });
        steps::ExpectNoQuestionAtExit(s, run);
        EXPECT_EQ(run.run(), 0);
    }
}

// How the palette file becomes current before the FileName list moves the
// folder: the default one, or a name typed on the palette screen (a file
// that is there, or a new one answered Yes).
struct PaletteChoice {
    const char* how;
    const char* name;
    const char* shown;  // in the file box, in the font's characters
    bool there;         // the file is there before it is chosen
};

TEST(ChosenPaletteFile, LoadAndSaveKeepToItAfterTheIconListChangedFolder) {
    const PaletteChoice choices[] = {
        {"the default", "Standard.RGB", "Standard.RGB", true},
        {"typed", "mixed.rgb", "mixed.rgb", true},
        {"typed, new", "NEW.RGB", "NEW.RGB", false},
    };
    for (const PaletteChoice& c : choices) {
        SCOPED_TRACE(c.how);
        test::ProgramRun run;
        const fs::path b = run.dir / "B";
        fs::create_directory(b);
        // The same names in B hold the default table and must stay so.
        if (c.there) test::WriteTextFile(run.dir / c.name, test::MixedPaletteFile());
        test::WriteTextFile(b / c.name, test::kDefaultPaletteFile);
        test::WriteFile(b / "OTHER.ICN", test::Picture(test::Pattern(32, 20, 3)));
        Script& s = run.script();
        pal::Open(s);
        if (std::string(c.how) != "the default") pal::Type(s, pal::kFileBox, c.name);
        if (!c.there) steps::Answer(s, steps::kNewFile, 1);
        pal::Leave(s);

        // An icon file chosen in B: B is the current folder now.
        steps::Browse(s);
        steps::ClickEntry(s, 2);  // ., B, .., Kelp.ICN
        steps::ClickEntry(s, 3);  // ., .., OTHER.ICN
        Look(s, [&] {
            EXPECT_EQ(fs::current_path(), fs::canonical(b));
            EXPECT_TRUE(test::ShowsFileName(run.gfx(), "OTHER"));
        });

        pal::Open(s);
        Look(s, [&] { EXPECT_TRUE(pal::ShowsFileName(run.gfx(), c.shown)); });
        const std::string before =
            c.there ? test::MixedPaletteFile() : std::string(test::kDefaultPaletteFile);
        if (c.there) {
            // The chosen file's colours, not B's default ones.
            pal::Confirm(s, pal::kLoadButton);
            Look(s, [&] { EXPECT_TRUE(pal::Displays(run.gfx(), 3, pal::Levels(3, 60, 12))); });
        }
        pal::Slide(s, pal::kRed, 523);
        pal::Confirm(s, pal::kSaveButton);
        Look(s, [&] {
            std::string expected = before;
            const std::string line0 = before.substr(0, 32);
            expected.replace(0, 32, line0.substr(0, 18) + "  63" + line0.substr(22));
            EXPECT_EQ(test::TextOf(run.dir / c.name), expected);
            EXPECT_EQ(test::TextOf(b / c.name), test::kDefaultPaletteFile);
        });
        pal::Leave(s);
        steps::ExpectNoQuestionAtExit(s, run);
        EXPECT_EQ(run.run(), 0);
    }
}

// A palette file chosen from the palette screen's list with a name in UTF-8
// shows in the font's characters in the file box; Save writes that file.
TEST(ChosenPaletteFile, ANonAsciiNameShowsInTheFontsCharacters) {
    test::ProgramRun run;
    const std::string name = "Fr\xC3\xBChling.RGB";
    test::WriteTextFile(run.dir / name, test::MixedPaletteFile());
    Script& s = run.script();
    pal::Open(s);
    pal::Type(s, pal::kFileBox, "");
    steps::ClickEntry(s, 3);  // ., .., then the file
    Look(s, [&] { EXPECT_TRUE(pal::ShowsFileName(run.gfx(), "Fr\x81hling.RGB")); });
    pal::Confirm(s, pal::kSaveButton);
    Look(s,
         [&] { EXPECT_EQ(test::TextOf(run.dir / name), std::string(test::kDefaultPaletteFile)); });
    pal::Leave(s);
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
}

}  // namespace
}  // namespace kelp

// SPDX-License-Identifier: MIT
// Load and Save with file names a spec string could not carry: blanks, and
// more characters than its file-name token holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "iconlib/icn_fixtures.hpp"
#include "icons/load_command.hpp"
#include "icons/save_command.hpp"
#include "shell/main_screen.hpp"
#include "support/file_command_steps.hpp"
#include "support/session.hpp"
#include "support/temp_dir.hpp"

namespace kelp {
namespace {

namespace steps = test::steps;

// Loads an icon and saves it again under file names with blanks or great length, using a whole
// main screen in a temporary directory. The fixture enters that directory and copies the program's
// icon file there before it builds the screen. The test then sets the file name directly in the
// document, loads icon 1 and saves it as icon 2 of the same file.
class LongFileNames : public ::testing::TestWithParam<std::string> {
protected:
    LongFileNames() : in(dir.path()) {
        std::filesystem::copy_file(KELP_ICN_PATH, dir / "Kelp.ICN");
        s.mouse.Init();
        screen.BuildMainScreen(MainScreen::kStartRequest);
    }

    // The order matters: in needs the path of dir, and screen is built from parts of s.
    // Destruction runs backwards, so in goes before dir.
    test::TempDir dir;
    test::ScopedChdir in;
    test::Session s;
    MainScreen screen{s.ctx, s.display, s.objects.selector};
};

TEST_P(LongFileNames, LoadAndSaveTheFileOfThatName) {
    const std::string name = GetParam();
    const test::Bytes icon = test::Picture(test::Pattern(32, 20, 4));
    test::WriteFile(dir / name, icon);
    Document& d = screen.document();
    d.iconFile = ChosenFile(name);
    d.iconNumber = 1;
    d.nextIconNumber = 2;

    // The answer is queued beforehand because LoadCommand asks for it before it returns.
    steps::Answer(s.backend.script(), steps::kVerifyLoad, 1);
    ASSERT_TRUE(LoadCommand(screen.editor(), d, screen.button(MainButton::Load)));
    EXPECT_EQ(test::RegionPicture(s.gfx(), 28, 32, 59, 51), test::Pattern(32, 20, 4));

    // Number 2 equals nextIconNumber, one past the file's only icon, so saving leaves the icon in
    // the file twice and moves nextIconNumber to 3.
    d.iconNumber = 2;  // appended as a second icon
    steps::Answer(s.backend.script(), steps::kVerifySave, 1);
    ASSERT_TRUE(SaveCommand(screen.editor(), d, screen.button(MainButton::Save),
                            screen.button(MainButton::IconNumber)));
    EXPECT_EQ(test::ReadFile(dir / name), test::Concat({icon, icon}));
    EXPECT_EQ(d.nextIconNumber, 3);
}

INSTANTIATE_TEST_SUITE_P(Names, LongFileNames,
                         ::testing::Values("my icons.ICN", "a rather long name for icons.icn",
                                           "two  blanks.ICN"));

}  // namespace
}  // namespace kelp

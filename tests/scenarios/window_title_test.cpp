// SPDX-License-Identifier: MIT
// The window's title follows the document: the current file as the
// FileName button shows it, the icon number, and a star while the icon is
// unsaved. It is set when it changes, and only then.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/document.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "shell/window_title.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/program_run.hpp"
#include "support/shortcut_keys.hpp"

namespace kelp {
namespace {

namespace steps = test::steps;
using test::Click;

const std::string kDash = "\xE2\x80\x93";  // the en dash, in UTF-8

TEST(WindowTitle, NamesTheFileAsItsButtonDoesTheIconAndWhetherItIsSaved) {
    struct Case {
        const char* file;
        std::int16_t icon;
        bool saved;
        std::string title;
    };
    const Case cases[] = {
        {"Kelp.ICN", 15, true, "KELP " + kDash + " Kelp.ICN #15"},
        {"MYICONS.ICN", 3, false, "KELP " + kDash + " MYICONS.ICN #3 *"},
        {"/home/me/icons/Mine.icn", 120, true, "KELP " + kDash + " Mine.icn #120"},
        {"ICONS.", 1, true, "KELP " + kDash + " ICONS. #1"},
        // The button shows eight characters of a long name.
        {"my long name.pic", 2, false, "KELP " + kDash + " my long .pic #2 *"},
        {"dir.d\\TWO.ICN", 1, true, "KELP " + kDash + " TWO.ICN #1"},
        {"K\xC3\xA4se.ICN", 4, true, "KELP " + kDash + " K\xC3\xA4se.ICN #4"},
        // Cut at 8 characters, not bytes; and a name in Latin-1, not UTF-8.
        {"abcdefg\xC3\xA4\xC3\xB6.ICN", 1, true, "KELP " + kDash + " abcdefg\xC3\xA4.ICN #1"},
        {"caf\xE9.ICN", 1, true, "KELP " + kDash + " caf?.ICN #1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Document document;
        document.iconFile = ChosenFile(c.file);
        document.iconNumber = c.icon;
        document.saved = c.saved;
        EXPECT_EQ(WindowTitle(document), c.title);
    }
}

// A session through the commands that change the document (and some that
// do not), the title looked at after each: the last title given and how
// many were given, so a title set again unchanged shows as a change.
TEST(WindowTitle, FollowsEveryCommandThatChangesTheDocument) {
    test::ProgramRun run;
    const std::string icons = (run.dir / "ICONS.ICN").string();
    test::WriteFile(icons, test::Concat({test::Picture(test::Pattern(32, 20, 1))}));
    const auto title = [](const std::string& rest) { return "KELP " + kDash + " " + rest; };
    struct Row {
        const char* what;
        std::function<void(Script&)> step;
        std::string title;
    };
    const std::vector<Row> rows{
        {"started", [](Script&) {}, title("Kelp.ICN #15")},
        {"a pixel drawn", [](Script& s) { Click(s, test::Cell(2, 2)).idle(2); },
         title("Kelp.ICN #15 *")},
        {"a tool chosen", [](Script& s) { Click(s, test::kLineTool).idle(2); },
         title("Kelp.ICN #15 *")},
        {"a new file chosen", [](Script& s) { steps::UseNewFile(s, "MY.ICN"); },
         title("MY.ICN #1 *")},
        {"saved", [](Script& s) { steps::Save(s); }, title("MY.ICN #1")},
        {"shifted", [](Script& s) { Click(s, test::kShiftLeft).idle(2); }, title("MY.ICN #1 *")},
        {"cleared",
         [](Script& s) {
             Click(s, test::kClear).idle(2);
             Click(s, test::kClear).idle(2);
         },
         title("MY.ICN #1")},
        {"undone",
         [](Script& s) {
             Click(s, test::kUndo).idle(2);
             Click(s, test::kUndo).idle(2);
         },
         title("MY.ICN #1 *")},
        {"the icon number typed", [](Script& s) { steps::ChooseIcon(s, 2); }, title("MY.ICN #2 *")},
        {"saved with Ctrl+S",
         [](Script& s) {
             s.key(test::kCtrlS).idle(2);
             steps::Answer(s, steps::kVerifySave, 1);
         },
         title("MY.ICN #2")},
        {"loaded",
         [](Script& s) {
             steps::ChooseIcon(s, 1);
             steps::Load(s);
         },
         title("MY.ICN #1")},
        {"the other height",
         [](Script& s) {
             Click(s, test::kVideoModeMenu).idle(2);
             Click(s, test::kVgaHi).idle(2);
         },
         title("MY.ICN #1")},
        {"a file dropped on the window", [&](Script& s) { s.drop(icons).idle(2); },
         title("ICONS.ICN #1")},
    };
    Script& s = run.script();
    std::size_t changes = 0;
    std::string last;
    for (const Row& row : rows) {
        row.step(s);
        if (row.title != last) ++changes;
        last = row.title;
        s.idle(2).checkpoint([&run, &row, changes] {
            SCOPED_TRACE(row.what);
            ASSERT_FALSE(run.backend.titles().empty());
            EXPECT_EQ(run.backend.titles().back(), row.title);
            EXPECT_EQ(run.backend.titles().size(), changes) << "titles given";
        });
    }
    int looked = 0;
    s.checkpoint([&] { looked = 1; });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded) << run.text.str();
    EXPECT_EQ(looked, 1) << "the session ended early";
}

}  // namespace
}  // namespace kelp

// SPDX-License-Identifier: MIT
// The icon choice table on the 640 x 480 screen, where its bar lies lower:
// its click zones are the buttons as they are drawn there.
#include "icons/icon_choice_table.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "iconlib/icn_fixtures.hpp"
#include "shell/main_screen.hpp"
#include "support/session.hpp"
#include "support/temp_dir.hpp"

namespace kelp {
namespace {

class ChoiceTableIn640x480 : public ::testing::Test {
protected:
    ChoiceTableIn640x480() : in(dir.path()) {
        std::filesystem::copy_file(KELP_ICN_PATH, dir / "Kelp.ICN");
        test::WriteFile(dir / "TWO.ICN", test::Concat({test::IconA(), test::IconB()}));
        s.mouse.Init();
        screen.BuildMainScreen("VGA 2");
        Document& d = screen.document();
        d.iconFile = ChosenFile("TWO.ICN");
        d.nextIconNumber = 3;
        d.iconNumber = 1;
    }
    // Runs the table with one click at (x, y); the number it leaves.
    std::int16_t ClickAt(int x, int y) {
        s.backend.script().move(x, y).idle(2).click(x, y);
        std::int16_t number = screen.document().iconNumber;
        IconChoiceTable(screen.editor(), screen.document(), number);
        return number;
    }

    test::TempDir dir;
    test::ScopedChdir in;
    test::Session s;
    MainScreen screen{s.ctx, s.display, s.objects.selector};
};

// The bar runs from y 436 to 477: Append at (239, 448)-(298, 462), Exit at
// (339, 448)-(393, 462).
TEST_F(ChoiceTableIn640x480, TheEdgesOfTheDrawnButtonsTakeTheClick) {
    EXPECT_EQ(ClickAt(239, 448), 3) << "Append's upper left corner";
    EXPECT_EQ(ClickAt(393, 462), 1) << "Exit's lower right corner keeps the number";
}

TEST_F(ChoiceTableIn640x480, AClickBesideTheButtonsIsIgnored) {
    // On the bar below Append, where its zone lay from the screen height.
    s.backend.script().move(268, 465).idle(2).click(268, 465);
    EXPECT_EQ(ClickAt(366, 455), 1) << "the click beside Append is ignored, Exit ends the table";
}

}  // namespace
}  // namespace kelp

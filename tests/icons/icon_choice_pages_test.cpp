// SPDX-License-Identifier: MIT
// Pages of the icon choice table on 640 x 350 for files of large icons: a
// page of several icons is followed by one that begins with its last icon,
// a page of a single icon by the icon after it, and an icon larger than the
// table is shown cut off at the table's edges and can still be chosen.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "iconlib/icn_fixtures.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/frame_compare.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::Click;
using test::Point;
namespace steps = test::steps;

// The table's face, inside its bevel: the grid's frame (90, 24)-(542, 308)
// less two pixels each way.
constexpr int kFaceLeft = 92;
constexpr int kFaceTop = 26;
constexpr int kFaceRight = 540;
constexpr int kFaceBottom = 306;

// The file the table shows: icons of w x h, icon k holding Pattern(w, h, k)
// so that each is told from the others.
void WriteIcons(const std::filesystem::path& name, int w, int h, int count) {
    test::Bytes bytes;
    for (int k = 1; k <= count; ++k)
        bytes = test::Concat({bytes, test::Picture(test::Pattern(w, h, k))});
    test::WriteFile(name, bytes);
}

// Makes the file current and opens the table: Enter at once in the Icon
// field.
void OpenTable(Script& s, const char* name) {
    steps::UseFile(s, name);
    Click(s, test::kIconNumber);
    s.key(13).idle(2);
}

// Where the first cell of a page shows its icon, and how much of it is in
// sight.
struct ShownIcon {
    Point at;  // the icon's upper-left pixel on the screen
    int width;
    int height;
};

// The first cell of the page shows icon k, as far as it is in sight.
::testing::AssertionResult PageBeginsWith(const Graphics& g, const ShownIcon& icon, int k) {
    return test::RegionMatches(g, icon.at.x, icon.at.y, test::Pattern(icon.width, icon.height, k))
           << " (expected icon " << k << " first)";
}

TEST(ChoiceTablePages, NextPageGoesOnFromTheLastIconOrFromASingleOne) {
    struct Case {
        const char* name;
        int w;
        int h;
        int icons;
        ShownIcon first;
        // The icon each page begins with: as opened, then after each click
        // on Next Page (one past the last page is ignored).
        std::vector<int> pages;
    };
    // Cells are the icon's size plus 14 x 28. 150 x 120 icons take two cells
    // in a row and one row; 200 x 150 and 460 x 282 icons one cell, the
    // latter larger than the table's face of 449 x 281 pixels.
    // clang-format off
    const std::vector<Case> cases{
        {"two to a page",       150, 120, 3, {{151, 34}, 150, 120}, {1, 2, 2}},
        {"one to a page",       200, 150, 3, {{168, 34}, 200, 150}, {1, 2, 3, 3}},
        {"larger than the table", 460, 282, 2, {{96, 30}, 445, 277}, {1, 2, 2}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        WriteIcons(run.dir / "LARGE.ICN", c.w, c.h, c.icons);
        Script& s = run.script();
        OpenTable(s, "LARGE.ICN");
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            if (page > 0) Click(s, test::kChoiceTableNextPage).idle(2);
            steps::Look(s, [&, page] {
                EXPECT_TRUE(test::ChoiceTableUp(run.gfx()));
                EXPECT_TRUE(PageBeginsWith(run.gfx(), c.first, c.pages[page])) << "page " << page;
            });
        }
        // First Page goes back to icon 1; Next Page and a click on the
        // page's first icon choose the second page's.
        Click(s, test::kChoiceTableFirstPage).idle(2);
        steps::Look(s, [&] { EXPECT_TRUE(PageBeginsWith(run.gfx(), c.first, 1)); });
        Click(s, test::kChoiceTableNextPage).idle(2);
        Click(s, {c.first.at.x + 10, c.first.at.y + 10}).idle(2);
        steps::Look(s, [&] {
            EXPECT_FALSE(test::ChoiceTableUp(run.gfx())) << "the table is closed";
            EXPECT_TRUE(test::ShowsIconNumber(run.gfx(), c.pages[1]));
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// The screen with the table of a file of one icon of w x h, as Look sees
// it; check looks at it too.
std::vector<std::uint8_t> TableOfOneIcon(int w, int h,
                                         const std::function<void(const Graphics&)>& check) {
    std::vector<std::uint8_t> frame;
    test::ProgramRun run;
    WriteIcons(run.dir / "ONE.ICN", w, h, 1);
    Script& s = run.script();
    OpenTable(s, "ONE.ICN");
    steps::Look(s, [&] {
        frame = test::FrameCopy(run.gfx());
        check(run.gfx());
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    return frame;
}

// An icon wider or higher than the table is drawn from the face's edge and
// cut off at the face: the table's bevel, its bar and the screen around
// them are as they are for a small icon, and the icon's upper-left part is
// in sight.
TEST(ChoiceTablePages, AnIconLargerThanTheTableIsCutOffAtItsFace) {
    struct Case {
        const char* name;
        int w;
        int h;
        ShownIcon shown;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"wider",             500,  60, {{96, 34}, 445,  60}},
        {"higher",            100, 320, {{134, 30}, 100, 277}},
        {"wider and higher",  460, 282, {{96, 30}, 445, 277}},
    };
    // clang-format on
    const std::vector<std::uint8_t> small = TableOfOneIcon(16, 16, [](const Graphics& g) {
        EXPECT_TRUE(PageBeginsWith(g, {{106, 34}, 16, 16}, 1));
    });
    ASSERT_FALSE(small.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> large = TableOfOneIcon(
            c.w, c.h, [&](const Graphics& g) { EXPECT_TRUE(PageBeginsWith(g, c.shown, 1)); });
        ASSERT_EQ(large.size(), small.size());
        EXPECT_EQ(
            test::DifferencesOutside(large, small, {kFaceLeft, kFaceTop, kFaceRight, kFaceBottom}),
            0)
            << "pixels off the table's face that the icon changed";
    }
}

}  // namespace
}  // namespace kelp

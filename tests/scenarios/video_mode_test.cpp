// SPDX-License-Identifier: MIT
// The Video-Mode command as a user drives it: its menu, the mode in use
// chosen again, the switch to 640 x 480 and back with what carries over and
// what does not, work not saved, and the pointer over the menu with Grid
// Lock on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/pointer_follows.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::Click;
using test::ExpectPointerFollows;
using test::IconPixel;
using test::kEgaHi;
using test::kGridLock;
using test::kVgaHi;
using test::kVideoModeMenu;
using test::Point;
namespace steps = test::steps;

using steps::Looks;

// The grid of the start icon: 32 x 20 cells of 13 pixels from
// (108, GridTop(maxY)).
using test::GridTop;
Point Cell(int maxY, int column, int row) {
    return test::CellOn(maxY, column, row);
}

// The screen shows an empty 32 x 20 icon: every cell black inside its dark
// grey lines, nothing of a grid beyond them, and a black preview box.
void ExpectEmptyIcon(const Graphics& g) {
    const int top = GridTop(g.getmaxy());
    for (int row = 1; row <= 20; ++row) {
        for (int column = 1; column <= 32; ++column) {
            const int x = 109 + 13 * (column - 1);
            const int y = top + 1 + 13 * (row - 1);
            ASSERT_TRUE(test::RegionMatches(g, x, y, test::Solid(12, 12, 0)))
                << "cell " << column << ", " << row;
        }
    }
    EXPECT_TRUE(test::RegionMatches(g, 108, top, test::Solid(417, 1, 8)));
    EXPECT_TRUE(test::RegionMatches(g, 108, top + 260, test::Solid(417, 1, 8)));
    EXPECT_TRUE(test::RegionMatches(g, 524, top, test::Solid(1, 261, 8)));
    EXPECT_TRUE(test::RegionMatches(g, 108, top + 261, test::Solid(417, 2, 0)))
        << "no row below the 20th";
    // The preview box for 32 x 20: (24, 29)-(63, 54), sunken, black inside.
    EXPECT_TRUE(test::RegionMatches(g, 24, 29, "88\n88"));
    EXPECT_TRUE(test::RegionMatches(g, 26, 31, test::Solid(36, 22, 0)));
}

// The places above the grid's lower edge are the same in both modes: the
// buttons that show the tool, Grid Lock, the colours and the file settings.
struct Region {
    const char* what;
    int x1, y1, x2, y2;
};
const std::vector<Region> kSettingsShown{
    {"tool buttons and Grid Lock", 554, 31, 632, 254},
    {"FileName and Icon", 7, 153, 80, 198},
    {"colour buttons", 7, 255, 80, 303},
};
std::vector<std::string> SettingsShown(const Graphics& g) {
    std::vector<std::string> out;
    for (const Region& r : kSettingsShown)
        out.push_back(test::RegionPicture(g, r.x1, r.y1, r.x2, r.y2));
    return out;
}
void ExpectSettingsShown(const Graphics& g, const std::vector<std::string>& shown) {
    for (std::size_t i = 0; i < kSettingsShown.size(); ++i) {
        const Region& r = kSettingsShown[i];
        EXPECT_TRUE(test::RegionMatches(g, r.x1, r.y1, shown[i])) << r.what;
    }
}

// The menu under the menu bar: its raised frame and its three entries.
void ExpectMenu(const Graphics& g, const std::string& current) {
    EXPECT_TRUE(test::RegionMatches(g, 178, 20, "FF\nFF"));
    EXPECT_TRUE(test::RegionMatches(g, 330, 83, "88\n88"));
    EXPECT_TRUE(test::RegionMatches(g, 187, 29, test::TextPicture("Current: " + current, 8, 7)));
    EXPECT_TRUE(test::RegionMatches(g, 187, 49, test::TextPicture("EGAHi { 640x350 }", 1, 7)));
    EXPECT_TRUE(test::RegionMatches(g, 187, 69, test::TextPicture("VGAHi { 640x480 }", 1, 7)));
}

// Choosing the mode in use closes the menu and leaves the screen, the icon
// in it included, exactly as it was, in either mode.
TEST(VideoMode, ChoosingTheModeInUseChangesNothing) {
    struct Case {
        const char* name;
        int maxY;
        std::string current;
        Point choice;
    };
    const std::vector<Case> cases{
        {"640 x 350", 349, "EGAHI", kEgaHi},
        {"640 x 480", 479, "VGAHI", kVgaHi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        const Graphics& g = run.gfx();
        Looks look;
        if (c.maxY == 479) {
            Click(s, kVideoModeMenu);
            Click(s, kVgaHi).idle(4);
        }
        for (int i = 1; i <= 5; ++i) {
            Click(s, Cell(c.maxY, 6 * i, 4 * i));
        }
        std::vector<std::uint8_t> before;
        look(s, [&] {
            ASSERT_EQ(g.getmaxy(), c.maxY);
            before = test::FrameCopy(g);
        });
        Click(s, kVideoModeMenu);
        look(s, [&] { ExpectMenu(g, c.current); });
        Click(s, c.choice).idle(4);
        look(s, [&] { EXPECT_TRUE(before == test::FrameCopy(g)); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
        EXPECT_EQ(look.taken, 3);
    }
}

// 640 x 350 to 640 x 480 and back: each switch rebuilds the screen for its
// height with an empty 32 x 20 icon; the tool, the colours, Grid Lock and
// the file settings carry over. A saved icon goes without a question; work
// not saved is asked about first, and once it is given up the empty icon
// needs no saving.
TEST(VideoMode, SwitchingThereAndBackRebuildsTwiceWithAnEmptyIcon) {
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    Looks look;
    Click(s, test::kLineTool);
    Click(s, test::SwatchCentre(14));
    Click(s, test::SwatchCentre(12), MouseButton::Right);
    Click(s, kGridLock);
    steps::UseNewFile(s, "NEW.ICN");
    test::DragCells(s, 2, 2, 30, 18);
    steps::Save(s);
    std::vector<std::string> settings;
    look(s, [&] {
        settings = SettingsShown(g);
        EXPECT_EQ(IconPixel(g, 2, 2), 14) << "the line is drawn";
    });

    Click(s, kVideoModeMenu);
    Click(s, kVgaHi).idle(4);
    look(s, [&] {
        ASSERT_EQ(g.getmaxy(), 479) << "switched without a question";
        EXPECT_TRUE(test::RegionMatches(g, 0, 438, test::Solid(640, 7, 0)));
        EXPECT_TRUE(test::RegionMatches(g, 40 * 9 + 6, 451, test::Solid(30, 24, 9)));
        ExpectEmptyIcon(g);
        ExpectSettingsShown(g, settings);
    });
    Click(s, kVideoModeMenu);
    look(s, [&] { ExpectMenu(g, "VGAHI"); });
    Click(s, kVgaHi).idle(4);  // the mode in use: the menu closes

    // The line tool is still the tool, in the new grid; the right button
    // draws in the right colour.
    const Point from = Cell(479, 1, 20);
    const Point to = Cell(479, 32, 20);
    test::Drag(s, from, to, MouseButton::Right);
    Click(s, kVideoModeMenu);
    Click(s, kEgaHi).idle(2);
    look(s, [&] {
        EXPECT_EQ(IconPixel(g, 32, 20), 12) << "the line is drawn";
        EXPECT_EQ(g.getmaxy(), 479) << "not yet switched";
    });
    const steps::Question& q = steps::kUnsavedLoad;
    Click(s, test::AnswerPoint(q.message, q.left, q.centre, q.right, 1, 479)).idle(4);
    look(s, [&] {
        ASSERT_EQ(g.getmaxy(), 349);
        EXPECT_TRUE(test::RegionMatches(g, 0, 315, test::Solid(640, 3, 7)));
        ExpectEmptyIcon(g);
        ExpectSettingsShown(g, settings);
    });
    steps::ExpectNoQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(look.taken, 5);
    EXPECT_TRUE(std::filesystem::exists(run.dir / "NEW.ICN"));
}

// Work not saved is asked about before it is given up; "Abort" keeps the
// mode, the screen and the drawing as they were, still unsaved.
TEST(VideoMode, WorkNotSavedIsAskedAboutAndAbortKeepsIt) {
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    Looks look;
    test::DragCells(s, 3, 3, 12, 9);
    std::vector<std::uint8_t> before;
    look(s, [&] { before = test::FrameCopy(g); });
    Click(s, kVideoModeMenu);
    Click(s, kVgaHi).idle(2);
    steps::ExpectAsking(s, run, steps::kUnsavedLoad);
    steps::Answer(s, steps::kUnsavedLoad, 2);
    look(s, [&] {
        EXPECT_EQ(g.getmaxy(), 349);
        EXPECT_TRUE(before == test::FrameCopy(g));
    });
    steps::ExpectQuestionAtExit(s, run);
    EXPECT_EQ(run.run(), 0);
    EXPECT_EQ(look.taken, 2);
}

// A magnified view ends with the screen it was on: the new screen shows the
// whole of its empty icon with the magnify button up, so the next click on
// that button selects the magnify tool again.
TEST(VideoMode, AMagnifiedViewEndsWithTheScreen) {
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    Looks look;
    Click(s, test::kMagnifyTool);
    test::DragCells(s, 1, 1, 8, 5);
    look(s, [&] { EXPECT_TRUE(test::ButtonDown(g, MainButton::ToolMagnify)) << "magnified"; });
    Click(s, kVideoModeMenu);
    Click(s, kVgaHi).idle(2);
    steps::Answer(s, steps::kUnsavedLoad, 1);  // the magnify drag counts as a change
    look(s, [&] {
        ASSERT_EQ(g.getmaxy(), 479);
        ExpectEmptyIcon(g);
        EXPECT_TRUE(test::ButtonUp(g, MainButton::ToolMagnify));
        EXPECT_TRUE(test::ToolSelected(g, ToolKind::Pixel));
    });
    Click(s, test::kMagnifyTool);
    look(s, [&] {
        EXPECT_TRUE(test::ToolSelected(g, ToolKind::Magnify));
        EXPECT_TRUE(test::ToolButtonUp(g, ToolKind::Pixel)) << "the pixel tool is not selected";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    EXPECT_EQ(look.taken, 3);
}

// With Grid Lock on the pointer moves freely over the menu, which lies over
// the grid, and snaps to the cells again once it is closed: on the same
// screen, or on the new one.
TEST(VideoMode, WithGridLockThePointerMovesFreelyOverTheMenuAndSnapsAfter) {
    struct Case {
        const char* name;
        Point choice;
        int maxY;
    };
    const std::vector<Case> cases{
        {"the mode in use", kEgaHi, 349},
        {"the other mode", kVgaHi, 479},
    };
    // Between the menu's first two entries, and inside cell (8, 1) of the
    // grid below it, off the cell's centre.
    const Point overMenu{200, 42};
    const Point overMenuToo{201, 43};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        const Graphics& g = run.gfx();
        ExpectPointerFollows(s, g, overMenu, overMenuToo, false);
        Click(s, kVideoModeMenu);
        ExpectPointerFollows(s, g, overMenu, overMenuToo, true);
        Click(s, c.choice).idle(4);
        const Point inCell = Cell(c.maxY, 8, 1);
        ExpectPointerFollows(s, g, {inCell.x - 5, inCell.y - 1}, {inCell.x - 4, inCell.y}, false);
        s.checkpoint([&] { EXPECT_EQ(g.getmaxy(), c.maxY); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

}  // namespace
}  // namespace kelp

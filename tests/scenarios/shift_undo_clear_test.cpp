// SPDX-License-Identifier: MIT
// Whole sessions with the shift buttons, Undo and Clear: what each does to
// the icon and its grid, what Undo goes back to, and the saved flag as the
// Exit command sees it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::CellX;
using test::CellY;
using test::Click;
using test::IconPixel;
using test::IconX;
using test::IconY;
using test::kClear;
using test::kExit;
using test::kLineTool;
using test::kOnTheColourBar;
using test::kPixelTool;
using test::kShiftDown;
using test::kShiftLeft;
using test::kShiftRight;
using test::kShiftUp;
using test::kUndo;
using test::Point;
using test::steps::ExitSees;
using test::steps::Look;

// A button that asks for a second click, and the second click.
Script& Confirm(Script& s, Point p) {
    Click(s, p);
    return Click(s, p);
}

// Picks the left colour on the colour bar and clicks the cells, given as
// (row, column), with the pixel tool.
void Paint(Script& s, int colour, std::initializer_list<std::pair<int, int>> cells) {
    Click(s, test::SwatchCentre(colour));
    for (auto [row, column] : cells)
        s.click(CellX(column), CellY(row));
}

// The grid cells (row1, column1) to (row2, column2) as a text picture of
// their colours, to set beside the icon's pixels.
std::string GridPicture(const Graphics& g, int row1, int column1, int row2, int column2) {
    std::string out;
    for (int row = row1; row <= row2; ++row) {
        for (int column = column1; column <= column2; ++column)
            out += "0123456789ABCDEF"[test::CellColour(g, row, column) & 15];
        out += '\n';
    }
    return out;
}

std::string IconPicture(const Graphics& g) {
    return test::RegionPicture(g, IconX(1), IconY(1), IconX(32), IconY(20));
}

// Every cell shows its icon pixel, and the black margin around the icon is
// still black (nothing of the icon wrapped into it).
void ExpectGridShowsIconInItsMargin(const Graphics& g) {
    EXPECT_EQ(GridPicture(g, 1, 1, 20, 32), IconPicture(g));
    EXPECT_TRUE(test::RegionMatches(g, IconX(0), IconY(0), test::Solid(34, 1, 0)));
    EXPECT_TRUE(test::RegionMatches(g, IconX(0), IconY(21), test::Solid(34, 1, 0)));
    EXPECT_TRUE(test::RegionMatches(g, IconX(0), IconY(0), test::Solid(1, 22, 0)));
    EXPECT_TRUE(test::RegionMatches(g, IconX(33), IconY(0), test::Solid(1, 22, 0)));
}

// The top four rows of the icon: colour 7 in the left column, E in the
// right one, three rows down.
constexpr const char* kEdgeColumns = R"(
    7000000000000000000000000000000E
    7000000000000000000000000000000E
    7000000000000000000000000000000E
    00000000000000000000000000000000
)";
constexpr const char* kShiftedLeft = R"(
    000000000000000000000000000000E0
    000000000000000000000000000000E0
    000000000000000000000000000000E0
    00000000000000000000000000000000
)";
constexpr const char* kShiftedLeftThenRight = R"(
    0000000000000000000000000000000E
    0000000000000000000000000000000E
    0000000000000000000000000000000E
    00000000000000000000000000000000
)";

TEST(Shift, LeftDropsTheLeftColumnAndOnlyUndoBringsItBack) {
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    Paint(s, 7, {{1, 1}, {2, 1}, {3, 1}});
    Paint(s, 14, {{1, 32}, {2, 32}, {3, 32}});
    Look(s, [&] { EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(1), kEdgeColumns)); });
    Click(s, kShiftLeft);
    Look(s, [&] {
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(1), kShiftedLeft));
        ExpectGridShowsIconInItsMargin(g);
        EXPECT_TRUE(test::ButtonUp(g, MainButton::ShiftLeft)) << "the shift button is up again";
    });
    Confirm(s, kUndo);
    Look(s, [&] {
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(1), kEdgeColumns));
        ExpectGridShowsIconInItsMargin(g);
    });
    // Left and back right: the dropped column stays black. Undo goes back
    // one step only, to before the shift to the right.
    Click(s, kShiftLeft);
    Click(s, kShiftRight);
    Look(s, [&] {
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(1), kShiftedLeftThenRight));
        ExpectGridShowsIconInItsMargin(g);
    });
    Confirm(s, kUndo);
    Look(s, [&] {
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(1), kShiftedLeft));
        ExpectGridShowsIconInItsMargin(g);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// Each direction, with its corners: colour E at the upper left icon pixel,
// C diagonally below it, 7 at the lower right. The pixel pushed over an
// edge is lost and black comes in at the opposite edge; Undo puts the icon
// back each time.
TEST(Shift, EachDirectionMovesTheIconOnePixelWithBlackComingIn) {
    struct Case {
        const char* name;
        Point button;
        const char* upperLeft;   // icon columns 1 to 3, rows 1 to 3
        const char* lowerRight;  // columns 30 to 32, rows 18 to 20
    };
    // clang-format off
    const std::vector<Case> cases{
        {"unshifted", {},          "E00\n0C0\n000", "000\n000\n007"},
        {"left",      kShiftLeft,  "000\nC00\n000", "000\n000\n070"},
        {"right",     kShiftRight, "0E0\n00C\n000", "000\n000\n000"},
        {"up",        kShiftUp,    "0C0\n000\n000", "000\n007\n000"},
        {"down",      kShiftDown,  "000\nE00\n0C0", "000\n000\n000"},
    };
    // clang-format on
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    Paint(s, 14, {{1, 1}});
    Paint(s, 12, {{2, 2}});
    Paint(s, 7, {{20, 32}});
    const auto expect = [&](const Case& c) {
        Look(s, [&g, c] {
            EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(1), c.upperLeft)) << c.name;
            EXPECT_TRUE(test::RegionMatches(g, IconX(30), IconY(18), c.lowerRight)) << c.name;
            ExpectGridShowsIconInItsMargin(g);
        });
    };
    expect(cases.front());
    for (std::size_t i = 1; i < cases.size(); ++i) {
        Click(s, cases[i].button);
        expect(cases[i]);
        Confirm(s, kUndo);
        expect(cases.front());
    }
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(Undo, ASecondUndoGivesTheSameScreenAsTheFirst) {
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    std::string drawn;
    std::vector<std::uint8_t> afterOne;
    Paint(s, 14, {{1, 1}, {5, 7}, {20, 32}});
    Look(s, [&] { drawn = IconPicture(g); });
    Click(s, kShiftDown);
    Confirm(s, kUndo);
    Look(s, [&] {
        afterOne = test::FrameCopy(g);
        EXPECT_EQ(IconPicture(g), drawn);
    });
    Confirm(s, kUndo);
    Look(s, [&] { EXPECT_TRUE(afterOne == test::FrameCopy(g)) << "the second Undo changed it"; });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// The pixel tool takes no snapshots: Undo takes back every stroke since the
// last one, which here is the choice of the pixel tool.
TEST(Undo, AfterPixelStrokesGoesBackToTheLastSnapshot) {
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    std::string beforeStrokes;
    Paint(s, 7, {{1, 1}});
    Click(s, kLineTool);
    Click(s, kPixelTool);
    Look(s, [&] { beforeStrokes = IconPicture(g); });
    Paint(s, 14, {{3, 3}, {10, 20}});
    s.move(CellX(1), CellY(5)).press();  // a held stroke across row 5
    for (int column = 2; column <= 8; ++column)
        s.move(CellX(column), CellY(5));
    s.release();
    Paint(s, 9, {{1, 1}, {20, 32}});
    Look(s, [&] {
        EXPECT_EQ(IconPixel(g, 8, 5), 14);
        EXPECT_EQ(IconPixel(g, 1, 1), 9);
    });
    Confirm(s, kUndo);
    Look(s, [&] {
        EXPECT_EQ(IconPicture(g), beforeStrokes);
        EXPECT_EQ(IconPixel(g, 1, 1), 7) << "the stroke before the snapshot stays";
        ExpectGridShowsIconInItsMargin(g);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

TEST(Clear, BlackensTheIconAndUndoBringsItBack) {
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    std::vector<std::uint8_t> drawn;
    Paint(s, 14, {{1, 1}, {5, 7}, {20, 32}});
    Paint(s, 2, {{1, 32}, {20, 1}, {10, 16}});
    Look(s, [&] { drawn = test::FrameCopy(g); });
    Click(s, kClear);
    s.move(kClear.x, kClear.y).idle().checkpoint([&] {
        EXPECT_TRUE(test::Armed(g, MainButton::Clear)) << "armed Clear is red";
        EXPECT_EQ(IconPixel(g, 1, 1), 14) << "nothing is cleared before the second click";
    });
    Click(s, kClear);
    Look(s, [&] {
        EXPECT_TRUE(test::RegionMatches(g, IconX(1), IconY(1), test::Solid(32, 20, 0)));
        ExpectGridShowsIconInItsMargin(g);
    });
    Confirm(s, kUndo);
    Look(s, [&] { EXPECT_TRUE(drawn == test::FrameCopy(g)) << "Undo did not restore the icon"; });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// What Exit shows after the case called name.
void LookThroughExit(Script& s, const Graphics& g, ExitSees expected, const std::string& name) {
    Click(s, kExit);
    Look(s, [&g, expected, name] { EXPECT_TRUE(test::steps::ExitShows(g, expected)) << name; });
}

TEST(Clear, CancelledBesideTheArmedButtonChangesNothing) {
    struct Case {
        const char* name;
        bool drawFirst;  // draw, so that there is unsaved work to keep
        Point cancelAt;
        ExitSees saved;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"start icon, cancelled on the colour bar", false, kOnTheColourBar,      ExitSees::Saved},
        {"drawn icon, cancelled on the colour bar", true,  kOnTheColourBar,      ExitSees::Unsaved},
        {"drawn icon, cancelled on a grid cell",    true,  {CellX(6), CellY(4)}, ExitSees::Unsaved},
        {"drawn icon, cancelled on Undo",           true,  kUndo,                ExitSees::Unsaved},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        const Graphics& g = run.gfx();
        std::vector<std::uint8_t> before;
        if (c.drawFirst) Paint(s, 14, {{1, 1}, {4, 6}, {20, 32}});
        Look(s, [&] { before = test::FrameCopy(g); });
        Click(s, kClear);
        Click(s, c.cancelAt);
        Look(s, [&] { EXPECT_TRUE(before == test::FrameCopy(g)) << c.name << ": screen changed"; });
        LookThroughExit(s, g, c.saved, c.name);
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

TEST(SavedFlag, ShiftAndUndoCountAsChangesAndAClearAsSaved) {
    struct Case {
        const char* name;
        std::function<void(Script&)> act;
        ExitSees saved;
    };
    const std::vector<Case> cases{
        {"a shift of the start icon", [](Script& s) { Click(s, kShiftUp); }, ExitSees::Unsaved},
        {"Undo at start", [](Script& s) { Confirm(s, kUndo); }, ExitSees::Unsaved},
        {"Undo cancelled",
         [](Script& s) {
             Click(s, kUndo);
             Click(s, kOnTheColourBar);
         },
         ExitSees::Saved},
        {"Clear after drawing",
         [](Script& s) {
             Paint(s, 14, {{2, 2}});
             Confirm(s, kClear);
         },
         ExitSees::Saved},
        {"Clear after drawing, then Undo",
         [](Script& s) {
             Paint(s, 14, {{2, 2}});
             Confirm(s, kClear);
             Confirm(s, kUndo);
         },
         ExitSees::Unsaved},
        {"a shift, then Clear",
         [](Script& s) {
             Click(s, kShiftRight);
             Confirm(s, kClear);
         },
         ExitSees::Saved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        c.act(s);
        LookThroughExit(s, run.gfx(), c.saved, c.name);
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

}  // namespace
}  // namespace kelp

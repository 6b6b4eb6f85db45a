// SPDX-License-Identifier: MIT
// The Grid command as a user drives it: sizes typed into the dialog, a
// Border rectangle dragged in the grid, the dialog opened while magnified,
// and what Undo and Exit see afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/pointer_follows.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

using test::CellX;
using test::CellY;
using test::Click;
using test::ExpectPointerFollows;
using test::FaceShows;
using test::kBorderButton;
using test::kDialogExit;
using test::kExit;
using test::kGridButton;
using test::kHeightField;
using test::kOnTheColourBar;
using test::kUndo;
using test::kWidthField;
using test::Point;
using test::steps::ExitSees;

// The Grid button's face while its dialog is open.
constexpr int kGridButtonOpen = 2;

// Parks the pointer, lets every command finish and looks at the screen.
void Look(Script& s, std::function<void()> check) {
    s.move(test::kParkX, test::kParkY).idle(6).checkpoint(std::move(check));
}

// Picks the left colour and clicks the cells (column, row) of the start-up
// grid with the pixel tool.
void Paint(Script& s, int colour, std::initializer_list<std::pair<int, int>> cells) {
    Click(s, test::SwatchCentre(colour));
    for (auto [column, row] : cells)
        s.click(CellX(column), CellY(row));
}

// A click that ends the dialog, and the pause a user makes before the next
// one: the dialog and the main loop each drop the presses that come before
// every button is up.
void Leave(Script& s, Point p) {
    Click(s, p);
    s.idle(8);
}

// Types into an open dialog's field: the keys, then Enter.
void Type(Script& s, Point field, const std::string& keys) {
    Click(s, field);
    s.text(keys).key(13);
}

// Opens the dialog, types a width and a height ("" is Enter at once) and
// leaves through its Exit.
void TypeSize(Script& s, const std::string& width, const std::string& height) {
    Click(s, kGridButton);
    Type(s, kWidthField, width);
    Type(s, kHeightField, height);
    Leave(s, kDialogExit);
}

// The grid as it is laid out for an icon of columns x rows on 640 x 350:
// square cells as large as the grid area allows with its margin, centred in
// the area.
struct GridLayout {
    int columns;
    int rows;
    int cell;
    int left;
    int top;

    static GridLayout For(int columns, int rows) {
        const auto nearest = [](double v) { return static_cast<int>(std::lround(v)); };
        int cell = std::min(nearest(448.0 / columns), nearest(280.0 / rows));
        while (!(cell * columns + 92 + 5 < 540 && cell * rows + 26 + 4 < 306))
            --cell;
        return {columns, rows, cell, (448 - cell * columns) / 2 + 92, (280 - cell * rows) / 2 + 26};
    }
    Point Centre(int column, int row) const {
        return {left + cell * (column - 1) + cell / 2, top + cell * (row - 1) + cell / 2};
    }
};

// A Border dragged between the centres of two cells of the grid.
void DragBorder(Script& s, const GridLayout& grid, std::pair<int, int> from,
                std::pair<int, int> to) {
    Click(s, kBorderButton);
    test::Drag(s, grid.Centre(from.first, from.second), grid.Centre(to.first, to.second));
}

// The icon of an icon width x height: its upper-left pixel on the screen.
int IconLeft(int width) {
    return 44 - width / 2;
}
constexpr int kIconTop = 32;

std::string IconPicture(const Graphics& g, int width, int height) {
    return test::RegionPicture(g, IconLeft(width), kIconTop, IconLeft(width) + width - 1,
                               kIconTop + height - 1);
}

// The cells' colours, one character a cell, to set beside IconPicture.
std::string GridPicture(const Graphics& g, const GridLayout& grid) {
    std::string out;
    for (int row = 1; row <= grid.rows; ++row) {
        for (int column = 1; column <= grid.columns; ++column) {
            const Point p = grid.Centre(column, row);
            out += "0123456789ABCDEF"[g.pixel(p.x, p.y) & 15];
        }
        out += '\n';
    }
    return out;
}

// The icon is width x height with the given pixels: the preview box is made
// for that size on the brown panel (sunken bevel, black margin), and the
// grid has as many cells, each showing its pixel.
void ExpectIcon(const Graphics& g, int width, int height, const std::string& picture) {
    const int left = IconLeft(width);
    // Across the panel through the icon's first row, and down through its
    // first column.
    const std::string across = std::string(static_cast<std::size_t>(left - 5 - 3), '6') + "68800" +
                               std::string(static_cast<std::size_t>(width), '.') + "00FF" +
                               std::string(static_cast<std::size_t>(81 - left - width), '6');
    EXPECT_TRUE(test::RegionMatches(g, 3, kIconTop, across)) << "the box's row";
    std::string down;
    for (int i = 0; i < height; ++i)
        down += ".\n";
    down = "6\n8\n8\n0\n" + down + "0\nF\nF\n6\n";
    EXPECT_TRUE(test::RegionMatches(g, left, kIconTop - 4, down)) << "the box's column";
    EXPECT_TRUE(test::RegionMatches(g, left, kIconTop, picture)) << "the icon";
    const GridLayout grid = GridLayout::For(width, height);
    EXPECT_EQ(GridPicture(g, grid), IconPicture(g, width, height)) << "the cells";
    EXPECT_EQ(g.pixel(grid.left, grid.top), 8) << "the grid's first line";
    EXPECT_EQ(g.pixel(grid.left + grid.cell * width, grid.top + grid.cell * height), 8)
        << "the grid's last line";
}

void ExpectBlackIcon(const Graphics& g, int width, int height) {
    ExpectIcon(g, width, height, test::Solid(width, height, 0));
}

const GridLayout kStartGrid = GridLayout::For(32, 20);

// --- Typed sizes -------------------------------------------------------------

TEST(GridSize, TheDialogShowsTheSizeOnAGreenPressedGridButton) {
    test::ProgramRun run;
    Script& s = run.script();
    TypeSize(s, "12", "");
    Click(s, kGridButton);
    s.move(kOnTheColourBar.x, kOnTheColourBar.y).idle(2).checkpoint([&] {
        const Graphics& g = run.gfx();
        EXPECT_TRUE(FaceShows(g, MainButton::GridSize, kGridButtonOpen)) << "green";
        EXPECT_TRUE(test::ButtonDown(g, MainButton::GridSize)) << "and sunken";
        // "Width:  " then the number in three cells, blue.
        EXPECT_TRUE(test::RegionMatches(g, 94 + 8 * 8, 109, test::TextPicture(" 12", 1, 7)));
        EXPECT_TRUE(test::RegionMatches(g, 94 + 8 * 8, 126, test::TextPicture(" 20", 1, 7)));
        EXPECT_TRUE(test::RegionMatches(g, 94, 109, test::TextPicture("Width:  ", 8, 7)));
        EXPECT_TRUE(test::RegionMatches(g, 94, 126, test::TextPicture("Height: ", 8, 7)));
        EXPECT_TRUE(FaceShows(g, MainButton::GridExit, SpecOf(MainButton::GridExit).faceColour))
            << "Exit is red";
    });
    Leave(s, kDialogExit);
    Look(s, [&] {
        EXPECT_TRUE(
            FaceShows(run.gfx(), MainButton::GridSize, SpecOf(MainButton::GridSize).faceColour))
            << "the Grid button is grey again";
        EXPECT_TRUE(test::ButtonUp(run.gfx(), MainButton::GridSize)) << "and raised";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// The present size, typed or kept with Enter at once, changes nothing: the
// screen is as it was before the dialog, drawn icon included.
TEST(GridSize, ThePresentSizeChangesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> widths;  // typed in turn
        const char* height;
    };
    const std::vector<Case> cases{
        {"typed", {"32"}, "20"},
        {"Enter at once", {""}, ""},
        {"typed over another width", {"40", "32"}, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        std::vector<std::uint8_t> before;
        Paint(s, 14, {{1, 1}, {7, 5}, {32, 20}});
        Look(s, [&] { before = test::FrameCopy(run.gfx()); });
        Click(s, kGridButton);
        for (const std::string& width : c.widths)
            Type(s, kWidthField, width);
        Type(s, kHeightField, c.height);
        Leave(s, kDialogExit);
        Look(s, [&] { EXPECT_TRUE(before == test::FrameCopy(run.gfx())); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// A new width or height makes a new black icon of the typed size with the
// other dimension kept; the grid is laid out for it.
TEST(GridSize, ANewSizeGivesABlackIconOfThatSize) {
    struct Case {
        const char* width;
        const char* height;
        int columns;
        int rows;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"12", "",   12, 20},
        {"",   "7",  32,  7},
        {"64", "64", 64, 64},
        {"1",  "1",   1,  1},
        {"65", "",    6, 20},  // the 5 would pass 64 and is dropped
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.height);
        test::ProgramRun run;
        Script& s = run.script();
        Paint(s, 14, {{1, 1}, {2, 2}, {32, 20}});
        TypeSize(s, c.width, c.height);
        Look(s, [&] { ExpectBlackIcon(run.gfx(), c.columns, c.rows); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// Text pictures of the same height set side by side, left to right.
std::string Beside(std::initializer_list<std::string> pictures) {
    std::vector<std::string> rows;
    for (const std::string& picture : pictures) {
        std::size_t row = 0;
        for (std::size_t start = 0; start < picture.size(); ++row) {
            const std::size_t end = picture.find('\n', start);
            if (rows.size() <= row) rows.emplace_back();
            rows[row] += picture.substr(start, end - start);
            start = end == std::string::npos ? picture.size() : end + 1;
        }
    }
    std::string out;
    for (const std::string& row : rows)
        out += row + '\n';
    return out;
}

// The number typed replaces the whole of the one shown, also the label's
// number, which sits a pixel right of the typed one: the Width Button's face
// holds "Width:  " and the number, nothing else.
TEST(GridSize, ATypedNumberLeavesNoTraceOfTheOldOne) {
    struct Case {
        const char* name;
        std::vector<std::string> typings;  // into the Width field, in turn
        const char* shown;
    };
    const std::vector<Case> cases{
        {"over the label's number", {"5"}, "  5"},
        {"Enter at once", {""}, "  0"},
        {"over a number typed before", {"12", "3"}, "  3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        Click(s, kGridButton);
        for (const std::string& keys : c.typings)
            Type(s, kWidthField, keys);
        s.move(kOnTheColourBar.x, kOnTheColourBar.y).idle(2).checkpoint([&] {
            // The face inside the bevel, (92, 107) to (183, 117): the label's
            // text from x 94, the number's three cells from x 157.
            const std::string face =
                test::Solid(92, 2, 7) +
                Beside({test::Solid(2, 8, 7), test::TextPicture("Width: ", 8, 7),
                        test::Solid(7, 8, 7), test::TextPicture(c.shown, 1, 7),
                        test::Solid(3, 8, 7)}) +
                test::Solid(92, 1, 7);
            EXPECT_TRUE(test::RegionMatches(run.gfx(), 92, 107, face));
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// With Grid Lock down the pointer moves freely over the dialog, which lies
// over the grid. Afterwards it snaps to the cells again, also when nothing
// changed; after a size change to the new cells, so that a click off a
// cell's centre paints the cell under the pointer.
TEST(GridSize, ThePointerMovesFreelyInTheDialogAndSnapsToTheNewCellsAfter) {
    test::ProgramRun run;
    Script& s = run.script();
    const GridLayout grid = GridLayout::For(64, 64);
    const Point inCell = grid.Centre(40, 30);
    // Over the dialog's Exit, where the dialog lies over the grid.
    const Point over{kDialogExit.x, kDialogExit.y - 3};
    const Point overToo{over.x + 1, over.y + 1};
    ExpectPointerFollows(s, run.gfx(), over, overToo, false);
    Click(s, kGridButton);
    Leave(s, kDialogExit);
    ExpectPointerFollows(s, run.gfx(), over, overToo, false);
    Click(s, kGridButton);
    Type(s, kWidthField, "64");
    Type(s, kHeightField, "64");
    ExpectPointerFollows(s, run.gfx(), over, overToo, true);
    Leave(s, kDialogExit);
    ExpectPointerFollows(s, run.gfx(), {inCell.x - 1, inCell.y - 1}, {inCell.x, inCell.y + 1},
                         false);
    const std::vector<std::pair<int, int>> cells{{1, 1}, {10, 7}, {64, 64}};
    for (auto [column, row] : cells) {
        const Point p = grid.Centre(column, row);
        Click(s, {p.x - 1, p.y + 1});  // off the cell's centre
    }
    Look(s, [&] {
        std::string icon = test::Solid(64, 64, 0);
        for (auto [column, row] : cells)
            icon[static_cast<std::size_t>((row - 1) * 65 + column - 1)] = '7';
        ExpectIcon(run.gfx(), 64, 64, icon);
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// --- Border ------------------------------------------------------------------

// The start icon with pixels at its corners and inside, for the Border to
// take.
void PaintMarks(Script& s) {
    Paint(s, 14, {{1, 1}, {5, 4}, {30, 18}});
    Paint(s, 12, {{2, 2}, {9, 7}, {32, 20}});
    Paint(s, 10, {{7, 5}});
}

// The new icon holds the rectangle's pixels from its upper-left corner, in
// either drag direction; the parts of the rectangle beyond the icon (over
// the grid zone's margin or past the grid) come out black, not as the
// preview box's bevel or the panel around it.
TEST(Border, TheNewIconHoldsTheRectanglesPixels) {
    constexpr Point kMargin = test::kGridMarginCorner;
    struct Case {
        const char* name;
        Point from;
        Point to;
        int columns;
        int rows;
        const char* picture;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"dragged down to the right",   {CellX(5), CellY(4)},   {CellX(9), CellY(7)},   5, 4,
         "E0000\n00A00\n00000\n0000C"},
        {"dragged up to the left",      {CellX(9), CellY(7)},   {CellX(5), CellY(4)},   5, 4,
         "E0000\n00A00\n00000\n0000C"},
        {"past the grid's lower right", {CellX(30), CellY(18)}, {CellX(35), CellY(22)}, 6, 5,
         "E00000\n000000\n00C000\n000000\n000000"},
        {"from the grid zone's margin", kMargin,                {CellX(2), CellY(2)},   3, 3,
         "000\n0E0\n00C"},
        {"wholly outside the icon",     kMargin,                {kMargin.x + 1, kMargin.y + 1}, 1, 1,
         "0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        PaintMarks(s);
        Click(s, kGridButton);
        Click(s, kBorderButton);
        test::Drag(s, c.from, c.to);
        Look(s, [&] { ExpectIcon(run.gfx(), c.columns, c.rows, c.picture); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// A rectangle of the icon's present size changes nothing, wherever it lies.
TEST(Border, OfThePresentSizeChangesNothing) {
    using Cell = std::pair<int, int>;
    const std::vector<std::pair<Cell, Cell>> rectangles{{{1, 1}, {32, 20}}, {{3, 2}, {34, 21}}};
    for (const auto& [from, to] : rectangles) {
        SCOPED_TRACE(from.first);
        test::ProgramRun run;
        Script& s = run.script();
        std::vector<std::uint8_t> before;
        PaintMarks(s);
        Look(s, [&] { before = test::FrameCopy(run.gfx()); });
        Click(s, kGridButton);
        DragBorder(s, kStartGrid, from, to);
        Look(s, [&] { EXPECT_TRUE(before == test::FrameCopy(run.gfx())); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// On a 64 x 64 icon (cells of 4 pixels) a Border of 64 either way is
// accepted; 65 is refused without a message, also when a width was typed
// first: the screen stays as it was.
TEST(Border, Of64IsAcceptedAnd65RefusedWithoutAMessage) {
    struct Case {
        const char* name;
        const char* typedWidth;  // before the Border; nullptr for none
        std::pair<int, int> to;  // from cell (1, 1)
        int columns;             // the result; 0 for refused
        int rows;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"64 across",               nullptr, {64, 10}, 64, 10},
        {"64 down",                 nullptr, {10, 64}, 10, 64},
        {"65 across",               nullptr, {65, 10},  0,  0},
        {"65 down",                 nullptr, {10, 65},  0,  0},
        {"65 across after a width", "20",    {65, 10},  0,  0},
    };
    // clang-format on
    const GridLayout grid = GridLayout::For(64, 64);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        std::vector<std::uint8_t> before;
        TypeSize(s, "64", "64");
        Click(s, grid.Centre(2, 2));
        Look(s, [&] { before = test::FrameCopy(run.gfx()); });
        Click(s, kGridButton);
        if (c.typedWidth != nullptr) Type(s, kWidthField, c.typedWidth);
        DragBorder(s, grid, {1, 1}, c.to);
        Look(s, [&] {
            if (c.columns == 0) {
                EXPECT_TRUE(before == test::FrameCopy(run.gfx())) << "the screen changed";
            } else {
                std::string icon = test::Solid(c.columns, c.rows, 0);
                icon[static_cast<std::size_t>(c.columns + 2)] = '7';
                ExpectIcon(run.gfx(), c.columns, c.rows, icon);
            }
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// While the dialog waits for the Border, presses outside the grid do
// nothing: the colour bar keeps the left colour.
TEST(Border, WaitsForAPressInTheGrid) {
    test::ProgramRun run;
    Script& s = run.script();
    PaintMarks(s);
    Click(s, kGridButton);
    Click(s, kBorderButton);
    Click(s, test::SwatchCentre(9));
    test::DragCells(s, 5, 4, 6, 5);
    Look(s, [&] {
        ExpectIcon(run.gfx(), 2, 2, "E0\n00");
        EXPECT_TRUE(test::ColourShown(run.gfx(), ColourSlot::Left, 10)) << "unchanged";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
}

// --- Undo, magnify, saved ----------------------------------------------------

// The snapshot is of the new black icon: Undo right after a size change
// gives it, in the new size.
TEST(GridSize, UndoRightAfterASizeChangeGivesTheBlackIcon) {
    struct Case {
        const char* name;
        std::function<void(Script&)> change;
        int columns;
        int rows;
    };
    const auto typed = [](Script& s) { TypeSize(s, "12", "9"); };
    const auto border = [](Script& s) {
        Click(s, kGridButton);
        DragBorder(s, kStartGrid, {5, 4}, {9, 7});
    };
    const std::vector<Case> cases{{"typed", typed, 12, 9}, {"Border", border, 5, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        PaintMarks(s);
        c.change(s);
        Click(s, kUndo);
        Click(s, kUndo);
        Look(s, [&] { ExpectBlackIcon(run.gfx(), c.columns, c.rows); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// Opened while magnified, the dialog first goes back to the whole icon, as
// the magnify button does: nothing outside the window is lost, the magnify
// button is up and the pixel tool is selected. Sizes and the Border are then
// those of the whole icon. The window may be the whole icon itself.
TEST(GridSize, WhileMagnifiedStartsFromTheWholeIcon) {
    struct Case {
        const char* name;
        std::pair<int, int> windowFrom;
        std::pair<int, int> windowTo;
        std::function<void(Script&)> act;  // in the dialog
        int columns;
        int rows;
        std::string picture;
    };
    std::string whole = test::Solid(32, 20, 0);
    const std::vector<std::tuple<int, int, char>> marks{{1, 1, 'E'}, {5, 4, 'E'}, {30, 18, 'E'},
                                                        {2, 2, 'C'}, {9, 7, 'C'}, {32, 20, 'C'},
                                                        {7, 5, 'A'}};
    for (auto [column, row, colour] : marks)
        whole[static_cast<std::size_t>((row - 1) * 33 + column - 1)] = colour;
    const auto exitAtOnce = [](Script& s) { Leave(s, kDialogExit); };
    const auto typedWidth = [](Script& s) {
        Type(s, kWidthField, "12");
        Leave(s, kDialogExit);
    };
    const auto typedSize = [](Script& s) {
        Type(s, kWidthField, "10");
        Type(s, kHeightField, "10");
        Leave(s, kDialogExit);
    };
    const auto border = [](Script& s) { DragBorder(s, kStartGrid, {1, 1}, {3, 3}); };
    const std::string black12 = test::Solid(12, 20, 0);
    const std::string black10 = test::Solid(10, 10, 0);
    // clang-format off
    const std::vector<Case> cases{
        {"Exit at once",              {5, 4}, {10, 9},  exitAtOnce, 32, 20, whole},
        {"a typed width",             {5, 4}, {10, 9},  typedWidth, 12, 20, black12},
        {"a Border",                  {5, 4}, {10, 9},  border,      3,  3, "E00\n0C0\n000"},
        {"a window of the whole icon", {1, 1}, {32, 20}, typedSize,  10, 10, black10},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        PaintMarks(s);
        Click(s, test::kMagnifyTool);
        test::DragCells(s, c.windowFrom.first, c.windowFrom.second, c.windowTo.first,
                        c.windowTo.second);
        Look(s, [&] { EXPECT_TRUE(test::Magnified(run.gfx())); });
        Click(s, kGridButton);
        c.act(s);
        Look(s, [&] {
            const Graphics& g = run.gfx();
            ExpectIcon(g, c.columns, c.rows, c.picture);
            EXPECT_TRUE(test::WholeIconShown(g));
            EXPECT_TRUE(test::ButtonUp(g, MainButton::ToolMagnify));
            EXPECT_TRUE(test::ToolSelected(g, ToolKind::Pixel));
        });
        // The magnify button now selects the magnify tool, and a window of
        // the new icon magnifies as usual.
        Click(s, test::kMagnifyTool);
        const GridLayout grid = GridLayout::For(c.columns, c.rows);
        test::Drag(s, grid.Centre(1, 1), grid.Centre(1, 1));
        Look(s, [&] {
            const Graphics& g = run.gfx();
            EXPECT_TRUE(test::Magnified(g));
            EXPECT_EQ(g.pixel(178, 150), 8) << "one cell of 275 pixels";
            EXPECT_EQ(g.pixel(453, 150), 8);
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

// The dialog leaves the saved flag as it was, whatever it changes: Exit
// arms its button when the icon counted as saved and asks the unsaved-work
// question otherwise.
TEST(GridSize, LeavesTheSavedFlagAsItWas) {
    struct Case {
        const char* name;
        bool drawFirst;
        std::function<void(Script&)> act;
        ExitSees sees;
    };
    const auto exitAtOnce = [](Script& s) {
        Click(s, kGridButton);
        Leave(s, kDialogExit);
    };
    const auto typed = [](Script& s) { TypeSize(s, "12", "9"); };
    const auto border = [](Script& s) {
        Click(s, kGridButton);
        DragBorder(s, kStartGrid, {1, 1}, {4, 4});
    };
    // clang-format off
    const std::vector<Case> cases{
        {"start icon, Exit at once",  false, exitAtOnce, ExitSees::Saved},
        {"start icon, a typed size",  false, typed,      ExitSees::Saved},
        {"start icon, a Border",      false, border,     ExitSees::Saved},
        {"drawn icon, Exit at once",  true,  exitAtOnce, ExitSees::Unsaved},
        {"drawn icon, a typed size",  true,  typed,      ExitSees::Unsaved},
        {"drawn icon, a Border",      true,  border,     ExitSees::Unsaved},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        const Graphics& g = run.gfx();
        if (c.drawFirst) PaintMarks(s);
        c.act(s);
        Click(s, kExit);
        s.move(kExit.x, kExit.y).idle(2).checkpoint([&] {
            EXPECT_TRUE(test::steps::ExitShows(g, c.sees));
        });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

}  // namespace
}  // namespace kelp

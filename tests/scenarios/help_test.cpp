// SPDX-License-Identifier: MIT
// The Help command as a user pages through it: each page's title and its
// copies of the buttons it explains, the Prev / Quit / Next bar, and the
// screen after Quit.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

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
using test::DragCells;
using test::kDialogExit;
using test::kGridButton;
using test::kGridLock;
using test::kHelpMenu;
using test::kVideoModeMenu;
using test::Point;

using test::steps::Looks;

// The bar's buttons, on a screen whose last row is maxY.
enum class Answer { Prev = 1, Quit = 2, Next = 3 };
void Page(Script& s, Answer answer, int maxY = 349) {
    Click(s, test::HelpBarPoint(static_cast<int>(answer), maxY));
    s.idle(2);
}

// The help box's first text line: the page number in dark grey at its
// upper left, the title in blue centred over the box, on its grey face.
void ExpectTitle(const Graphics& g, int page) {
    const std::map<int, std::string> titles{{1, "File Functions:"},
                                            {2, "Grid Functions:"},
                                            {3, "Drawing Commands:"},
                                            {4, "Miscellaneous Commands:"}};
    const std::string& title = titles.at(page);
    EXPECT_TRUE(test::RegionMatches(g, 96, 30, test::TextPicture(std::to_string(page) + ".", 8, 7)))
        << "page number " << page;
    const int left = 317 - 4 * static_cast<int>(title.size());
    EXPECT_TRUE(test::RegionMatches(g, left, 30, test::TextPicture(title, 1, 7))) << title;
}

// A button of the main screen, copied onto a help page with its upper-left
// corner at (x, y).
struct Stamp {
    int page;
    const char* what;
    MainButton button;
    int x, y;
};
// clang-format off
const std::vector<Stamp> kStamps{
    {1, "FileType",       MainButton::FileType,            101,  56},
    {1, "FileName",       MainButton::FileName,            101,  96},
    {1, "Icon",           MainButton::IconNumber,          101, 146},
    {1, "Save",           MainButton::Save,                121, 186},
    {1, "Load",           MainButton::Load,                121, 233},
    {2, "Grid",           MainButton::GridSize,            114,  56},
    {2, "Grid Lock",      MainButton::GridLock,            113, 171},
    {2, "magnify",        MainButton::ToolMagnify,         135, 219},
    {3, "pixel",          MainButton::ToolPixel,           119,  56},
    {3, "line",           MainButton::ToolLine,            343,  56},
    {3, "rectangle",      MainButton::ToolRectangle,       119,  91},
    {3, "filled rect.",   MainButton::ToolFilledRectangle, 343,  91},
    {3, "ellipse",        MainButton::ToolEllipse,         119, 126},
    {3, "filled ellipse", MainButton::ToolFilledEllipse,   343, 126},
    {3, "flood fill",     MainButton::ToolFloodFill,       119, 161},
    {3, "reserved",       MainButton::Reserved,            343, 161},
    {3, "cut and paste",  MainButton::ToolCutPaste,        119, 196},
    {3, "shift left",     MainButton::ShiftLeft,           119, 231},
    {3, "shift right",    MainButton::ShiftRight,          138, 231},
    {3, "shift up",       MainButton::ShiftUp,             343, 231},
    {3, "shift down",     MainButton::ShiftDown,           343, 246},
    {4, "Undo",           MainButton::Undo,                106,  66},
    {4, "Clear",          MainButton::Clear,               106,  96},
    {4, "Exit",           MainButton::Exit,                109, 126},
    {4, "L Color",        MainButton::LeftColour,           109, 156},
    {4, "LR Color",       MainButton::BothColour,           109, 186},
    {4, "R Color",        MainButton::RightColour,          109, 216},
};
// clang-format on

// The button as the main screen shows it, to compare with its copy.
std::string ButtonPicture(const Graphics& g, MainButton button) {
    const ButtonSpec& spec = SpecOf(button);
    return test::RegionPicture(g, spec.x1, spec.y1, spec.x2, spec.y2);
}

// The copy of the button shows it pressed: a sunken frame's dark upper-left
// corner.
bool StampDown(const Graphics& g, MainButton button) {
    for (const Stamp& stamp : kStamps) {
        if (stamp.button == button) return g.pixel(stamp.x, stamp.y) == test::kSunken;
    }
    ADD_FAILURE() << "no copy of that button";
    return false;
}
// Page 2 also shows the grid options panel with its four buttons as the
// Grid dialog shows them, from (101, 74); page 4 the preview box with the
// icon's latest snapshot, from (110, 234).
constexpr int kOptionsX1 = 86, kOptionsY1 = 102, kOptionsX2 = 189, kOptionsY2 = 174;
constexpr int kPreviewX1 = 24, kPreviewY1 = 29, kPreviewX2 = 63, kPreviewY2 = 54;

// Every page shows copies of the very buttons it explains, in the state
// they are in: compared with the buttons themselves on the main screen, and
// the options panel as the Grid dialog shows it.
TEST(Help, EachPageShowsItsTitleAndItsButtonsAsTheyAre) {
    struct Case {
        const char* name;
        std::function<void(Script&)> setUp;
        bool magnifyDown;
        bool gridLockDown;
    };
    const std::vector<Case> cases{
        {"as started", [](Script&) {}, false, true},
        {"magnify selected, Grid Lock off, other colours",
         [](Script& s) {
             Click(s, test::kMagnifyTool);
             Click(s, kGridLock);
             Click(s, test::SwatchCentre(12), MouseButton::Right);
             Click(s, test::SwatchCentre(2));
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        const Graphics& g = run.gfx();
        Looks look;
        c.setUp(s);
        std::vector<std::string> buttons;
        look(s, [&] {
            for (const Stamp& stamp : kStamps)
                buttons.push_back(ButtonPicture(g, stamp.button));
        });
        std::string options;
        Click(s, kGridButton);
        look(s, [&] {
            options = test::RegionPicture(g, kOptionsX1, kOptionsY1, kOptionsX2, kOptionsY2);
        });
        Click(s, kDialogExit);
        s.idle(8);

        Click(s, kHelpMenu);
        for (int page = 1; page <= 4; ++page) {
            look(s, [&, page] {
                ExpectTitle(g, page);
                for (std::size_t i = 0; i < kStamps.size(); ++i) {
                    if (kStamps[i].page == page) {
                        EXPECT_TRUE(test::RegionMatches(g, kStamps[i].x, kStamps[i].y, buttons[i]))
                            << kStamps[i].what;
                    }
                }
                if (page == 2) {
                    EXPECT_TRUE(test::RegionMatches(g, 101, 74, options)) << "grid options";
                    // Sunken frames show a dark upper-left corner.
                    EXPECT_EQ(StampDown(g, MainButton::ToolMagnify), c.magnifyDown)
                        << "magnify pressed";
                    EXPECT_EQ(StampDown(g, MainButton::GridLock), c.gridLockDown)
                        << "Grid Lock pressed";
                }
            });
            Page(s, Answer::Next);
        }
        Page(s, Answer::Quit);
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
        EXPECT_EQ(look.taken, 6);
    }
}

// The last page's preview box shows the icon as it was at the last
// snapshot: here the one taken when the line tool was chosen, which holds
// the pixel drawn before but not the line drawn after.
TEST(Help, TheLastPageShowsTheIconsLatestSnapshot) {
    test::ProgramRun run;
    Script& s = run.script();
    const Graphics& g = run.gfx();
    Looks look;
    s.click(CellX(2), CellY(2));
    Click(s, test::kLineTool);
    std::string snapshot;
    look(s, [&] {
        snapshot = test::RegionPicture(g, kPreviewX1, kPreviewY1, kPreviewX2, kPreviewY2);
    });
    DragCells(s, 5, 10, 20, 10);
    Click(s, kHelpMenu);
    for (int page = 1; page < 4; ++page)
        Page(s, Answer::Next);
    look(s, [&] {
        EXPECT_TRUE(test::RegionMatches(g, 110, 234, snapshot));
        EXPECT_EQ(g.pixel(110 + 4 + 1, 234 + 3 + 1), 7) << "the pixel";
        EXPECT_EQ(g.pixel(110 + 4 + 10, 234 + 3 + 9), 0) << "no line";
        EXPECT_EQ(test::IconPixel(g, 10, 10), 7) << "the preview has the line";
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    EXPECT_EQ(look.taken, 2);
}

// "Prev" on the first page and "Next" on the last leave the page as it is
// and ask again; "Quit" ends Help from any page.
TEST(Help, PrevAndNextStopAtTheFirstAndLastPage) {
    struct Step {
        Answer answer;
        int page;  // the page shown afterwards
    };
    const std::vector<Step> steps{
        {Answer::Prev, 1}, {Answer::Next, 2}, {Answer::Prev, 1}, {Answer::Next, 2},
        {Answer::Next, 3}, {Answer::Next, 4}, {Answer::Next, 4}, {Answer::Prev, 3},
    };
    test::ProgramRun run;
    Script& s = run.script();
    Looks look;
    Click(s, kHelpMenu);
    look(s, [&] { ExpectTitle(run.gfx(), 1); });
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Page(s, steps[i].answer);
        look(s, [&, i] {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            ExpectTitle(run.gfx(), steps[i].page);
        });
    }
    Page(s, Answer::Quit);
    // Back in the main loop: the Info command answers.
    Click(s, test::kInfoMenu);
    look(s, [&] { EXPECT_TRUE(test::InfoBoxUp(run.gfx())); });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    EXPECT_EQ(look.taken, static_cast<int>(steps.size()) + 2);
}

// After Quit the screen is as it was before Help, pixel for pixel: the grid
// is drawn again with the icon's cells (or the magnified window's), the
// preview box was never covered, the bar is gone.
TEST(Help, AfterQuitTheScreenIsAsBefore) {
    struct Case {
        const char* name;
        int maxY;
        std::function<void(Script&)> setUp;
    };
    const auto drawing = [](Script& s) {
        Click(s, test::SwatchCentre(14));
        s.click(CellX(1), CellY(1)).click(CellX(32), CellY(20)).click(CellX(16), CellY(10));
        Click(s, test::SwatchCentre(12));
        s.click(CellX(3), CellY(18));
    };
    const std::vector<Case> cases{
        {"whole icon", 349, drawing},
        {"magnified", 349,
         [&](Script& s) {
             drawing(s);
             Click(s, test::kMagnifyTool);
             DragCells(s, 1, 1, 6, 4);
         }},
        {"640 x 480", 479,
         [](Script& s) {
             Click(s, kVideoModeMenu);
             Click(s, test::kVgaHi).idle(4);
             Click(s, test::CellOn(479, 1, 1));
             Click(s, test::CellOn(479, 32, 20));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        Looks look;
        c.setUp(s);
        std::vector<std::uint8_t> before;
        look(s, [&] {
            ASSERT_EQ(run.gfx().getmaxy(), c.maxY);
            before = test::FrameCopy(run.gfx());
        });
        Click(s, kHelpMenu);
        for (int page = 1; page < 4; ++page)
            Page(s, Answer::Next, c.maxY);
        look(s, [&] { EXPECT_FALSE(before == test::FrameCopy(run.gfx())) << "help is shown"; });
        Page(s, Answer::Quit, c.maxY);
        look(s, [&] { EXPECT_TRUE(before == test::FrameCopy(run.gfx())); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
        EXPECT_EQ(look.taken, 3);
    }
}

}  // namespace
}  // namespace kelp

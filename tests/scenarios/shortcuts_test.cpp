// SPDX-License-Identifier: MIT
// The keyboard shortcuts of the main screen, played against the clicks they
// stand for: each session is played twice, once with the mouse and once
// with the keys, and after every step the two frames must be the same
// (the questions, the pressed and armed buttons, the outcome), and so must
// the files and the exit code. Then the places where a key must not act.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "iconlib/icn_fixtures.hpp"
#include "support/file_command_steps.hpp"
#include "support/frame_compare.hpp"
#include "support/main_screen_points.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"
#include "support/shortcut_keys.hpp"

namespace kelp {
namespace {

namespace fs = std::filesystem;
namespace steps = test::steps;
using test::Bytes;
using test::Click;
using test::ThreeIcons;

using Step = std::function<void(Script&)>;
using Frame = std::vector<std::uint8_t>;

using test::kCtrlO;
using test::kCtrlQ;
using test::kCtrlS;
using test::kCtrlZ;
using test::kEscape;

Step Key(std::uint8_t code) {
    return [code](Script& s) { s.key(code).idle(2); };
}
Step F1() {
    return [](Script& s) { s.extendedKey(test::F1Scan()).idle(2); };
}
Step ClickAt(test::Point p) {
    return [p](Script& s) { Click(s, p).idle(2); };
}
Step Answer(const steps::Question& q, int which) {
    return [q, which](Script& s) { steps::Answer(s, q, which); };
}
// The help pages' bar: Prev, Quit, Next.
Step HelpBar(int which) {
    return ClickAt(test::HelpBarPoint(which));
}

// A session: its folder holds ICONS.ICN; setUp brings the screen to where
// the steps start.
struct Played {
    int code = 0;
    Frame before;               // the screen once set up
    std::vector<Frame> frames;  // the screen after each step
    std::optional<Bytes> file;  // MY.ICN at the end
};

Played Play(const Step& setUp, const std::vector<Step>& steps) {
    test::ProgramRun run;
    test::WriteFile(run.dir / "ICONS.ICN", ThreeIcons());
    Played played;
    Script& s = run.script();
    setUp(s);
    steps::Look(s, [&] { played.before = test::FrameCopy(run.gfx()); });
    for (const Step& step : steps) {
        step(s);
        steps::Look(s, [&] { played.frames.push_back(test::FrameCopy(run.gfx())); });
    }
    played.code = run.run();
    if (fs::exists(run.dir / "MY.ICN")) played.file = test::ReadFile(run.dir / "MY.ICN");
    return played;
}

// The two sessions went alike, step by step.
void ExpectAlike(const Played& clicked, const Played& keyed) {
    EXPECT_EQ(clicked.code, keyed.code);
    if (!test::ExpectSameFrames(clicked.frames, keyed.frames, "after step")) return;
    EXPECT_EQ(clicked.file, keyed.file);
}

void NothingToSetUp(Script&) {}
// A new file MY.ICN, current, and a pixel drawn: the icon is unsaved.
void NewFileAndAPixel(Script& s) {
    steps::UseNewFile(s, "MY.ICN");
    Click(s, test::Cell(3, 4)).idle(2);
}
// ICONS.ICN current at its icon 2, and a pixel drawn.
void IconsFileAndAPixel(Script& s) {
    steps::UseFile(s, "ICONS.ICN");
    steps::ChooseIcon(s, 2);
    Click(s, test::Cell(5, 6)).idle(2);
}
// A line drawn with the line tool: Undo takes it back.
void ALine(Script& s) {
    Click(s, test::kLineTool).idle(2);
    test::DragCells(s, 2, 2, 9, 7);
}

TEST(Shortcuts, EachRunsItsCommandAsItsClickDoes) {
    struct Case {
        const char* what;
        Step setUp;
        std::vector<Step> clicked;
        std::vector<Step> keyed;
    };
    const steps::Question& verifySave = steps::kVerifySave;
    const std::vector<Case> cases{
        {"Ctrl+S saves, after the question",
         NewFileAndAPixel,
         {ClickAt(test::kSave), Answer(verifySave, 1)},
         {Key(kCtrlS), Answer(verifySave, 1)}},
        {"Ctrl+S refused while magnifying",
         [](Script& s) { Click(s, test::kMagnifyTool).idle(2); },
         {ClickAt(test::kSave), Answer(steps::kMagnifyOff, 1)},
         {Key(kCtrlS), Answer(steps::kMagnifyOff, 1)}},
        {"Ctrl+O loads, after both questions",
         IconsFileAndAPixel,
         {ClickAt(test::kLoad), Answer(steps::kUnsavedLoad, 1), Answer(steps::kVerifyLoad, 1)},
         {Key(kCtrlO), Answer(steps::kUnsavedLoad, 1), Answer(steps::kVerifyLoad, 1)}},
        {"Ctrl+Z arms Undo and Ctrl+Z again confirms",
         ALine,
         {ClickAt(test::kUndo), ClickAt(test::kUndo)},
         {Key(kCtrlZ), Key(kCtrlZ)}},
        {"Ctrl+Z arms Undo and a click on it confirms",
         ALine,
         {ClickAt(test::kUndo), ClickAt(test::kUndo)},
         {Key(kCtrlZ), ClickAt(test::kUndo)}},
        {"Ctrl+Z arms Undo and a click elsewhere cancels",
         ALine,
         {ClickAt(test::kUndo), ClickAt(test::kOnTheColourBar)},
         {Key(kCtrlZ), ClickAt(test::kOnTheColourBar)}},
        {"Ctrl+Z on Undo armed by a click confirms",
         ALine,
         {ClickAt(test::kUndo), ClickAt(test::kUndo)},
         {ClickAt(test::kUndo), Key(kCtrlZ)}},
        {"Ctrl+Q arms Exit and Ctrl+Q again leaves",
         NothingToSetUp,
         {ClickAt(test::kExit), ClickAt(test::kExit), ClickAt(test::kInfoContinue)},
         {Key(kCtrlQ), Key(kCtrlQ), ClickAt(test::kInfoContinue)}},
        {"Ctrl+Q asks about the unsaved icon",
         NewFileAndAPixel,
         {ClickAt(test::kExit), Answer(steps::kUnsavedExit, 2)},
         {Key(kCtrlQ), Answer(steps::kUnsavedExit, 2)}},
        {"F1 opens the help pages, Escape leaves them",
         NothingToSetUp,
         {ClickAt(test::kHelpMenu), HelpBar(3), HelpBar(2)},
         {F1(), HelpBar(3), Key(kEscape)}},
        {"Escape leaves the FileType menu as its Exit does",
         NothingToSetUp,
         {ClickAt(test::kFileType), ClickAt(test::kFileTypeExit)},
         {ClickAt(test::kFileType), Key(kEscape)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Played clicked = Play(c.setUp, c.clicked);
        const Played keyed = Play(c.setUp, c.keyed);
        ASSERT_FALSE(keyed.frames.empty()) << "the session ended early: " << keyed.code;
        EXPECT_FALSE(test::SameFrame(keyed.before, keyed.frames.front()))
            << "the first key changed nothing on the screen";
        ExpectAlike(clicked, keyed);
    }
}

// The digits choose the tools in the order of the right panel, row by row.
TEST(Shortcuts, TheDigitsChooseTheToolsInPanelOrder) {
    struct Case {
        char digit;
        ToolKind tool;
    };
    const Case cases[] = {
        {'1', ToolKind::Pixel},           {'2', ToolKind::Line},    {'3', ToolKind::Rectangle},
        {'4', ToolKind::FilledRectangle}, {'5', ToolKind::Ellipse}, {'6', ToolKind::FilledEllipse},
        {'7', ToolKind::CutPaste},        {'8', ToolKind::Magnify}, {'9', ToolKind::FloodFill},
    };
    // From the line tool, so that 1 changes something too.
    const Step fromLine = [](Script& s) { Click(s, test::kLineTool).idle(2); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("digit ") + c.digit);
        const Step clickTool = ClickAt(test::ToolPoint(c.tool));
        const Step typeDigit = Key(static_cast<std::uint8_t>(c.digit));
        // The tool chosen, then a stroke drawn with it.
        const Step stroke = [](Script& s) { test::DragCells(s, 3, 3, 8, 6); };
        const Played clicked = Play(fromLine, {clickTool, stroke});
        const Played keyed = Play(fromLine, {typeDigit, stroke});
        ExpectAlike(clicked, keyed);
        if (c.tool != ToolKind::Line) {
            EXPECT_FALSE(test::SameFrame(keyed.before, keyed.frames.front()));
        }
    }
}

// Keys that reach the program where no shortcut may act: they change
// nothing the session without them would not have changed.
TEST(Shortcuts, ActOnlyOnTheMainScreenAtRest) {
    struct Case {
        const char* what;
        std::vector<Step> withKeys;
        std::vector<Step> without;
    };
    const Step typeName = [](Script& s) { s.text("A2.ICN").key(13).idle(2); };
    const Step typeNameAndShortcuts = [](Script& s) {
        s.text("A2").key(kCtrlS).key(kCtrlZ).text(".ICN").key(13).idle(2);
    };
    const Step shortcuts = [](Script& s) {
        s.text("2").key(kCtrlS).key(kCtrlQ).extendedKey(test::F1Scan()).idle(2);
    };
    // The other shortcuts: only Exit's own confirms it.
    const Step notExits = [](Script& s) {
        s.text("2").key(kCtrlS).key(kCtrlZ).extendedKey(test::F1Scan()).idle(2);
    };
    const Step nothing = [](Script& s) { s.idle(2); };
    const std::vector<Case> cases{
        {"typed into the file name field",
         {ClickAt(test::kFileName), typeNameAndShortcuts, Answer(steps::kNewFile, 1)},
         {ClickAt(test::kFileName), typeName, Answer(steps::kNewFile, 1)}},
        {"typed while the information box is up, dropped with it",
         {ClickAt(test::kInfoMenu), shortcuts, ClickAt(test::kInfoContinue), nothing},
         {ClickAt(test::kInfoMenu), nothing, ClickAt(test::kInfoContinue), nothing}},
        {"typed while the Exit button is armed",
         {ClickAt(test::kExit), notExits, ClickAt(test::kOnTheColourBar), nothing},
         {ClickAt(test::kExit), nothing, ClickAt(test::kOnTheColourBar), nothing}},
        {"Escape on the video-mode menu, which has no way out but a mode",
         {ClickAt(test::kVideoModeMenu), Key(kEscape), ClickAt(test::kEgaHi)},
         {ClickAt(test::kVideoModeMenu), nothing, ClickAt(test::kEgaHi)}},
        {"Escape on the main screen",
         {Key(kEscape), ClickAt(test::Cell(4, 4))},
         {nothing, ClickAt(test::Cell(4, 4))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectAlike(Play(NothingToSetUp, c.without), Play(NothingToSetUp, c.withKeys));
    }
}

}  // namespace
}  // namespace kelp

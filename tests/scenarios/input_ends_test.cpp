// SPDX-License-Identifier: MIT
// Every click that ends a wait shows its result without further input. Each
// case's input ends right after its last release (or its Enter key); the
// headless backend throws at the first poll after that, so a wait that
// polls once more after its condition holds, before the result is drawn,
// leaves the screen without it. The screen at that moment must be the
// screen at rest, as the same input followed by a pause leaves it, and must
// differ from the screen before the last click.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "palette/palette_points.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/main_screen_points.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"
#include "support/shortcut_keys.hpp"

namespace kelp {
namespace {

using test::CellX;
using test::CellY;
using test::Click;
using test::kDialogExit;
using test::kGridButton;
using test::kGridLock;
using test::kHelpMenu;
using test::kInfoMenu;
using test::kVgaHi;
using test::kVideoModeMenu;
using test::kWidthField;
using test::Point;
namespace steps = test::steps;

using test::kFileTypeExit;
using test::kInfoContinue;
constexpr Point kFirstFileType = test::kFileTypeStart;
constexpr Point kPaletteMenu = test::palette::kMenuEntry;
constexpr Point kPaletteExit = test::palette::kExitButton;
const Point kRedSlider = test::palette::OnSlider(test::palette::kRed, 300);

Point AnswerOf(const steps::Question& q, int which) {
    return steps::AnswerPointOf(q, which);
}

// What the user sees: the frame's colour numbers and the colours they show.
struct Screen {
    std::vector<std::uint8_t> frame;
    std::array<Rgb, 16> colours{};
    bool operator==(const Screen&) const = default;
};
Screen Look(const Graphics& g) {
    Screen s{test::FrameCopy(g), {}};
    for (int c = 0; c < 16; ++c)
        s.colours[static_cast<std::size_t>(c)] = g.displayColour(c);
    return s;
}

// The input before the last action, a pause after it as a user makes.
using Steps = std::function<void(Script&)>;
Steps Clicks(std::vector<Point> points) {
    return [points](Script& s) {
        for (const Point& p : points)
            Click(s, p).idle(3);
    };
}
Steps PaintThen(std::vector<Point> points) {
    return [points](Script& s) {
        s.click(CellX(5), CellY(5)).idle(3);
        Clicks(points)(s);
    };
}

struct Case {
    const char* name;
    Steps before;
    Point last{};  // the last click; or, with keys, the keys and Enter
    const char* keys = nullptr;
};

// Runs the case once as its input ends and once with a pause after it.
struct Outcome {
    int code = 0;
    Screen before, atEnd;
};

// A run whose input ended right after its last action (ended) shows that
// action's result, the same as a run that went on polling (rested).
void ExpectShownAtOnce(const Outcome& ended, const Outcome& rested) {
    EXPECT_EQ(ended.code, test::ProgramRun::kScriptEnded);
    EXPECT_FALSE(ended.atEnd == ended.before) << "the last action shows nothing";
    EXPECT_TRUE(ended.atEnd == rested.atEnd) << "the result waits for more input";
}

Outcome RunCase(const Case& c, int pause) {
    test::ProgramRun run;
    Script& s = run.script();
    Outcome out;
    c.before(s);
    if (c.keys == nullptr) s.move(c.last.x, c.last.y).idle(2);
    s.checkpoint([&] { out.before = Look(run.gfx()); });
    if (c.keys == nullptr) {
        s.press().release();
    } else {
        s.text(c.keys).key(13);
    }
    s.idle(pause);
    out.code = run.run();
    out.atEnd = Look(run.gfx());
    return out;
}

TEST(InputEnds, EveryClickThatEndsAWaitShowsItsResult) {
    const std::vector<Case> cases{
        // The main screen's click actions.
        {"pixel tool in the grid", Clicks({}), {CellX(3), CellY(3)}},
        {"colour bar", Clicks({}), test::SwatchCentre(4)},
        {"grid lock", Clicks({}), kGridLock},
        {"line tool", Clicks({}), test::kLineTool},
        {"rectangle tool", Clicks({}), test::kRectangleTool},
        {"filled rectangle tool", Clicks({}), test::kFilledRectangleTool},
        {"ellipse tool", Clicks({}), test::kEllipseTool},
        {"filled ellipse tool", Clicks({}), test::kFilledEllipseTool},
        {"flood fill tool", Clicks({}), test::kFloodFillTool},
        {"cut and paste tool", Clicks({}), test::kCutPasteTool},
        {"magnify tool", Clicks({}), test::kMagnifyTool},
        {"pixel tool", Clicks({test::kLineTool}), test::kPixelTool},
        {"shift left", PaintThen({}), test::kShiftLeft},
        {"shift right", PaintThen({}), test::kShiftRight},
        {"shift up", PaintThen({}), test::kShiftUp},
        {"shift down", PaintThen({}), test::kShiftDown},
        {"undo armed", PaintThen({}), test::kUndo},
        {"undo confirmed", PaintThen({test::kUndo}), test::kUndo},
        {"clear armed", PaintThen({}), test::kClear},
        {"clear confirmed", PaintThen({test::kClear}), test::kClear},
        {"exit armed", Clicks({}), test::kExit},
        // Modal screens: opening them and each way out.
        {"save's question", Clicks({}), test::kSave},
        {"save's question, Continue", Clicks({test::kSave}), AnswerOf(steps::kVerifySave, 1)},
        {"save's question, Abort", Clicks({test::kSave}), AnswerOf(steps::kVerifySave, 2)},
        {"load's question", Clicks({}), test::kLoad},
        {"load's question, Continue", Clicks({test::kLoad}), AnswerOf(steps::kVerifyLoad, 1)},
        {"load's question, Abort", Clicks({test::kLoad}), AnswerOf(steps::kVerifyLoad, 2)},
        {"unsaved work at exit", PaintThen({}), test::kExit},
        {"unsaved work at exit, Return to Program", PaintThen({test::kExit}),
         AnswerOf(steps::kUnsavedExit, 2)},
        {"grid-size dialog", Clicks({}), kGridButton},
        {"grid-size dialog, Exit", Clicks({kGridButton}), kDialogExit},
        {"grid-size dialog, width typed", Clicks({kGridButton, kWidthField}), {}, "16"},
        {"grid-size dialog, Exit resizing",
         [](Script& s) {
             Clicks({kGridButton, kWidthField})(s);
             s.text("16").key(13).idle(3);
         },
         kDialogExit},
        {"file-type menu", Clicks({}), test::kFileType},
        {"file-type menu, a type", Clicks({test::kFileType}), kFirstFileType},
        {"file-type menu, Exit", Clicks({test::kFileType}), kFileTypeExit},
        {"file name typed", Clicks({test::kFileName}), {}, "NEW.ICN"},
        {"new file question, No",
         [](Script& s) {
             Clicks({test::kFileName})(s);
             s.text("NEW.ICN").key(13).idle(3);
         },
         AnswerOf(steps::kNewFile, 2)},
        {"icon number typed", Clicks({test::kIconNumber}), {}, "1"},
        {"information box", Clicks({}), kInfoMenu},
        {"information box, Continue", Clicks({kInfoMenu}), kInfoContinue},
        {"help", Clicks({}), kHelpMenu},
        {"help, Next", Clicks({kHelpMenu}), test::HelpBarPoint(3)},
        {"help, Prev", Clicks({kHelpMenu, test::HelpBarPoint(3)}), test::HelpBarPoint(1)},
        {"help, Quit", Clicks({kHelpMenu}), test::HelpBarPoint(2)},
        {"video-mode menu", Clicks({}), kVideoModeMenu},
        {"video-mode menu, VGAHi", Clicks({kVideoModeMenu}), kVgaHi},
        {"palette screen", Clicks({}), kPaletteMenu},
        {"palette screen, a slider", Clicks({kPaletteMenu}), kRedSlider},
        {"palette screen, Exit armed", Clicks({kPaletteMenu}), kPaletteExit},
        {"palette screen, Exit", Clicks({kPaletteMenu, kPaletteExit}), kPaletteExit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectShownAtOnce(RunCase(c, 0), RunCase(c, 10));
    }
}

// The same for the keys that end a wait: the shortcuts on the main screen,
// the second Ctrl+Z and Ctrl+Q that confirm, Escape on the help pages and
// the FileType menu. The input ends right after the key.
TEST(InputEnds, EveryKeyThatEndsAWaitShowsItsResult) {
    struct KeyCase {
        const char* name;
        Steps before;
        std::uint8_t code;
        std::uint8_t scan = 0;  // with code 0, an extended key
    };
    const std::vector<KeyCase> cases{
        {"Ctrl+S", Clicks({}), test::kCtrlS},
        {"Ctrl+O", Clicks({}), test::kCtrlO},
        {"Ctrl+Z", PaintThen({}), test::kCtrlZ},
        {"Ctrl+Z confirming", PaintThen({test::kUndo}), test::kCtrlZ},
        {"Ctrl+Q", Clicks({}), test::kCtrlQ},
        {"F1", Clicks({}), 0, test::F1Scan()},
        {"a digit", Clicks({}), '5'},
        {"Escape on a help page", Clicks({kHelpMenu, test::HelpBarPoint(3)}), test::kEscape},
        {"Escape on the FileType menu", Clicks({test::kFileType}), test::kEscape},
    };
    const auto run = [](const KeyCase& c, int pause) {
        test::ProgramRun program;
        Script& s = program.script();
        Outcome out;
        c.before(s);
        s.checkpoint([&] { out.before = Look(program.gfx()); });
        if (c.code == 0) {
            s.extendedKey(c.scan);
        } else {
            s.key(c.code);
        }
        s.idle(pause);
        out.code = program.run();
        out.atEnd = Look(program.gfx());
        return out;
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectShownAtOnce(run(c, 0), run(c, 10));
    }
}

// The exit sequence's Continue ends the program with no input after it.
TEST(InputEnds, ContinueAtExitEndsTheProgram) {
    test::ProgramRun run;
    Script& s = run.script();
    Clicks({test::kExit, test::kExit})(s);
    Click(s, kInfoContinue);
    EXPECT_EQ(run.run(), 0);
}

}  // namespace
}  // namespace kelp

namespace kelp {
namespace {

// A shape dragged and held with the pointer still draws nothing more.
TEST(InputEnds, AHeldShapeDragWithAStillPointerDrawsNothing) {
    test::ProgramRun run;
    Graphics& g = run.gfx();
    Script& s = run.script();
    std::uint64_t generation = 0;
    bool looked = false;
    Click(s, test::kRectangleTool).idle(3);
    s.move(CellX(3), CellY(3)).idle(2).press().move(CellX(8), CellY(6)).idle(2);
    s.checkpoint([&] { generation = g.generation(); });
    s.idle(50).checkpoint([&] {
        looked = true;
        EXPECT_EQ(g.generation(), generation);
    });
    s.move(CellX(9), CellY(6)).idle().checkpoint([&] { EXPECT_NE(g.generation(), generation); });
    run.run();
    EXPECT_TRUE(looked);
}

}  // namespace
}  // namespace kelp

// SPDX-License-Identifier: MIT
// What the palette screen does right after a slider was clicked or dragged:
// the slider's press is over with it, so Load, Save and Exit still ask for
// their confirming click, and a pointer that only passes over a control
// does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "palette/palette_points.hpp"
#include "palette/rgb_fixtures.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/file_command_steps.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp {
namespace {

namespace pal = test::palette;
namespace steps = test::steps;
using test::Click;
using test::Point;

// How the red slider is used just before.
enum class Use { Click, Drag };
const char* NameOf(Use use) {
    return use == Use::Click ? "after a slider click" : "after a slider drag";
}
void UseSlider(Script& s, Use use) {
    if (use == Use::Click) {
        pal::Slide(s, pal::kRed, 300);
        return;
    }
    const Point start = pal::OnSlider(pal::kRed, 250);
    s.move(start.x, start.y).idle().press().idle();
    for (int x = 270; x <= 350; x += 20)
        s.move(x, start.y).idle();
    s.release().idle(2);
}

// A place on the panel outside every control: a click there cancels an
// armed button.
constexpr Point kOnThePanel{110, 160};

// Standard.RGB, the current file, holds the mixed palette: Load would
// change colour 3 from the default's cyan, Save would change the file.
using Check = std::function<void(test::ProgramRun&)>;
void NotLoaded(test::ProgramRun& run) {
    EXPECT_TRUE(pal::Displays(run.gfx(), 3, pal::Levels(0, 42, 42)));
}
void Loaded(test::ProgramRun& run) {
    EXPECT_TRUE(pal::Displays(run.gfx(), 3, pal::Levels(3, 60, 12)));
}
void NotSaved(test::ProgramRun& run) {
    EXPECT_EQ(test::TextOf(run.dir / "Standard.RGB"), test::MixedPaletteFile());
}
void Saved(test::ProgramRun& run) {
    EXPECT_NE(test::TextOf(run.dir / "Standard.RGB"), test::MixedPaletteFile());
}
void StillOpen(test::ProgramRun& run) {
    EXPECT_TRUE(pal::ShowsColourName(run.gfx(), "Black")) << "the palette screen";
}
void Left(test::ProgramRun& run) {
    EXPECT_FALSE(pal::ShowsColourName(run.gfx(), "Black")) << "the main screen";
}

struct Confirmed {
    const char* name;
    Point at;
    int x1, y1, x2, y2;  // the button
    Check notYet;
    Check done;
    bool leaves;  // the screen is gone once it is done
};
const Confirmed kButtons[] = {
    {"Save", pal::kSaveButton, 430, 166, 503, 189, NotSaved, Saved, false},
    {"Load", pal::kLoadButton, 127, 166, 200, 189, NotLoaded, Loaded, false},
    {"Exit", pal::kExitButton, 220, 166, 410, 189, StillOpen, Left, true},
};

// One click on the button arms it and does nothing more; a click beside it
// cancels; two clicks do what it says.
TEST(PaletteAfterASlider, LoadSaveAndExitStillAskForTheirConfirmingClick) {
    for (const Confirmed& b : kButtons) {
        for (const Use use : {Use::Click, Use::Drag}) {
            SCOPED_TRACE(std::string(b.name) + ", " + NameOf(use));
            test::ProgramRun run;
            test::WriteTextFile(run.dir / "Standard.RGB", test::MixedPaletteFile());
            Script& s = run.script();
            steps::Looks look;
            pal::Open(s);
            UseSlider(s, use);
            // Straight from the slider to the button, then one click.
            test::Move(s, b.at).idle(2);
            Click(s, b.at).idle(2);
            look(s, [&run, &b] {
                EXPECT_TRUE(test::PanelAt(run.gfx(), b.x1, b.y1, b.x2, b.y2, false, 4, '.'))
                    << "armed";
                b.notYet(run);
                StillOpen(run);
            });
            Click(s, kOnThePanel).idle(2);
            look(s, [&run, &b] {
                EXPECT_TRUE(test::PanelAt(run.gfx(), b.x1, b.y1, b.x2, b.y2, true, 7, '.'))
                    << "no longer armed";
                b.notYet(run);
                StillOpen(run);
            });
            UseSlider(s, use);
            pal::Confirm(s, b.at);
            look(s, [&run, &b] { b.done(run); });
            if (!b.leaves) pal::Leave(s);
            steps::ExpectNoQuestionAtExit(s, run);
            EXPECT_EQ(run.run(), 0);
            EXPECT_EQ(look.taken, 3);
        }
    }
}

// The controls that a press sets going, each passed over with no button
// after the slider; the frame is the same before and after.
struct Passed {
    const char* name;
    Point at;
};
const Passed kControls[] = {
    {"a swatch", pal::Swatch(5)},    {"the colour box", pal::kColourBox},
    {"the file box", pal::kFileBox}, {"Load", pal::kLoadButton},
    {"Exit", pal::kExitButton},      {"Save", pal::kSaveButton},
};

TEST(PaletteAfterASlider, APointerThatOnlyMovesOverAControlDoesNothing) {
    for (const Use use : {Use::Click, Use::Drag}) {
        SCOPED_TRACE(NameOf(use));
        test::ProgramRun run;
        Script& s = run.script();
        steps::Looks look;
        pal::Open(s);
        std::vector<std::uint8_t> before;
        for (const Passed& c : kControls) {
            UseSlider(s, use);
            look(s, [&run, &before] { before = test::FrameCopy(run.gfx()); });
            // The same use again, which leaves the frame as it is, then
            // straight to the control and over it.
            UseSlider(s, use);
            s.move(c.at.x - 3, c.at.y).idle(2).move(c.at.x, c.at.y).idle(2);
            s.move(c.at.x + 3, c.at.y + 1).idle(2);
            look(s, [&run, &before, c] {
                EXPECT_TRUE(test::FrameCopy(run.gfx()) == before) << c.name << " changed the frame";
            });
        }
        pal::Leave(s);
        steps::ExpectNoQuestionAtExit(s, run);
        EXPECT_EQ(run.run(), 0);
        EXPECT_EQ(look.taken, 2 * static_cast<int>(std::size(kControls)));
    }
}

}  // namespace
}  // namespace kelp

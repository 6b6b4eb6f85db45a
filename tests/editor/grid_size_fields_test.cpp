// SPDX-License-Identifier: MIT
// The grid-size dialog's Width and Height fields while they wait for keys:
// the number stays in sight where it is typed, the cursor under its units
// cell, and nothing of the label's own copy of it is left.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/main_screen_points.hpp"
#include "support/program_run.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp {
namespace {

using test::Click;
using test::kGridButton;
using test::kHeightField;
using test::kWidthField;
using test::Point;

// A field of the dialog: where it is clicked, the upper edge of its
// Button's face (inside the bevel), its label's text and the point the
// number is centred on.
struct SizeField {
    Point click;
    int faceTop;
    const char* label;
    int numberY;
};
const SizeField kWidth{kWidthField, 107, "Width:  ", 113};
const SizeField kHeight{kHeightField, 124, "Height: ", 130};

// The face of the field's Button, (92, faceTop) to (183, faceTop + 10): the
// label's text in dark grey, the number shown in blue in three cells
// centred on (169, numberY) and the cursor mark under its units cell.
test::Canvas WaitingField(const SizeField& field, const std::string& shown) {
    test::Canvas face(92, field.faceTop, 92, 11, '7');
    face.text(94, field.faceTop + 2, field.label, 8)
        .centred(169, field.numberY, shown, 1)
        .centred(168, field.numberY + 1, "  _", 1);
    return face;
}

void Type(Script& s, const SizeField& field, const std::string& keys) {
    Click(s, field.click);
    s.text(keys).key(13);
}

TEST(GridSizeField, ShowsItsNumberWithTheCursorUnderItUntilTheFirstKey) {
    struct Case {
        const char* name;
        std::function<void(Script&)> before;  // in the open dialog
        SizeField field;
        const char* keys;  // typed into the field before looking
        const char* shown;
    };
    const auto nothing = [](Script&) {};
    const auto width12 = [](Script& s) { Type(s, kWidth, "12"); };
    const auto widthAtOnce = [](Script& s) { Type(s, kWidth, ""); };
    // clang-format off
    const std::vector<Case> cases{
        {"Width as the dialog opens",            nothing,     kWidth,  "",  " 32"},
        {"Height as the dialog opens",           nothing,     kHeight, "",  " 20"},
        {"Width again after 12 was typed",       width12,     kWidth,  "",  " 12"},
        {"Height after a width was typed",       width12,     kHeight, "",  " 20"},
        {"Width again after Enter at once",      widthAtOnce, kWidth,  "",  "  0"},
        {"Width after its first key",            nothing,     kWidth,  "7", "  7"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramRun run;
        Script& s = run.script();
        Click(s, kGridButton);
        c.before(s);
        Click(s, c.field.click);
        s.text(c.keys).idle(3).checkpoint(
            [&] { EXPECT_TRUE(test::Matches(run.gfx(), WaitingField(c.field, c.shown))); });
        EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    }
}

}  // namespace
}  // namespace kelp

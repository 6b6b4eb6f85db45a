// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/graphics/graphics.hpp"
#include "support/session.hpp"
#include "ui/button.hpp"
#include "ui/formatted_text.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp {
namespace {

using test::Canvas;
using test::Session;

struct Run {
    int left;  // upper-left corner of the run's first character
    int top;
    std::string text;
    int colour;
};

struct Case {
    std::string label;
    int x1, y1, x2, y2;
    std::vector<Run> runs;  // everything else in and around the box stays 7
};

// The standard box of the edge cases: text starts at (104, 104), the
// centre line is x = 180, //JV centres on y = 120, //JH on y = 108.
constexpr int B1 = 100, B2 = 100, B3 = 259, B4 = 139;

// Draws the label on a light grey screen (640 x 480, so that long moves
// down stay on it) and compares the area around the box and the runs.
void ExpectDrawn(const Case& c) {
    SCOPED_TRACE("label \"" + c.label + "\"");
    Session s;
    s.openGraphics(2);
    Graphics& gfx = s.gfx();
    gfx.setfillstyle(FillStyle::Solid, 7);
    gfx.bar(0, 0, gfx.getmaxx(), gfx.getmaxy());
    Button box(s.ctx);
    box.Init(c.x1, c.y1, c.x2, c.y2, c.label);
    DrawFormattedText(s.ctx, box);

    int left = c.x1, top = c.y1, right = c.x2, bottom = c.y2;
    for (const Run& r : c.runs) {
        left = std::min(left, r.left);
        top = std::min(top, r.top);
        right = std::max(right, r.left + 8 * static_cast<int>(r.text.size()) - 1);
        bottom = std::max(bottom, r.top + 7);
    }
    left = std::max(left - 8, 0);
    top = std::max(top - 8, 0);
    right = std::min(right + 8, gfx.getmaxx());
    bottom = std::min(bottom + 8, gfx.getmaxy());
    Canvas expected(left, top, right - left + 1, bottom - top + 1, '7');
    for (const Run& r : c.runs)
        expected.text(r.left, r.top, r.text, r.colour);
    EXPECT_TRUE(test::Matches(gfx, expected));
}

TEST(FormattedText, DrawsTheProgramsLabels) {
    // clang-format off
    const std::vector<Case> cases = {
        // Centred both ways in Button 24: anchor (594, 272).
        {"//C1//JH//JVUndo", 554, 263, 632, 279, {{578, 268, "Undo", 1}}},
        {"//CF//JH//JVL Color", 554, 263, 632, 279, {{566, 268, "L Color", 15}}},
        {"FileType//N1//C1TPImage", B1, B2, B3, B4, {{104, 104, "FileType", 8}, {104, 114, "TPImage", 1}}},
        {"Width:  //C1 32", B1, B2, B3, B4, {{104, 104, "Width:  ", 8}, {168, 104, " 32", 1}}},
        // The palette panel's slider titles, 20, 60 and 100 below the first line.
        {"//C1//N2  Red Mix//N4Green Mix//N4 Blue Mix", 98, 30, 535, 303, {{102, 54, "  Red Mix", 1}, {102, 94, "Green Mix", 1}, {102, 134, " Blue Mix", 1}}},
        // The message box label: centred one line below the first.
        {"//JH//N1Resize?", 271, 149, 367, 199, {{292, 163, "Resize?", 8}}},
    };
    // clang-format on
    for (const Case& c : cases)
        ExpectDrawn(c);
}

TEST(FormattedText, CodesAtTheirEdges) {
    const std::vector<Case> cases = {
        {"", B1, B2, B3, B4, {}},
        {"Plain", B1, B2, B3, B4, {{104, 104, "Plain", 8}}},
        // Colours: hex digits in upper case only.
        {"//C0X", B1, B2, B3, B4, {{104, 104, "X", 0}}},
        {"//C9X", B1, B2, B3, B4, {{104, 104, "X", 9}}},
        {"//CAX", B1, B2, B3, B4, {{104, 104, "X", 10}}},
        {"//CaX", B1, B2, B3, B4, {{104, 104, "X", 0}}},
        {"//C?X", B1, B2, B3, B4, {{104, 104, "X", 0}}},
        // New lines: 10 pixels each, '-' 6, '0' none but back to the start.
        {"//N3X", B1, B2, B3, B4, {{104, 134, "X", 8}}},
        {"//NAX", B1, B2, B3, B4, {{104, 204, "X", 8}}},
        {"//NZX", B1, B2, B3, B4, {{104, 454, "X", 8}}},
        {"//N-X", B1, B2, B3, B4, {{104, 110, "X", 8}}},
        {"//T1//N0X", B1, B2, B3, B4, {{104, 104, "X", 8}}},
        {"//T1//NxX", B1, B2, B3, B4, {{104, 104, "X", 8}}},
        // Tabs of 64 pixels from the pen, not from a column.
        {"//T1X", B1, B2, B3, B4, {{168, 104, "X", 8}}},
        {"ab//T1X", B1, B2, B3, B4, {{104, 104, "ab", 8}, {184, 104, "X", 8}}},
        {"//TxX", B1, B2, B3, B4, {{104, 104, "X", 8}}},
        // Nudges: vertical ones add up, a new line ends a horizontal one.
        {"//PV3X", B1, B2, B3, B4, {{104, 107, "X", 8}}},
        {"//PV3//PV4X", B1, B2, B3, B4, {{104, 111, "X", 8}}},
        {"//PH5X", B1, B2, B3, B4, {{109, 104, "X", 8}}},
        {"//PVxX", B1, B2, B3, B4, {{104, 104, "X", 8}}},
        {"//PH5//N1X", B1, B2, B3, B4, {{104, 114, "X", 8}}},
        // Justification: V alone centres both ways, as H then V does.
        {"//JVX", B1, B2, B3, B4, {{176, 116, "X", 8}}},
        {"//JH//JVX", B1, B2, B3, B4, {{176, 116, "X", 8}}},
        {"//JHX", B1, B2, B3, B4, {{176, 104, "X", 8}}},
        {"//J?X", B1, B2, B3, B4, {{176, 100, "X", 8}}},
        // N: left-aligned, vertically centred on the pen; new lines at x1 + 4.
        {"//JNab//N1cd", B1, B2, B3, B4, {{104, 100, "ab", 8}, {104, 110, "cd", 8}}},
        // Centred lines start at the centre again, after //N and //L.
        {"//JH//N1ab", B1, B2, B3, B4, {{172, 114, "ab", 8}}},
        {"//JH//PH9//Lab", B1, B2, B3, B4, {{172, 104, "ab", 8}}},
        {"//T2ab//Lcd", B1, B2, B3, B4, {{232, 104, "ab", 8}, {104, 104, "cd", 8}}},
        // A run after a colour change in centred text is centred further right.
        {"//JHab//C4cd", B1, B2, B3, B4, {{172, 104, "ab", 8}, {188, 104, "cd", 4}}},
        // A '/' that begins no complete code is an ordinary character.
        {"a/b", B1, B2, B3, B4, {{104, 104, "a/b", 8}}},
        {"//JHa/b", B1, B2, B3, B4, {{168, 104, "a/b", 8}}},
        {"//Xab", B1, B2, B3, B4, {{104, 104, "//Xab", 8}}},
        {"ab//C", B1, B2, B3, B4, {{104, 104, "ab//C", 8}}},
        {"//PV", B1, B2, B3, B4, {{104, 104, "//PV", 8}}},
        {"x//", B1, B2, B3, B4, {{104, 104, "x//", 8}}},
        {"///C4y", B1, B2, B3, B4, {{104, 104, "/", 8}, {112, 104, "y", 4}}},
    };
    for (const Case& c : cases)
        ExpectDrawn(c);
}

TEST(FormattedText, LeavesTheColourAndPutsJustificationBack) {
    struct Expect {
        std::string label;
        int colour;
    };
    const std::vector<Expect> cases = {
        {"", 8}, {"plain", 8}, {"//C4x//N1", 4}, {"//JVab//CE", 14}, {"//JNab", 8},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(c.label);
        Session s;
        s.openGraphics(1);
        Graphics& gfx = s.gfx();
        gfx.settextjustify(kRightText, kBottomText);
        gfx.setcolor(3);
        const TextSettings before = gfx.gettextsettings();
        Button box(s.ctx);
        box.Init(B1, B2, B3, B4, c.label);
        DrawFormattedText(s.ctx, box);
        const TextSettings after = gfx.gettextsettings();
        EXPECT_EQ(gfx.getcolor(), c.colour);
        EXPECT_EQ(after.horiz, kRightText);
        EXPECT_EQ(after.vert, kBottomText);
        EXPECT_EQ(after.font, before.font);
        EXPECT_EQ(after.direction, before.direction);
        EXPECT_EQ(after.charSize, before.charSize);
    }
}

}  // namespace
}  // namespace kelp

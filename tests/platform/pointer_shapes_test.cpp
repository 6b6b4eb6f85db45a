// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"

namespace kelp {
namespace {

using test::RegionMatches;
using test::Session;
using test::Solid;

// Each pointer shape drawn at (40, 30) on a screen of colour 3, seen with a
// one-pixel frame around it: the mouse covers its whole area, the hand lets
// the screen show through around it.
struct ShapeCase {
    int shape;
    // 22 rows of 18 characters, one per pixel: the 16 by 20 shape plus its frame. The character at
    // column c, row r stands for screen pixel (39 + c, 29 + r), so the first E of shape 1, at
    // column 7, row 4, is pixel (46, 33).
    const char* picture;
};

// A 3 inside a picture is the background showing through; the outermost rows and columns are all
// 3, so a shape drawn one pixel too far to any side fails the match.
const ShapeCase kShapes[] = {
    {1, R"(
        333333333333333333
        388888888888888883
        386666666666666683
        386666666666666683
        3866666EEEE6666683
        3866666EEEE6666683
        3866666EEEE6666683
        386666688886666683
        388886688886688883
        388788888888887883
        388786668866687883
        386766668866667683
        386766668866667683
        386766668866667683
        386766668866667683
        386766668866667683
        386766668866667683
        386766668866667683
        386777778877777683
        386666666666666683
        388888888888888883
        333333333333333333
    )"},
    {2, R"(
        333333333333333333
        333383333333333333
        333788833333333333
        3888FF188833333333
        33381FFFF783333333
        3338F787F778833333
        3338FF78888FF83333
        33387778FFFFFF8333
        3333888FFFFFFFF833
        333338FFFFFFFFF833
        3333338FFFFFFFF833
        33333338FFFFFFF833
        3333333388FFF8FF83
        333333333388838F83
        333333333333338F83
        333333333333338F83
        333333333333338F83
        33333333383338F833
        333333338F888F8333
        333333338FFFF83333
        333333333888833333
        333333333333333333
    )"},
};

TEST(PointerShapes, EachShapeIsDrawnAsPicturedAndErasedWithoutTrace) {
    for (const ShapeCase& c : kShapes) {
        SCOPED_TRACE(c.shape);
        // A new session for each shape, so neither the screen nor the pointer state of the last
        // case carries over.
        Session s;
        s.openGraphics();
        s.gfx().setfillstyle(FillStyle::Solid, 3);
        // Corners are inclusive: this fills all 640 by 350 pixels, before the pointer is first
        // shown over them.
        s.gfx().bar(0, 0, 639, 349);
        s.mouse.Init();
        s.mouse.SetShape(c.shape);
        s.mouse.MoveTo(40, 30);
        s.mouse.ShowPointer();
        // The region starts one pixel up and left of (40, 30) to take in the frame.
        EXPECT_TRUE(RegionMatches(s.gfx(), 39, 29, c.picture));
        s.mouse.HidePointer();
        // The same 18 by 22 region must be plain colour 3 again, frame included.
        EXPECT_TRUE(RegionMatches(s.gfx(), 39, 29, Solid(18, 22, 3)));
    }
}

}  // namespace
}  // namespace kelp

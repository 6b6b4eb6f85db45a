// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "iconlib/selection_table.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/program_exit.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"
#include "ui/button.hpp"
#include "ui/ui_pictures.hpp"
#include "ui/ui_screen.hpp"

namespace kelp {
namespace {

using test::Canvas;
using test::PanelAt;
using test::RegionMatches;
using test::RegionPicture;
using test::Session;

using test::Rect;
using test::Screen;

// Checks Button against pixels read back from a headless screen: bevel, label, icons, saved
// background and the wait for a mouse press. Each test or case builds its own Screen, so nothing
// carries over from one to the next. Regions are compared with text pictures in which a hex digit
// is a palette colour, so colour 13 reads as 'D'. Tests of the saved background note the pixels
// and the memory in use before Show and expect both back after Hide. The Press test queues its
// mouse events beforehand, because Press returns only after a deciding press.
TEST(Button, BevelPixelForPixel) {
    struct Case {
        bool down;
        const char* picture;  // the button 20,20 - 31,27 and one pixel around
    };
    const Case cases[] = {
        {false, R"(
            00000000000000
            0FFFFFFFFFFF80
            0FFFFFFFFFF880
            0FF77777777880
            0FF77777777880
            0FF77777777880
            0FF77777777880
            0F888888888880
            08888888888880
            00000000000000)"},
        {true, R"(
            00000000000000
            088888888888F0
            08888888888FF0
            08877777777FF0
            08877777777FF0
            08877777777FF0
            08877777777FF0
            08FFFFFFFFFFF0
            0FFFFFFFFFFFF0
            00000000000000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down ? "sunken" : "raised");
        Screen screen;
        Button b = screen.make({20, 20, 31, 27});
        b.down = c.down;
        b.Show();
        // Starting at 19,19, the 14 by 10 picture holds the 12 by 8 button and a ring of untouched
        // background, so a bevel that spills over fails too.
        EXPECT_TRUE(RegionMatches(screen.gfx(), 19, 19, c.picture));
        EXPECT_TRUE(b.shown);
    }
}

TEST(Button, ShowDrawsLabelAndIconChainAndKeepsTheDrawingState) {
    Screen screen;
    Graphics& gfx = screen.gfx();
    const std::vector<std::uint8_t> icon = image::FromPicture("123\n456\n");
    Button b = screen.make({100, 100, 179, 139}, "//C1//JH//JVOk");
    b.icons.image = icon;
    b.icons.x = 5;
    b.icons.y = 4;
    b.icons.width = 3;
    b.icons.height = 2;
    b.icons.next = std::make_unique<IconEntry>();
    b.icons.next->image = icon;
    b.icons.next->x = 70;
    b.icons.next->y = 30;
    b.icons.next->width = 3;
    b.icons.next->height = 2;
    // A colour and line style set just before Show, so that any drawing setting it fails to put
    // back is seen below.
    gfx.setcolor(13);
    gfx.setlinestyle(LineStyle::Dashed, 0, kThickWidth);

    b.Show();

    EXPECT_TRUE(PanelAt(gfx, 100, 100, 179, 139, true, 7, '0'));
    EXPECT_TRUE(test::Matches(gfx, Canvas(130, 116, 20, 8, '7').centred(140, 120, "Ok", 1)));
    // Icon positions count from the button's corner: 5,4 lands at 105,104. The region starts one
    // pixel before that, so the ring of 7s shows that the face around the icon is intact.
    EXPECT_TRUE(RegionMatches(gfx, 104, 103, "77777\n71237\n74567\n77777\n"));
    // The chained entry at 70,30 lands at 170,130, which shows that Show follows next beyond the
    // first icon.
    EXPECT_TRUE(RegionMatches(gfx, 169, 129, "77777\n71237\n74567\n77777\n"));
    EXPECT_EQ(gfx.getcolor(), 13);
    EXPECT_EQ(gfx.getlinesettings().style, LineStyle::Dashed);
    EXPECT_EQ(gfx.getlinesettings().thickness, kThickWidth);
    b.icons.Init();  // the images belong to the test
}

// Compares the screen around the button and the memory in use before Show and after Hide, for
// rectangles whose margin is partly cut off by the screen's edge.
TEST(Button, HideRestoresEverySavedPixelAlsoAtTheScreenEdges) {
    const Rect cases[] = {
        {200, 100, 260, 140},  // well inside
        {0, 100, 40, 140},     // left edge
        {200, 0, 260, 30},     // top edge
        {600, 100, 639, 140},  // right edge
        {200, 320, 260, 349},  // bottom edge
        {1, 2, 30, 30},        // part of the margin off the screen
        {610, 330, 638, 348},  // near the lower-right corner
    };
    for (const Rect& r : cases) {
        SCOPED_TRACE(::testing::Message() << r.x1 << "," << r.y1 << " - " << r.x2 << "," << r.y2);
        Screen screen;
        test::FillPattern(screen.gfx());
        const std::string before = screen.around(r);
        Button b = screen.make(r, "//C1//JH//JVSave");
        b.SetSaveBackground(true);
        const std::size_t memory = screen.s.platform.memory.inUse();

        b.Show();
        EXPECT_TRUE(b.shown);
        EXPECT_GT(b.upperSize, 0);
        EXPECT_GT(screen.s.platform.memory.inUse(), memory);
        EXPECT_TRUE(PanelAt(screen.gfx(), r.x1, r.y1, r.x2, r.y2, true, 7, '.'));

        // Draw over the save area and two pixels beyond it while shown: Hide
        // puts back exactly the 3-pixel margin that lies on the screen.
        Graphics& gfx = screen.gfx();
        gfx.setfillstyle(FillStyle::Solid, 13);
        gfx.bar(r.x1 - 5, r.y1 - 5, r.x2 + 5, r.y2 + 5);
        std::string expected = before;  // the screen 6 pixels around r
        const int left = std::max(r.x1 - 6, 0);
        const int top = std::max(r.y1 - 6, 0);
        // The snapshot is cut off at the screen's edges, so the row length is taken from the text
        // itself.
        const int width = static_cast<int>(expected.find('\n'));
        for (int y = top; y <= std::min(r.y2 + 6, gfx.getmaxy()); ++y) {
            for (int x = left; x < left + width; ++x) {
                // How far the pixel lies outside the rectangle, zero or less meaning inside. In
                // the first case x = 263, y = 120 gives 3 and is restored, while x = 264 gives 4
                // and keeps the bar's colour.
                const int beyond = std::max({r.x1 - x, x - r.x2, r.y1 - y, y - r.y2});
                // The bar reaches 5 pixels out and the saved margin 3, so only rings 4 and 5 stay
                // painted; ring 6 was never touched. In the index, width + 1 counts the new line
                // that ends each row.
                if (beyond == 4 || beyond == 5)
                    expected[(y - top) * (width + 1) + (x - left)] = 'D';
            }
        }

        b.Hide();
        EXPECT_FALSE(b.shown);
        EXPECT_EQ(b.upperSize, 0);
        // The background's memory is given back by Hide itself, while the Button still exists.
        EXPECT_EQ(screen.s.platform.memory.inUse(), memory);
        EXPECT_TRUE(screen.aroundIs(r, expected));
    }
}

// Without a saved background Hide clears the rectangle and one pixel around
// it with the clear colour, and nothing beyond.
TEST(Button, HideWithoutSavedBackgroundClearsTheEnlargedRectangle) {
    enum class Before { NeverShown, ShownAndHidden, ShownWithoutSaving };
    for (Before before : {Before::NeverShown, Before::ShownAndHidden, Before::ShownWithoutSaving}) {
        SCOPED_TRACE(static_cast<int>(before));
        Screen screen;
        test::FillPattern(screen.gfx());
        const Rect r{100, 100, 120, 110};
        const std::string pattern = screen.around(r, 2);
        Button b = screen.make(r, "x");
        b.SetClearColour(5);
        // Saving is on in the first two cases, so there it is the missing saved image, not the
        // setting, that makes Hide clear.
        b.SetSaveBackground(before != Before::ShownWithoutSaving);
        if (before != Before::NeverShown) b.Show();
        // This Hide uses up the saved background, so the one below finds none and has to clear.
        if (before == Before::ShownAndHidden) b.Hide();

        b.Hide();

        // The pattern with the rectangle and one pixel around it cleared.
        std::string expected = pattern;
        // The rectangle is 21 by 11, so with 2 pixels around it the text has 15 rows of 25
        // characters and a new line, 26 in all. Rows 1 to 13 and columns 1 to 23 are the rectangle
        // and one pixel around it; the outermost ring keeps the pattern.
        for (int row = 1; row <= 13; ++row) {
            for (int col = 1; col <= 23; ++col)
                expected[row * 26 + col] = '5';
        }
        EXPECT_TRUE(screen.aroundIs(r, expected, 2));
        EXPECT_FALSE(b.shown);
    }
}

// A second Show that saved again would store the button's own picture, and Hide would then put
// that back instead of the pattern. The memory check also catches a second block left behind.
TEST(Button, ShowAgainWhileShownKeepsTheFirstBackground) {
    Screen screen;
    test::FillPattern(screen.gfx());
    const Rect r{300, 150, 360, 180};
    const std::string before = screen.around(r);
    Button b = screen.make(r, "//JH//JVAgain");
    b.SetSaveBackground(true);
    const std::size_t memory = screen.s.platform.memory.inUse();
    b.Show();
    b.Show();
    b.Hide();
    EXPECT_TRUE(screen.aroundIs(r, before));
    EXPECT_EQ(screen.s.platform.memory.inUse(), memory);
}

// Runs with the button shown or not and with recording on or off, since ShowAt must leave the
// saved background and the recording state alone in each combination.
TEST(Button, ShowAtStampsACopyAndLeavesTheButtonAsItWas) {
    for (bool shownBefore : {false, true}) {
        for (bool recording : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << "shown " << shownBefore << ", recording " << recording);
            Screen screen;
            Graphics& gfx = screen.gfx();
            test::FillPattern(gfx);
            const Rect r{100, 100, 140, 120};
            const std::string under = screen.around(r);
            const std::vector<std::uint8_t> icon = image::FromPicture("12\n34\n");
            Button b = screen.make(r, "//C1//JH//JVx");
            b.icons.image = icon;
            b.icons.x = 3;
            b.icons.y = 3;
            b.icons.width = 2;
            b.icons.height = 2;
            b.SetSaveBackground(true);
            b.down = true;
            screen.s.selection.SetRecording(recording);
            if (shownBefore) b.Show();
            const int items = screen.s.selection.count();
            const std::size_t memory = screen.s.platform.memory.inUse();
            const std::uint16_t held = b.upperSize;

            b.ShowAt(300, 200);

            // The copy keeps the size, 100,100 - 140,120 becoming 300,200 - 340,220, and is sunken
            // because down is set. Its icon moves along, from 103,103 to 303,203.
            EXPECT_TRUE(PanelAt(gfx, 300, 200, 340, 220, false, 7, '.'));
            EXPECT_TRUE(RegionMatches(gfx, 303, 203, "12\n34\n"));
            EXPECT_EQ(b.x1, 100);
            EXPECT_EQ(b.y1, 100);
            EXPECT_EQ(b.x2, 140);
            EXPECT_EQ(b.y2, 120);
            EXPECT_TRUE(b.down);
            // This holds in the case not shown before as well: ShowAt leaves shown set, although
            // upperSize below is unchanged.
            EXPECT_TRUE(b.shown);
            EXPECT_EQ(b.upperSize, held);
            EXPECT_EQ(screen.s.platform.memory.inUse(), memory);
            EXPECT_EQ(screen.s.selection.recording(), recording);
            EXPECT_EQ(screen.s.selection.count(), items);  // the copy is never recorded
            if (shownBefore) {
                b.Hide();  // the Button's own background is still there
                EXPECT_TRUE(screen.aroundIs(r, under));
            }
        }
    }
}

TEST(Button, ToggleDownRedrawsOnlyTheFrameOfAShownButton) {
    Screen screen;
    Graphics& gfx = screen.gfx();
    Button b = screen.make({50, 50, 89, 69}, "//C1//JH//JVOn");

    b.ToggleDown();  // not shown: only the state changes
    EXPECT_TRUE(b.IsDown());
    // The 40 by 20 button and one pixel around it, still all background.
    EXPECT_TRUE(RegionMatches(gfx, 49, 49, test::Solid(42, 22, 0)));

    b.Show();
    EXPECT_TRUE(PanelAt(gfx, 50, 50, 89, 69, false, 7, '0'));
    gfx.setfillstyle(FillStyle::Solid, 9);
    // A patch inside the frame at 60,56 - 79,63. A full redraw would paint the face over it, so
    // its survival shows that only the frame was drawn.
    gfx.bar(60, 56, 79, 63);  // something drawn over the face stays
    b.ToggleDown();
    EXPECT_FALSE(b.IsDown());
    EXPECT_TRUE(PanelAt(gfx, 50, 50, 89, 69, true, 7, '0'));
    EXPECT_TRUE(RegionMatches(gfx, 60, 56, test::Solid(20, 8, 9)));
}

TEST(Button, SavingButtonsStayIntactInAGrowingTable) {
    Screen screen;
    test::FillPattern(screen.gfx());
    // The strip takes in all three buttons, the last being 310,10 - 400,100, and the margins saved
    // around them.
    const std::string before = RegionPicture(screen.gfx(), 0, 0, 639, 120);
    const std::size_t memory = screen.s.platform.memory.inUse();
    std::vector<Button> table;
    for (int i = 0; i < 3; ++i) {
        table.push_back(screen.make({10 + 150 * i, 10, 100 + 150 * i, 100}, "//JH//JVbox"));
        table.back().SetSaveBackground(true);
        table.back().Show();
    }
    // Asking for more than the capacity forces new storage. Each saved background has to go with
    // its Button, or Hide could not restore the pixels and return the memory from the new place.
    table.reserve(table.capacity() + 10);  // moves every Button
    for (Button& b : table)
        b.Hide();
    EXPECT_TRUE(RegionMatches(screen.gfx(), 0, 0, before));
    EXPECT_EQ(screen.s.platform.memory.inUse(), memory);
}

TEST(Button, ShowWithoutMemoryForTheBackground) {
    // Too little memory in total, or a half too large for one image: nothing
    // is drawn and the Button is not shown.
    struct Case {
        const char* what;
        int mode;
        Rect rect;
        std::size_t total;
    };
    // At four bits a pixel the first rectangle, 101 by 51, needs more than 2,500 bytes against a
    // limit of 500. Half of the second, 640 by 240, takes 76,800 bytes, more than a 16-bit size
    // can hold, however much memory there is.
    const Case cases[] = {
        {"total too small", 1, {100, 100, 200, 150}, 500},
        {"half too large", 2, {0, 0, 639, 479}, MemoryBudget::kPlenty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(c.mode);
        test::FillPattern(screen.gfx());
        const std::string before = screen.around(c.rect);
        screen.s.platform.memory.setLimits(c.total, c.total);
        // With the pointer on, a Show that gives up halfway and leaves it hidden would change the
        // level compared below.
        screen.s.mouse.ShowPointer();
        const int level = screen.s.mouse.showLevel();
        const std::size_t memory = screen.s.platform.memory.inUse();
        Button b = screen.make(c.rect, "//JH//JVnone");
        b.SetSaveBackground(true);
        b.Show();
        EXPECT_FALSE(b.shown);
        EXPECT_EQ(b.upperSize, 0);
        EXPECT_EQ(b.lowerSize, 0);
        EXPECT_EQ(screen.s.platform.memory.inUse(), memory);
        EXPECT_EQ(screen.s.mouse.showLevel(), level);
        // Hidden first, so that the pointer cannot be among the pixels compared.
        screen.s.mouse.HidePointer();
        EXPECT_TRUE(screen.aroundIs(c.rect, before));
    }
}

// Here the total is plentiful but no single block may exceed 100 bytes. Unlike the shortage in the
// test above, which leaves the button unshown, this ends in ProgramExit with a fixed message and
// exit code.
TEST(Button, ShowWithoutASingleBlockLargeEnoughIsFatal) {
    Screen screen;
    screen.s.platform.memory.setLimits(MemoryBudget::kPlenty, 100);
    Button b = screen.make({100, 100, 200, 150});
    b.SetSaveBackground(true);
    try {
        b.Show();
        ADD_FAILURE() << "Show returned";
    } catch (const ProgramExit& e) {
        EXPECT_EQ(e.message(),
                  "ERROR: insufficient memory to continue (Button show with save image)");
        EXPECT_EQ(e.exitCode(), kFailureExitCode);
    }
}

// Press arms the Button (red, sunken) and decides on the first new press
// after all mouse buttons are up; either way the Button is drawn as before.
TEST(Button, PressArmsAndWaitsForTheConfirmingPress) {
    struct Case {
        const char* what;
        bool heldAtStart;  // a button is held on the Button when Press starts
        int x, y;
        MouseButton button;
        bool shownBefore;
        bool result;
    };
    // The edges belong to the button: 160,120 is its last pixel and counts, 161,110 is one too
    // far. The middle button ends the wait but does not confirm, even on the button.
    const Case cases[] = {
        {"left on it", false, 130, 110, MouseButton::Left, true, true},
        {"right on it", false, 100, 100, MouseButton::Right, true, true},
        {"left on its far corner, never shown", false, 160, 120, MouseButton::Left, false, true},
        {"middle on it", false, 130, 110, MouseButton::Middle, true, false},
        {"left elsewhere", false, 161, 110, MouseButton::Left, true, false},
        {"held on it, then left elsewhere", true, 300, 200, MouseButton::Left, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen;
        Graphics& gfx = screen.gfx();
        Session& s = screen.s;
        Button b = screen.make({100, 100, 160, 120}, "//C1//JH//JVGo");
        if (c.shownBefore) b.Show();
        s.mouse.ShowPointer();
        Script& script = s.backend.script();
        if (c.heldAtStart) {
            // Pumped before Press is called, so that the button is already down when it starts.
            // The release is queued for later, and neither it nor the old press may decide the
            // result.
            script.move(130, 110).press(MouseButton::Left);
            s.backend.pump();
            s.backend.pump();
            script.idle(2).release(MouseButton::Left);
        }
        // Shows that the checkpoint really ran; without it the expectations inside could be
        // skipped unnoticed.
        bool armed = false;
        // The move takes the pointer away from the button before its armed look is compared.
        script.move(400, 300).checkpoint([&] {
            armed = true;
            EXPECT_TRUE(PanelAt(gfx, 100, 100, 160, 120, false, 4, '.'));
            EXPECT_EQ(gfx.pixel(103, 103), 4);
            EXPECT_TRUE(b.IsDown());
        });
        script.click(c.x, c.y, c.button);

        EXPECT_EQ(b.Press(), c.result);
        EXPECT_TRUE(armed);
        EXPECT_FALSE(b.IsDown());
        // Also true for the case that was never shown: Press leaves the button on the screen.
        EXPECT_TRUE(b.shown);
        EXPECT_EQ(b.faceColour, 7);
        // One ShowPointer came before Press, so level 1 means that Press balanced its own hiding
        // and showing.
        EXPECT_EQ(s.mouse.showLevel(), 1);
        s.mouse.HidePointer();
        EXPECT_TRUE(PanelAt(gfx, 100, 100, 160, 120, true, 7, '0'));
        EXPECT_EQ(gfx.pixel(103, 103), 7);
    }
}

}  // namespace
}  // namespace kelp

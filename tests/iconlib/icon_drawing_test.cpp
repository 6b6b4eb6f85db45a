// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/input/mouse_device.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp::test {
namespace {

// A library of two icons on a black screen with the mouse started.
struct DrawingScreen {
    DrawingScreen() {
        WriteFile("LIB.ICN", Concat({Picture("123\n456\n"), Picture("9A\nBC\n")}));
        s.openGraphics();
        s.gfx().cleardevice();
        s.mouse.Init();
        s.mouse.MoveTo(600, 300);
    }
    WorkDir dir;
    Session s;
};

std::vector<std::int16_t> Zone(const SelectionTable& t, int k) {
    const auto begin = t.zones().begin() + (k - 1) * 7;
    return {begin, begin + 7};
}

const char* const kIcon1 = R"(
    00000
    01230
    04560
    00000)";
const char* const kIcon2 = R"(
    0000
    09A0
    0BC0
    0000)";

TEST(DrawEntry, PutsTheImageAtItsOffsetAndTheChainDrawsTheRest) {
    DrawingScreen screen;
    IconEntry entry;
    entry.InitFromSpec(screen.s.ctx, "5 4 LIB.ICN 1 0 0  0 0 10 2 LIB.ICN 2 0 0  0 0", 1);
    Graphics& g = screen.s.gfx();

    DrawEntry(screen.s.ctx, 100, 50, 1, 0, 0, 1, 1, 0, entry);
    EXPECT_TRUE(RegionMatches(g, 104, 53, kIcon1));
    EXPECT_TRUE(RegionMatches(g, 109, 51, Solid(4, 4, 0)));  // the chain is not drawn

    g.cleardevice();
    DrawChain(screen.s.ctx, 100, 50, 1, 0, 0, 1, 1, 0, entry);
    EXPECT_TRUE(RegionMatches(g, 109, 51, kIcon2));          // offsets from the same origin
    EXPECT_TRUE(RegionMatches(g, 104, 53, Solid(5, 4, 0)));  // the first is not drawn again
}

TEST(DrawEntry, HidesThePointerWhileItDraws) {
    DrawingScreen screen;
    IconEntry entry;
    entry.InitFromSpec(screen.s.ctx, "5 4 LIB.ICN 1", 1);
    MouseDevice& mouse = screen.s.mouse;
    mouse.ShowPointer();
    mouse.MoveTo(104, 53);  // the pointer covers the place of the image

    DrawEntry(screen.s.ctx, 100, 50, 1, 0, 0, 1, 1, 0, entry);
    EXPECT_EQ(mouse.showLevel(), 1);
    EXPECT_FALSE(RegionMatches(screen.s.gfx(), 104, 53, kIcon1));  // the pointer is on top
    // Taking the pointer away puts back what is under it: the image, had the
    // pointer been hidden while it was drawn.
    mouse.HidePointer();
    EXPECT_TRUE(RegionMatches(screen.s.gfx(), 104, 53, kIcon1));
}

TEST(DrawEntry, RecordsImagesAndCaptionsWhileRecording) {
    DrawingScreen screen;
    Graphics& g = screen.s.gfx();
    SelectionTable& table = screen.s.selection;
    IconEntry entry;
    entry.InitFromSpec(screen.s.ctx, "5 4 LIB.ICN 1 4 10  2.5 0", 1);
    entry.caption = "Hi";
    g.setcolor(11);

    DrawEntry(screen.s.ctx, 100, 50, 1, 0, 0, 1, 7, 14, entry);
    // The caption's offsets count from the image's corner.
    Canvas expected(104, 53, 40, 25, '0');
    expected.text(109, 64, "Hi", 11);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 2; ++y)
            expected.pixel(105 + x, 54 + y, 1 + x + 3 * y);
    }
    EXPECT_TRUE(Matches(g, expected));
    ASSERT_EQ(table.count(), 2);
    EXPECT_EQ(Zone(table, 1), (std::vector<std::int16_t>{105, 54, 108, 56, 2, 8, 5}));
    EXPECT_EQ(Zone(table, 2), (std::vector<std::int16_t>{109, 64, 133, 72, 2, 8, 5}));
    EXPECT_EQ(Zone(table, 3), std::vector<std::int16_t>(7, -1));
    EXPECT_TRUE(table.items()[0].isImage);
    EXPECT_EQ(table.items()[0].value, 2.5);
    EXPECT_EQ(table.items()[1].text, "Hi");
    EXPECT_EQ(table.items()[1].tag, 7);
    EXPECT_EQ(table.items()[1].value, 2.5);

    // Without an image the caption's offsets count from the origin.
    IconEntry captionOnly;
    captionOnly.caption = "Go";
    captionOnly.captionX = 4;
    captionOnly.captionY = 10;
    g.cleardevice();
    DrawEntry(screen.s.ctx, 100, 50, 1, 0, 0, 1, 7, 14, captionOnly);
    EXPECT_TRUE(Matches(g, Canvas(100, 50, 40, 25, '0').text(104, 60, "Go", 11)));
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(Zone(table, 3), (std::vector<std::int16_t>{104, 60, 128, 68, 2, 8, 5}));
}

TEST(DrawEntry, AnEmptyEntryOrRecordingOffRecordsNothing) {
    DrawingScreen screen;
    Graphics& g = screen.s.gfx();
    FillPattern(g);
    const std::string before = RegionPicture(g, 0, 0, 639, 349);
    IconEntry empty;
    empty.InitFromSpec(screen.s.ctx, "", 1);
    DrawEntry(screen.s.ctx, 100, 50, 1, 0, 0, 1, 1, 0, empty);
    DrawChain(screen.s.ctx, 100, 50, 1, 0, 0, 1, 1, 0, empty);
    EXPECT_EQ(RegionPicture(g, 0, 0, 639, 349), before);
    EXPECT_EQ(screen.s.selection.count(), 0);

    // With recording off nothing is recorded and no memory is asked for.
    IconEntry entry;
    entry.InitFromSpec(screen.s.ctx, "5 4 LIB.ICN 1 0 0 Hi 0 0", 1);
    screen.s.selection.SetRecording(false);
    screen.s.platform.memory.setLimits(screen.s.platform.memory.inUse(), 0);
    DrawEntry(screen.s.ctx, 100, 50, 1, 0, 0, 1, 1, 0, entry);
    EXPECT_EQ(screen.s.selection.count(), 0);
    EXPECT_EQ(screen.s.mouse.showLevel(), 0);
}

}  // namespace
}  // namespace kelp::test

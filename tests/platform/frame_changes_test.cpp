// SPDX-License-Identifier: MIT
// Showing only what changed: the areas the graphics interface reports as
// changed, and the scaler drawing just those, which must leave the surface
// exactly as drawing the whole frame would.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/backend/frame_scaler.hpp"
#include "platform/graphics/frame_changes.hpp"
#include "platform/graphics_test_fixture.hpp"

namespace kelp {
namespace {

using Areas = std::vector<FrameArea>;

TEST(FrameChanges, RunsOfChangedRowsBecomeOneAreaEach) {
    FrameChanges changes(480);
    EXPECT_TRUE(changes.take().whole) << "nothing has been shown yet";
    EXPECT_FALSE(changes.any());

    changes.mark(10, 5);
    changes.mark(3, 6);
    changes.mark(20, 6);
    changes.mark(100, 200);  // a row apart: an area of its own
    EXPECT_TRUE(changes.any());
    const FrameChanges::Taken taken = changes.take();
    EXPECT_FALSE(taken.whole);
    EXPECT_EQ(taken.areas, (Areas{{3, 5, 20, 6}, {100, 200, 100, 200}}));
    EXPECT_FALSE(changes.any()) << "taken, so nothing is left";

    changes.mark(639, 479);
    changes.markAll();
    const FrameChanges::Taken all = changes.take();
    EXPECT_TRUE(all.whole);
    EXPECT_TRUE(all.areas.empty());
    EXPECT_TRUE(changes.take().areas.empty());
}

class GraphicsChanges : public test::GraphicsTest {};

TEST_F(GraphicsChanges, DrawingReportsWhatItChangedAndAPaletteChangeTheWholeFrame) {
    gfx.takeChanges();
    gfx.setfillstyle(FillStyle::Solid, 4);
    gfx.bar(10, 20, 30, 25);
    gfx.putpixel(600, 300, 9);
    gfx.putpixel(600, 300, 9);  // the same colour again changes nothing
    EXPECT_EQ(gfx.takeChanges().areas, (Areas{{10, 20, 30, 25}, {600, 300, 600, 300}}));

    gfx.putpixel(10, 20, 4);  // already 4
    EXPECT_TRUE(gfx.takeChanges().areas.empty());

    gfx.setrgbpalette(1, 63, 0, 0);
    EXPECT_TRUE(gfx.takeChanges().whole);
    gfx.cleardevice();
    EXPECT_TRUE(gfx.takeChanges().whole);
}

// A frame, changed in a few places; the surface after the whole first frame
// and then only the changed areas of the second must equal the second drawn
// whole, at every scale up and down.
TEST(FrameScaler, DrawingTheChangedAreasGivesTheWholeFramesPixels) {
    const Size frame{640, 350};
    std::mt19937 random(7);
    std::vector<std::uint8_t> before(640 * 350);
    for (auto& p : before)
        p = static_cast<std::uint8_t>(random() % 16);
    std::vector<std::uint8_t> after = before;
    const Areas changed{{0, 0, 0, 0}, {5, 7, 80, 40}, {630, 340, 639, 349}, {300, 100, 300, 300}};
    for (const FrameArea& a : changed) {
        for (int y = a.top; y <= a.bottom; ++y)
            for (int x = a.left; x <= a.right; ++x)
                after[y * 640 + x] = static_cast<std::uint8_t>(random() % 16);
    }
    std::array<std::uint32_t, 16> palette;
    for (int c = 0; c < 16; ++c)
        palette[c] = 0x00010203u * (c + 1);

    for (const Size surface : {Size{640, 350}, Size{1280, 700}, Size{1920, 1050}, Size{1001, 613},
                               Size{500, 300}, Size{333, 777}}) {
        SCOPED_TRACE(std::to_string(surface.width) + "x" + std::to_string(surface.height));
        const int pitch = surface.width * 4 + 8;
        std::vector<std::uint8_t> partial(static_cast<std::size_t>(pitch) * surface.height);
        std::vector<std::uint8_t> whole = partial;
        const PixelTarget partialTarget{partial.data(), pitch, surface};
        ScaleFrame(before, frame, palette, 0xABCDEF, partialTarget);
        for (const FrameArea& a : changed) {
            const FrameRect r = ScaleArea(after, frame, palette, partialTarget, a);
            const FrameRect shown = FitFrame(frame, surface);
            EXPECT_GE(r.x, shown.x);
            EXPECT_LE(r.x + r.width, shown.x + shown.width);
        }
        ScaleFrame(after, frame, palette, 0xABCDEF, {whole.data(), pitch, surface});
        EXPECT_TRUE(partial == whole);
    }
}

}  // namespace
}  // namespace kelp

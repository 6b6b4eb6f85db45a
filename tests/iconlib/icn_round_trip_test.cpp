// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "icn/icn_file.hpp"
#include "icn/write.hpp"
#include "iconlib/icn_by_name.hpp"
#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "iconlib/load_icon.hpp"
#include "platform/graphics/graphics.hpp"
#include "support/picture.hpp"
#include "support/session.hpp"
#include "ui/ui_pictures.hpp"

namespace kelp::test {
namespace {

// Screen pixels taken with getimage, saved, loaded and put elsewhere come
// back exactly, for widths that do and do not fill their last plane byte.
TEST(IconFileRoundTrip, SavedPixelsComeBackPixelForPixel) {
    WorkDir dir;
    Session s;
    s.openGraphics();
    Graphics& g = s.gfx();
    FillPattern(g);
    g.setcolor(12);
    g.line(30, 40, 90, 70);
    CreateEmptyFile("TRIP.ICN");

    const struct { int w, h; } sizes[] = {{1, 1}, {9, 1}, {13, 5}, {32, 20}, {64, 64}};
    std::vector<std::string> taken;
    for (const auto& size : sizes) {
        const int x = 20 + size.w, y = 30 + size.h;
        taken.push_back(RegionPicture(g, x, y, x + size.w - 1, y + size.h - 1));
        Bytes image(Graphics::imagesize(x, y, x + size.w - 1, y + size.h - 1));
        g.getimage(x, y, x + size.w - 1, y + size.h - 1, image);
        IconEntry entry;
        entry.width = static_cast<std::int16_t>(size.w);
        entry.height = static_cast<std::int16_t>(size.h);
        entry.image = image;
        const std::int16_t next = NextIconNumber("TRIP.ICN", kTPImage);
        ASSERT_TRUE(WriteIcon("TRIP.ICN", kTPImage, next, next, entry).written());
    }

    g.cleardevice();
    for (std::size_t k = 0; k < taken.size(); ++k) {
        SCOPED_TRACE(k + 1);
        IconEntry entry;
        LoadIcon(s.platform.memory, s.cache, "TRIP.ICN", static_cast<std::int16_t>(k + 1), entry);
        EXPECT_EQ(entry.width, sizes[k].w);
        EXPECT_EQ(entry.height, sizes[k].h);
        g.putimage(300, 100, entry.image, PutMode::Copy);
        EXPECT_TRUE(RegionMatches(g, 300, 100, taken[k]));
        // Bits right of the last pixel of each plane row are 0 in the file.
        const int b = (sizes[k].w + 7) / 8;
        const int unused = 8 * b - sizes[k].w;
        for (int row = 0; row < 4 * sizes[k].h && unused > 0; ++row) {
            EXPECT_EQ(entry.image[4 + row * b + b - 1] & ((1 << unused) - 1), 0) << "row " << row;
        }
    }
}

}  // namespace
}  // namespace kelp::test

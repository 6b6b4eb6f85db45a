// SPDX-License-Identifier: MIT
// The main screen as the program draws it at start, checked at key places.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "icn/icn_file.hpp"
#include "iconlib/icn_by_name.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "shell/main_screen_layout.hpp"
#include "support/main_screen_probes.hpp"
#include "support/picture.hpp"
#include "support/program_run.hpp"

namespace kelp {
namespace {

// The icon number n of the built Kelp.ICN as a text picture.
std::string IconPicture(int n) {
    std::ifstream in(KELP_ICN_PATH, std::ios::binary);
    const std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
    const std::size_t at = IconByteOffset(KELP_ICN_PATH, kTPImage, static_cast<std::int16_t>(n));
    const std::span<const std::uint8_t> icon(file.data() + at, file.size() - at);
    std::string out;
    for (int y = 0; y < image::Height(icon); ++y) {
        for (int x = 0; x < image::Width(icon); ++x) {
            out += "0123456789ABCDEF"[image::PixelAt(icon, x, y)];
        }
        out += '\n';
    }
    return out;
}

// A raised (down false) or sunken frame's two-pixel corners at (x1, y1) and
// (x2, y2).
void ExpectBevel(const Graphics& g, int x1, int y1, int x2, int y2, bool down) {
    const char light = down ? '8' : 'F';
    const char dark = down ? 'F' : '8';
    EXPECT_TRUE(test::RegionMatches(g, x1, y1, std::string{light, light, '\n', light, light}))
        << "upper left of (" << x1 << ", " << y1 << ")";
    EXPECT_TRUE(test::RegionMatches(g, x2 - 1, y2 - 1, std::string{dark, dark, '\n', dark, dark}))
        << "lower right of (" << x2 << ", " << y2 << ")";
}

TEST(MainScreen, StartsIn640x350WithAllItsParts) {
    test::ProgramRun run;
    bool checked = false;
    run.script().move(test::kParkX, test::kParkY).idle(2).checkpoint([&] {
        checked = true;
        const Graphics& g = run.gfx();
        ASSERT_EQ(g.getmaxy(), 349);
        // Menu bar: blue from (0, 0) to (639, 15), its text in yellow at (7, 4).
        EXPECT_TRUE(test::RegionMatches(g, 0, 0, test::Solid(640, 4, 1)));
        EXPECT_TRUE(test::RegionMatches(g, 0, 12, test::Solid(640, 4, 1)));
        EXPECT_TRUE(test::RegionMatches(g, 7, 4, test::TextPicture(kMenuBarText, 14, 1)));
        // Both panels, raised and brown.
        ExpectBevel(g, 1, 24, 86, 307, false);
        ExpectBevel(g, 546, 24, 639, 307, false);
        EXPECT_TRUE(test::RegionMatches(g, 3, 60, test::Solid(4, 30, 6)));
        EXPECT_TRUE(test::RegionMatches(g, 548, 256, test::Solid(80, 5, 6)));
        // Grid Lock and the pixel tool are down, the line tool up.
        ExpectBevel(g, 554, 31, 632, 53, true);
        ExpectBevel(g, 554, 61, 590, 89, true);
        ExpectBevel(g, 596, 61, 632, 89, false);
        // A tool button shows its icon at its offset.
        EXPECT_TRUE(test::RegionMatches(g, 596 + 10, 61 + 7, IconPicture(2)));
        EXPECT_TRUE(test::RegionMatches(g, 596 + 4, 193 + 4, IconPicture(12)));
        // The grid: 13-pixel cells from (108, 36), black inside, dark grey lines.
        EXPECT_TRUE(test::RegionMatches(g, 108, 36, test::Solid(417, 1, 8)));
        EXPECT_TRUE(test::RegionMatches(g, 108, 296, test::Solid(417, 1, 8)));
        EXPECT_TRUE(test::RegionMatches(g, 108, 37, test::Solid(1, 259, 8)));
        EXPECT_TRUE(test::RegionMatches(g, 524, 37, test::Solid(1, 259, 8)));
        EXPECT_TRUE(test::RegionMatches(g, 109, 37, test::Solid(12, 12, 0)));
        EXPECT_TRUE(test::RegionMatches(g, 512, 284, test::Solid(12, 12, 0)));
        // The preview box for 32 x 20: (24, 29)-(63, 54), sunken, black inside.
        ExpectBevel(g, 24, 29, 63, 54, true);
        EXPECT_TRUE(test::RegionMatches(g, 26, 31, test::Solid(36, 22, 0)));
        // Colour buttons show their colours as faces.
        EXPECT_TRUE(test::ColourShown(g, ColourSlot::Left, 7));
        EXPECT_TRUE(test::ColourShown(g, ColourSlot::Both, 8));
        EXPECT_TRUE(test::ColourShown(g, ColourSlot::Right, 0));
        // The 16 sunken swatches on the light grey colour bar.
        EXPECT_TRUE(test::RegionMatches(g, 0, 315, test::Solid(640, 3, 7)));
        for (int i = 0; i < 16; ++i) {
            ExpectBevel(g, 40 * i + 3, 318, 40 * i + 39, 347, true);
            EXPECT_TRUE(test::RegionMatches(g, 40 * i + 6, 321, test::Solid(30, 24, i)))
                << "swatch " << i;
        }
    });
    EXPECT_EQ(run.run(), test::ProgramRun::kScriptEnded);
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace kelp

// SPDX-License-Identifier: MIT
// The program's own icon file as the build makes it from assets/icons: a
// valid icon file whose icons fit the buttons that show them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "icons/icon_choice_table_layout.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/strings.hpp"
#include "shell/main_screen_layout.hpp"

namespace kelp {
namespace {

struct Rect {
    int x1, y1, x2, y2;
};

// One icon as a button shows it: the button's rectangle and the icon's offset
// from the button's upper-left corner.
struct Placement {
    int icon;
    std::string role;
    Rect button;
    int offsetX, offsetY;
};

// Every icon as the main screen's Buttons place it, read from the screen's
// own table of rectangles and icon specifications (groups of nine tokens:
// x, y, file, icon number, then five the placement does not use), and the
// arrow buttons of the icon choice table. Those sit on a bar whose corner
// depends on the screen; only their size matters here, so the bar's corner
// is taken as (0, 0).
std::vector<Placement> Placements() {
    std::vector<Placement> placements;
    const auto place = [&](const std::string& role, Rect button, std::string spec) {
        while (!spec.empty()) {
            const int x = StrToInt(NextToken(spec, ' '));
            const int y = StrToInt(NextToken(spec, ' '));
            NextToken(spec, ' ');
            const int icon = StrToInt(NextToken(spec, ' '));
            for (int unused = 0; unused < 5; ++unused)
                NextToken(spec, ' ');
            placements.push_back({icon, role, button, x, y});
        }
    };
    for (std::size_t n = 1; n < kMainButtons.size(); ++n) {
        const ButtonSpec& b = kMainButtons[n];
        place("main-screen Button " + std::to_string(n), {b.x1, b.y1, b.x2, b.y2},
              std::string(b.icons));
    }
    for (const auto& [role, b] :
         {std::pair{"first page", kFirstPageButton}, std::pair{"next page", kNextPageButton}}) {
        place(role, {b.rect.x1, b.rect.y1, b.rect.x2, b.rect.y2}, std::string(b.icons));
    }
    return placements;
}

constexpr int kProgramIcons = 19;
constexpr int kBevel = 2;
constexpr int kFaceColour = 7;

// Reads the file and walks its headers the way an icon-file reader does,
// keeping each icon's bytes. Returns an empty string when the walk reaches
// exactly the end of the file, else what went wrong.
std::string WalkIcons(std::vector<std::uint8_t>& file,
                      std::vector<std::span<const std::uint8_t>>& icons) {
    std::ifstream in(KELP_ICN_PATH, std::ios::binary);
    if (!in) return std::string("cannot open ") + KELP_ICN_PATH;
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::span<const std::uint8_t> all(file);
    std::size_t position = 0;
    while (position < all.size()) {
        const std::string where =
            "icon " + std::to_string(icons.size() + 1) + " at byte " + std::to_string(position);
        if (all.size() - position < 4) return where + ": header cut short";
        const std::span<const std::uint8_t> rest = all.subspan(position);
        const int width = image::Width(rest);
        const int height = image::Height(rest);
        if (width > 32767 || height > 32767) return where + ": oversized header";
        const std::size_t size = image::ByteSize(width, height);
        if (size > 65535) return where + ": image larger than 65,535 bytes";
        if (size > rest.size()) return where + ": image runs past the end of the file";
        icons.push_back(rest.first(size));
        position += size;
    }
    return "";
}

class KelpIcn : public ::testing::Test {
protected:
    static void SetUpTestSuite() { walkError_ = WalkIcons(file_, icons_); }
    static void TearDownTestSuite() {
        icons_.clear();
        file_.clear();
    }

    static std::span<const std::uint8_t> Icon(int number) { return icons_.at(number - 1); }

    static std::vector<std::uint8_t> file_;
    static std::vector<std::span<const std::uint8_t>> icons_;
    static std::string walkError_;
};

std::vector<std::uint8_t> KelpIcn::file_;
std::vector<std::span<const std::uint8_t>> KelpIcn::icons_;
std::string KelpIcn::walkError_;

TEST_F(KelpIcn, IsAValidIconFileHoldingTheProgramsIcons) {
    ASSERT_EQ(walkError_, "");
    EXPECT_GE(icons_.size(), std::size_t{kProgramIcons});
}

TEST_F(KelpIcn, EveryIconLiesInsideTheBevelOfItsButton) {
    ASSERT_EQ(walkError_, "");
    ASSERT_GE(icons_.size(), std::size_t{kProgramIcons});
    const std::vector<Placement> placements = Placements();
    ASSERT_EQ(placements.size(), 20u) << "icons 1 to 17, 15 twice, and the two arrows";
    for (const Placement& p : placements) {
        SCOPED_TRACE("icon " + std::to_string(p.icon) + " (" + p.role + ")");
        const int left = p.button.x1 + p.offsetX;
        const int top = p.button.y1 + p.offsetY;
        const int right = left + image::Width(Icon(p.icon)) - 1;
        const int bottom = top + image::Height(Icon(p.icon)) - 1;
        EXPECT_GE(left, p.button.x1 + kBevel);
        EXPECT_GE(top, p.button.y1 + kBevel);
        EXPECT_LE(right, p.button.x2 - kBevel) << "width " << image::Width(Icon(p.icon));
        EXPECT_LE(bottom, p.button.y2 - kBevel) << "height " << image::Height(Icon(p.icon));
    }
}

// Save and Load draw the disk and then their arrow in the same button; where
// two icons of one button overlap, the later one cuts the earlier one off.
TEST_F(KelpIcn, IconsSharingAButtonDoNotOverlap) {
    ASSERT_EQ(walkError_, "");
    ASSERT_GE(icons_.size(), std::size_t{kProgramIcons});
    const auto area = [](const Placement& p) {
        const int x = p.button.x1 + p.offsetX;
        const int y = p.button.y1 + p.offsetY;
        return Rect{x, y, x + image::Width(Icon(p.icon)) - 1, y + image::Height(Icon(p.icon)) - 1};
    };
    const std::vector<Placement> placements = Placements();
    for (const Placement& a : placements) {
        for (const Placement& b : placements) {
            if (&a >= &b || a.button.x1 != b.button.x1 || a.button.y1 != b.button.y1) continue;
            const Rect ra = area(a);
            const Rect rb = area(b);
            const bool apart = ra.x2 < rb.x1 || rb.x2 < ra.x1 || ra.y2 < rb.y1 || rb.y2 < ra.y1;
            EXPECT_TRUE(apart) << a.role << " and " << b.role;
        }
    }
}

// getimage leaves the bits right of a row's last pixel at 0 in every plane
// row; the program's own icons must be the bytes getimage would give.
TEST_F(KelpIcn, PlaneRowPaddingBitsAreZero) {
    ASSERT_EQ(walkError_, "");
    for (std::size_t n = 0; n < icons_.size(); ++n) {
        const std::span<const std::uint8_t> icon = icons_[n];
        const int width = image::Width(icon);
        const int height = image::Height(icon);
        if (width % 8 == 0) continue;
        const int rowBytes = image::PlaneRowBytes(width);
        const std::uint8_t padding = static_cast<std::uint8_t>(0xFF >> (width % 8));
        for (int y = 0; y < height; ++y) {
            for (int plane = 0; plane < 4; ++plane) {
                const std::size_t last = 4 + (std::size_t(y) * 4 + plane) * rowBytes + rowBytes - 1;
                EXPECT_EQ(icon[last] & padding, 0)
                    << "icon " << n + 1 << " row " << y << " plane row " << plane;
            }
        }
    }
}

// A picture that came out as nothing but the button face would leave its
// button blank.
TEST_F(KelpIcn, EveryProgramIconDrawsSomethingOnTheFace) {
    ASSERT_EQ(walkError_, "");
    ASSERT_GE(icons_.size(), std::size_t{kProgramIcons});
    for (int n = 1; n <= kProgramIcons; ++n) {
        const std::span<const std::uint8_t> icon = Icon(n);
        bool drawn = false;
        for (int y = 0; y < image::Height(icon) && !drawn; ++y) {
            for (int x = 0; x < image::Width(icon) && !drawn; ++x) {
                drawn = image::PixelAt(icon, x, y) != kFaceColour;
            }
        }
        EXPECT_TRUE(drawn) << "icon " << n;
    }
}

}  // namespace
}  // namespace kelp

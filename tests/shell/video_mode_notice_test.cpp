// SPDX-License-Identifier: MIT
// The Video-Mode command on a driver with a single mode: the main screen
// built on the EGA driver, whose highest mode is 1 (640 x 350), driven
// through the main loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/graphics/display_setup.hpp"
#include "shell/main_loop.hpp"
#include "shell/main_screen.hpp"
#include "support/main_screen_points.hpp"
#include "support/picture.hpp"
#include "support/pointer_follows.hpp"
#include "support/program_run.hpp"
#include "support/session.hpp"
#include "support/temp_dir.hpp"

namespace kelp {
namespace {

using test::ExpectPointerFollows;

// Instead of the menu a notice says that only VGA has another mode. Only a
// left or right click on its Continue button closes it, and the screen
// under it comes back; the pointer moves freely over it with Grid Lock on.
TEST(VideoModeOnOneModeDriver, ANoticeStaysUntilItsContinueButtonIsClicked) {
    test::TempDir dir;
    std::filesystem::copy_file(KELP_ICN_PATH, dir / "Kelp.ICN");
    test::ScopedChdir in(dir.path());
    test::Session session;
    MainScreen screen(session.ctx, session.display, session.objects.selector);
    screen.BuildMainScreen("EGA 1");
    const Graphics& g = session.gfx();
    ASSERT_EQ(session.display.device().driver, kEga);
    ASSERT_EQ(g.getmaxmode(), 1);

    Script& s = session.backend.script();
    int looks = 0;
    const auto look = [&](std::function<void()> check) {
        s.move(test::kParkX, test::kParkY).idle(2).checkpoint([&looks, check] {
            ++looks;
            check();
        });
    };
    const auto noticeShown = [&] {
        EXPECT_TRUE(test::RegionMatches(g, 175, 166, "FF\nFF"));
        EXPECT_TRUE(test::RegionMatches(g, 454, 209, "88\n88"));
        EXPECT_TRUE(test::RegionMatches(
            g, 184, 170, test::TextPicture("This option only available on VGA", 1, 7)));
        EXPECT_EQ(g.pixel(278, 188), 4) << "Continue is armed";
    };
    std::vector<std::uint8_t> before;
    s.click(200, 250);  // a pixel in the grid
    look([&] { before = test::FrameCopy(g); });
    s.click(221, 8).idle(2);  // Video-Mode
    look(noticeShown);
    ExpectPointerFollows(s, g, {200, 180}, {201, 181}, true);
    // Clicks that do not close it: on the notice beside Continue, in the
    // grid, the middle button on Continue.
    s.click(200, 200).idle(2);
    s.click(300, 250).idle(2);
    s.click(315, 195, MouseButton::Middle).idle(2);
    look(noticeShown);
    s.click(315, 195, MouseButton::Right).idle(2);
    look([&] { EXPECT_TRUE(before == test::FrameCopy(g)); });
    ExpectPointerFollows(s, g, {200, 180}, {201, 181}, false);

    MainLoop loop(screen);
    EXPECT_THROW(loop.Run(), ScriptEnded);
    EXPECT_EQ(looks, 4);
    EXPECT_EQ(g.getgraphmode(), 1);
}

}  // namespace
}  // namespace kelp

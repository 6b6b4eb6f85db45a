// SPDX-License-Identifier: MIT
// The real program in a real window: Xvfb as the X server, xdotool as the
// user's hand, xwd for the screenshot.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "support/file_command_steps.hpp"
#include "support/shell_command.hpp"
#include "support/temp_dir.hpp"
#include "support/x_close.hpp"
#include "support/x_display.hpp"
#include "support/x_hints.hpp"

namespace kelp {
namespace {

using namespace std::chrono_literals;

// Tries every 50 ms until done() answers true or the timeout has passed
// (it is tried at least once): on a busy machine the program may take a
// moment to get where a test looks. Whether done() answered true.
template <class Done>
bool PollUntil(std::chrono::milliseconds timeout, Done done) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    do {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!x.available()) GTEST_SKIP() << "no X server can start here: " << x.whyNot();
        if (!test::FindProgram("xdotool")) GTEST_SKIP() << "xdotool is not installed";
        if (!test::FindProgram("xwd")) GTEST_SKIP() << "xwd is not installed";
        std::filesystem::copy_file(KELP_ICN_PATH, dir / "Kelp.ICN");
        // On a loaded machine a program has been seen to find no display
        // server although Xvfb had said it was ready; a second start finds it.
        std::string said;
        for (int attempt = 1; attempt <= 3 && window.empty(); ++attempt) {
            said = StartProgram();
            if (window.empty() && pid > 0) break;  // still running: no retry helps
            if (window.empty()) std::this_thread::sleep_for(500ms);
        }
        if (window.empty()) {
            FAIL() << "the KELP window did not appear; the program "
                   << (pid > 0 ? "is still running" : "ended") << " and wrote: " << said;
        }
        ReadGeometry();
        std::this_thread::sleep_for(300ms);
    }

    // Starts the program and waits up to 30 s for its window (the first
    // start on a machine can be slow: cold caches). What it wrote, when it
    // ended without a window (pid is then -1).
    std::string StartProgram() {
        pid = ::fork();
        if (pid == 0) {
            ::setenv("DISPLAY", x.name().c_str(), 1);
            if (::chdir(dir.path().c_str()) != 0) ::_exit(126);
            std::freopen((dir / "stdout.txt").c_str(), "w", stdout);
            std::freopen((dir / "stderr.txt").c_str(), "w", stderr);
            ::execl(KELP_BINARY_PATH, "kelp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        if (pid <= 0) return "(no process)";
        for (int i = 0; i < 300 && window.empty(); ++i) {
            if (auto out = x.run("xdotool search --classname '^kelp$' 2>/dev/null")) {
                std::istringstream(*out) >> window;
            }
            if (!window.empty()) return {};
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                std::string said;
                for (const char* name : {"stdout.txt", "stderr.txt"}) {
                    std::ifstream out(dir / name);
                    said += std::string((std::istreambuf_iterator<char>(out)), {});
                }
                return "status " + std::to_string(status) + ": " + said;
            }
            std::this_thread::sleep_for(100ms);
        }
        return {};
    }

    // The window's place and size, and how it shows a frame of `rows` rows:
    // the scale and the frame's offset in the window.
    void ReadGeometry() {
        auto shell = x.run("xdotool getwindowgeometry --shell " + window);
        ASSERT_TRUE(shell.has_value());
        std::istringstream lines(*shell);
        for (std::string line; std::getline(lines, line);) {
            const auto eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq);
            const int value = std::stoi(line.substr(eq + 1));
            if (key == "X") geometry.x = value;
            if (key == "Y") geometry.y = value;
            if (key == "WIDTH") geometry.width = value;
            if (key == "HEIGHT") geometry.height = value;
        }
        scale = geometry.width / 640;
        ASSERT_GE(scale, 1);
        offsetY = (geometry.height - rows * scale) / 2;
        offsetX = (geometry.width - 640 * scale) / 2;
    }

    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        // What the program said, to tell why a test failed (an exit code of
        // 1 under the sanitizers is their report).
        if (HasFailure()) {
            std::ifstream said(dir / "stderr.txt");
            std::cerr << "the program's standard error:\n" << said.rdbuf() << '\n';
        }
    }

    // Screen position of framebuffer pixel (fx, fy), at the pixel's centre.
    std::pair<int, int> Screen(int fx, int fy) const {
        return {geometry.x + offsetX + fx * scale + scale / 2,
                geometry.y + offsetY + fy * scale + scale / 2};
    }

    void Click(int fx, int fy) {
        const auto [sx, sy] = Screen(fx, fy);
        ASSERT_TRUE(x.run("xdotool mousemove " + std::to_string(sx) + " " + std::to_string(sy) +
                          " sleep 0.2 click 1 sleep 0.3"));
    }

    // Keys typed (xdotool's names, separated by blanks) with the pointer
    // over the window, which then has the keyboard.
    void Keys(const std::string& keys) {
        const auto [sx, sy] = Screen(637, 5);
        ASSERT_TRUE(x.run("xdotool mousemove " + std::to_string(sx) + " " + std::to_string(sy) +
                          " sleep 0.2 key --delay 150 " + keys + " sleep 0.3"));
    }

    std::uint32_t PixelAt(const test::XDisplay::Image& img, int fx, int fy) const {
        const auto [sx, sy] = Screen(fx, fy);
        return img.at(sx, sy);
    }

    // Screenshots until frame pixel (fx, fy) shows colour, for up to 5 s: on
    // a busy machine the program may take a moment to get there. The last
    // screenshot taken.
    std::optional<test::XDisplay::Image> ShotShowing(int fx, int fy, std::uint32_t colour) {
        std::optional<test::XDisplay::Image> shot;
        PollUntil(5s, [&] {
            shot = x.screenshot();
            return shot && PixelAt(*shot, fx, fy) == colour;
        });
        return shot;
    }

    // Waits for the program to end; its exit code, or -1 after the timeout.
    int WaitForExit(std::chrono::milliseconds timeout) {
        int code = -1;
        PollUntil(timeout, [&] {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) != pid) return false;
            pid = -1;
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            return true;
        });
        return code;
    }

    test::XDisplay x;
    test::TempDir dir;
    pid_t pid = -1;
    std::string window;
    Geometry geometry;
    int rows = 350;
    int scale = 1;
    int offsetX = 0;
    int offsetY = 0;
};

TEST_F(RealWindow, DrawsAPixelAndLeavesThroughExit) {
    // Light grey, the left button's colour, in the default palette.
    constexpr std::uint32_t kLightGrey = 0xAAAAAA;
    constexpr std::uint32_t kBlack = 0x000000;
    auto before = ShotShowing(0, 0, 0x0000AA);
    ASSERT_TRUE(before.has_value());
    // The main screen: the blue menu bar, the brown panels, the grid's dark
    // grey lines, the swatches of the colour bar.
    EXPECT_EQ(PixelAt(*before, 0, 0), 0x0000AAu);
    EXPECT_EQ(PixelAt(*before, 4, 60), 0xAA5500u);
    EXPECT_EQ(PixelAt(*before, 108, 36), 0x555555u);
    EXPECT_EQ(PixelAt(*before, 40 * 14 + 20, 330), 0xFFFF55u);
    EXPECT_EQ(PixelAt(*before, 110, 38), kBlack) << "cell (1, 1) starts black";

    Click(114, 42);  // grid cell (1, 1)
    Click(300, 5);   // away from the cell, so the pointer does not cover it
    auto after = ShotShowing(110, 38, kLightGrey);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(PixelAt(*after, 110, 38), kLightGrey) << "the cell shows the pixel";
    EXPECT_EQ(PixelAt(*after, 28, 32), kLightGrey) << "the preview box shows it";

    // Exit with unsaved work: the question, then "Exit Anyway", then the
    // information box's "Continue".
    // Each click waits for the screen it answers: a click that comes before
    // its question is up is discarded, as the design's buttons discard it.
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    Click(40, 244);
    const test::Rect question = test::steps::BoxOf(test::steps::kUnsavedExit);
    ASSERT_TRUE(ShotShowing(question.x1, question.y1, kWhite).has_value()) << "the question";
    Click(240, 185);
    ASSERT_TRUE(ShotShowing(190, 85, kWhite).has_value()) << "the information box";
    Click(319, 285);
    EXPECT_EQ(WaitForExit(5000ms), 0);
}

TEST_F(RealWindow, ThePointerIsAHandOverZonesAndAMouseElsewhere) {
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    constexpr std::uint32_t kBrown = 0xAA5500;
    const auto Move = [&](int fx, int fy) {
        const auto [sx, sy] = Screen(fx, fy);
        ASSERT_TRUE(x.run("xdotool mousemove " + std::to_string(sx) + " " + std::to_string(sy) +
                          " sleep 0.3"));
    };
    // Pixel (4, 3) of the pictures: white in the hand, brown in the mouse.
    Move(593, 271);  // the Undo button
    auto overZone = ShotShowing(593 + 4, 271 + 3, kWhite);
    ASSERT_TRUE(overZone.has_value());
    EXPECT_EQ(PixelAt(*overZone, 593 + 4, 271 + 3), kWhite);
    Move(300, 19);  // between the menu bar and the panels: no zone
    auto elsewhere = ShotShowing(300 + 4, 19 + 3, kBrown);
    ASSERT_TRUE(elsewhere.has_value());
    EXPECT_EQ(PixelAt(*elsewhere, 300 + 4, 19 + 3), kBrown);
}

// A jump and a click in one breath (a tablet tap, a quick hand) reach the
// program together; the click still counts where it was made.
TEST_F(RealWindow, AClickRightAfterAJumpLandsWhereItWasMade) {
    const auto [sx, sy] = Screen(20, 8);  // the menu word "Info"
    ASSERT_TRUE(x.run("xdotool mousemove " + std::to_string(sx) + " " + std::to_string(sy) +
                      " click 1 sleep 0.5"));
    auto shot = ShotShowing(190, 85, 0xFFFFFF);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(PixelAt(*shot, 190, 85), 0xFFFFFFu) << "the information box is up";
}

// Left and right pressed together on a swatch set the LR colour, in either
// order, and the click after it counts.
TEST_F(RealWindow, BothButtonsOnASwatchSetTheLRColour) {
    constexpr std::uint32_t kLightRed = 0xFF5555;   // colour 12
    constexpr std::uint32_t kLightCyan = 0x55FFFF;  // colour 11
    const auto Both = [&](int colour, int first, int second) {
        const auto [sx, sy] = Screen(40 * colour + 20, 330);
        ASSERT_TRUE(x.run("xdotool mousemove " + std::to_string(sx) + " " + std::to_string(sy) +
                          " sleep 0.2 mousedown " + std::to_string(first) +
                          " sleep 0.1 mousedown " + std::to_string(second) + " sleep 0.1 mouseup " +
                          std::to_string(first) + " mouseup " + std::to_string(second) +
                          " sleep 0.3"));
    };
    Both(12, 1, 3);
    auto shot = ShotShowing(10, 274, kLightRed);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(PixelAt(*shot, 10, 274), kLightRed) << "the LR Color button";
    EXPECT_EQ(PixelAt(*shot, 10, 257), 0xAAAAAAu) << "L Color as it was";
    Both(11, 3, 1);
    shot = ShotShowing(10, 274, kLightCyan);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(PixelAt(*shot, 10, 274), kLightCyan);
    EXPECT_EQ(PixelAt(*shot, 10, 291), 0x000000u) << "R Color as it was";
    Click(40 * 9 + 20, 330);  // light blue with the left button
    shot = ShotShowing(10, 257, 0x5555FF);
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(PixelAt(*shot, 10, 257), 0x5555FFu) << "the next click counts";
}

// The window follows the screen mode: 480 rows of the frame in 640 x 480
// and 350 again after the switch back, at the scale it had.
TEST_F(RealWindow, TheWindowFollowsTheVideoMode) {
    constexpr std::uint32_t kYellow = 0xFFFF55;
    ASSERT_TRUE(ShotShowing(0, 0, 0x0000AA).has_value());
    const int startScale = scale;
    EXPECT_EQ(geometry.height, 350 * scale);
    // Waits up to 5 s for the window to reach the height of `frameRows`.
    const auto awaitRows = [&](int frameRows) {
        rows = frameRows;
        PollUntil(5s, [&] {
            ReadGeometry();
            return geometry.height == frameRows * startScale;
        });
        EXPECT_EQ(geometry.height, frameRows * startScale);
        EXPECT_EQ(geometry.width, 640 * startScale);
        EXPECT_EQ(scale, startScale);
    };

    Click(221, 8);   // Video-Mode
    Click(254, 72);  // VGAHi { 640x480 }
    awaitRows(480);
    // The colour bar at its place on the taller screen, yellow swatch 14.
    auto tall = ShotShowing(40 * 14 + 20, 460, kYellow);
    ASSERT_TRUE(tall.has_value());
    EXPECT_EQ(PixelAt(*tall, 40 * 14 + 20, 460), kYellow);

    Click(221, 8);   // Video-Mode
    Click(254, 52);  // EGAHi { 640x350 }
    awaitRows(350);
    auto low = ShotShowing(40 * 14 + 20, 330, kYellow);
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(PixelAt(*low, 40 * 14 + 20, 330), kYellow);
}

// The window's title as the window system has it, once it reads `expected`
// (for up to 5 s: the program may take a moment to get there).
std::string TitleOnceItReads(const test::XDisplay& x, const std::string& window,
                             const std::string& expected) {
    std::string title;
    PollUntil(5s, [&] {
        if (auto out = x.run("xdotool getwindowname " + window)) {
            title = *out;
            if (!title.empty() && title.back() == '\n') title.pop_back();
        }
        return title == expected;
    });
    return title;
}

// The title names the file and the icon, with a star while the icon is
// unsaved, in UTF-8; it follows a click and a shortcut key.
TEST_F(RealWindow, TheTitleFollowsTheDocument) {
    const std::string dash = "\xE2\x80\x93";
    EXPECT_EQ(TitleOnceItReads(x, window, "KELP " + dash + " Kelp.ICN #15"),
              "KELP " + dash + " Kelp.ICN #15");
    Click(114, 42);  // a pixel in grid cell (1, 1)
    EXPECT_EQ(TitleOnceItReads(x, window, "KELP " + dash + " Kelp.ICN #15 *"),
              "KELP " + dash + " Kelp.ICN #15 *");
    Keys("ctrl+z ctrl+z");  // Undo, confirmed
    auto undone = ShotShowing(110, 38, 0x000000);
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(PixelAt(*undone, 110, 38), 0x000000u) << "the pixel is undone";
    EXPECT_EQ(TitleOnceItReads(x, window, "KELP " + dash + " Kelp.ICN #15 *"),
              "KELP " + dash + " Kelp.ICN #15 *")
        << "an undone icon still needs saving";
}

// Shortcut keys as a user types them: a digit chooses a tool, F1 opens the
// help pages and Escape leaves them, Ctrl+Q arms Exit and Ctrl+Q again
// leaves.
TEST_F(RealWindow, ShortcutKeysRunTheirCommands) {
    constexpr std::uint32_t kDarkGrey = 0x555555;  // a pressed button's frame
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    constexpr std::uint32_t kRed = 0xAA0000;
    ASSERT_TRUE(ShotShowing(0, 0, 0x0000AA).has_value());
    Keys("3");  // the rectangle tool, at (554, 94)
    auto tool = ShotShowing(554, 94, kDarkGrey);
    ASSERT_TRUE(tool.has_value());
    EXPECT_EQ(PixelAt(*tool, 554, 94), kDarkGrey) << "the rectangle tool is chosen";
    EXPECT_EQ(PixelAt(*tool, 554, 61), kWhite) << "the pixel tool's button is up";

    Keys("F1");  // the help box's raised corner over the grid
    auto help = ShotShowing(92, 26, kWhite);
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(PixelAt(*help, 92, 26), kWhite) << "a help page is up";
    Keys("Escape");
    auto grid = ShotShowing(108, 36, kDarkGrey);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(PixelAt(*grid, 108, 36), kDarkGrey) << "the grid is back";

    Keys("ctrl+q");
    auto armed = ShotShowing(9, 240, kRed);
    ASSERT_TRUE(armed.has_value());
    EXPECT_EQ(PixelAt(*armed, 9, 240), kRed) << "Exit is armed";
    Keys("ctrl+q");
    auto info = ShotShowing(190, 85, kWhite);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(PixelAt(*info, 190, 85), kWhite) << "the information box is up";
    Click(319, 285);
    EXPECT_EQ(WaitForExit(5000ms), 0);
}

// The window asks never to be made smaller than one frame at scale 1, so
// no row drops out: 640 x 350, and 640 x 480 in the taller mode.
TEST_F(RealWindow, TheWindowIsNeverSmallerThanOneFrame) {
    const unsigned long id = std::stoul(window);
    const auto minimumOnceItIs = [&](test::MinimumSize expected) {
        std::optional<test::MinimumSize> got;
        PollUntil(5s, [&] {
            got = test::WindowMinimumSize(x.name(), id);
            return got == expected;
        });
        return got;
    };
    EXPECT_EQ(minimumOnceItIs({640, 350}), (test::MinimumSize{640, 350}));
    Click(221, 8);   // Video-Mode
    Click(254, 72);  // VGAHi { 640x480 }
    EXPECT_EQ(minimumOnceItIs({640, 480}), (test::MinimumSize{640, 480}));
    rows = 480;
    ReadGeometry();
    Click(221, 8);   // Video-Mode
    Click(254, 52);  // EGAHi { 640x350 }
    EXPECT_EQ(minimumOnceItIs({640, 350}), (test::MinimumSize{640, 350}));
}

TEST_F(RealWindow, ClosingTheWindowWithNothingUnsavedEndsTheProgram) {
    ASSERT_TRUE(test::SendCloseRequest(x.name(), std::stoul(window)));
    EXPECT_EQ(WaitForExit(5000ms), 0);
}

// Without any display server the program says so and ends with exit code 0.
// The program's failures as a launcher sees them: the message on standard
// error (nothing on standard output) and exit code 1.
TEST(RealWindowFailure, TellsOnStandardErrorAndExitsWithOne) {
    struct Case {
        const char* what;
        bool display;
        bool iconFile;
        std::string message;
    };
    const Case cases[] = {
        {"no display", false, true, "Graphics error:Graphics hardware not detected\n"},
        {"no Kelp.ICN", true, false, "ERROR: Kelp.ICN required; not found.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<test::XDisplay> x;
        if (c.display) {
            x.emplace();
            if (!x->available()) GTEST_SKIP() << "no X server can start here: " << x->whyNot();
        }
        test::TempDir dir;
        if (c.iconFile) std::filesystem::copy_file(KELP_ICN_PATH, dir / "Kelp.ICN");
        const std::string display =
            c.display ? "DISPLAY=" + x->name() : std::string("-u DISPLAY -u WAYLAND_DISPLAY");
        const std::string command = "cd \"" + dir.path().string() + "\" && env " + display +
                                    " KELP_NO_DIALOG=1 \"" KELP_BINARY_PATH "\" 2>\"" +
                                    (dir / "stderr.txt").string() + "\"";
        const auto [status, out] = test::RunCommand(command);
        ASSERT_NE(status, -1);
        std::ifstream errors(dir / "stderr.txt");
        std::string said((std::istreambuf_iterator<char>(errors)), {});
        EXPECT_EQ(out, "");
        // The message starts what the program says; the SDL backend's own
        // line on why no window opened may follow it.
        EXPECT_EQ(said.substr(0, c.message.size()), c.message) << said;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
    }
}

}  // namespace
}  // namespace kelp

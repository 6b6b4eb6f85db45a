// SPDX-License-Identifier: MIT
#include "platform/backend/headless_backend.hpp"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.hpp"

namespace kelp {
namespace {

// A headless machine without the program's objects: just the platform.
struct Machine {
    explicit Machine(Script script = {}, HeadlessBackend::Options options = {})
        : backend(std::move(script), options), platform(backend, text) {}

    bool open(int mode) {
        platform.graphics.registerbgidriver(LinkedDriver::EgaVga);
        int driver = kVga;
        platform.graphics.initgraph(driver, mode, "");
        return platform.graphics.graphresult() == grOk;
    }

    std::ostringstream text;
    HeadlessBackend backend;
    Platform platform;
    MouseDriver& mouse() { return platform.mouseDriver; }
    Keyboard& keyboard() { return platform.keyboard; }
};

TEST(HeadlessBackend, EachPollDeliversOneStep) {
    Machine m(Script()
                  .move(30, 40)
                  .press(MouseButton::Right)
                  .release(MouseButton::Right)
                  .text("ab")
                  .extendedKey(Keyboard::kDeleteScan)
                  .close()
                  .idle());
    ASSERT_TRUE(m.open(1));

    MouseDriver::Status status = m.mouse().status();
    EXPECT_EQ(status.x, 30);
    EXPECT_EQ(status.y, 40);
    EXPECT_EQ(status.buttons, 0);

    EXPECT_EQ(m.mouse().status().buttons, 2);  // right held, released only by the next step
    EXPECT_EQ(m.mouse().status().buttons, 0);
    EXPECT_EQ(m.mouse().pressCount(1), 1);
    EXPECT_EQ(m.mouse().releaseCount(1).count, 1);

    // One character per step; the extended key's two codes come in one.
    EXPECT_TRUE(m.keyboard().keyPressed());
    EXPECT_EQ(m.keyboard().readKey(), 'a');
    EXPECT_EQ(m.keyboard().readKey(), 'b');
    const int polls = m.backend.polls();
    EXPECT_EQ(m.keyboard().readKey(), 0);
    EXPECT_EQ(m.keyboard().readKey(), 83);
    EXPECT_EQ(m.backend.polls(), polls + 1);

    EXPECT_FALSE(m.backend.closeRequested());
    m.backend.pump();
    EXPECT_TRUE(m.backend.closeRequested());
    m.backend.pump();  // idle
    EXPECT_THROW(m.backend.pump(), ScriptEnded);
    EXPECT_THROW(m.mouse().status(), ScriptEnded);
}

// A dropped file waits, in the order of the drops, until the program takes
// it; the poll that delivers it delivers nothing else.
TEST(HeadlessBackend, ADropDeliversItsFileToThePollThatReachesIt) {
    Machine m(Script().drop("/a/ONE.ICN").move(5, 6).drop("TWO.RGB").drop("THREE.ICN").idle());
    ASSERT_TRUE(m.open(1));
    EXPECT_FALSE(m.backend.fileDropped());
    m.backend.pump();
    EXPECT_TRUE(m.backend.fileDropped());
    EXPECT_EQ(m.mouse().x(), 0) << "the move is the next poll's";
    m.backend.pump();
    m.backend.pump();
    EXPECT_EQ(m.backend.takeDroppedFile(), "/a/ONE.ICN");
    EXPECT_EQ(m.backend.takeDroppedFile(), "TWO.RGB");
    EXPECT_EQ(m.backend.takeDroppedFile(), std::nullopt);
    m.backend.pump();
    m.backend.clearDroppedFiles();
    EXPECT_FALSE(m.backend.fileDropped());
    EXPECT_EQ(m.backend.takeDroppedFile(), std::nullopt);
}

// The window is told of a title only when it differs from the last one.
TEST(HeadlessBackend, TheTitleIsGivenOnlyWhenItChanges) {
    Machine m;
    for (const char* title : {"KELP \xE2\x80\x93 A.ICN #1", "KELP \xE2\x80\x93 A.ICN #1",
                              "KELP \xE2\x80\x93 A.ICN #1 *", "KELP \xE2\x80\x93 A.ICN #1 *",
                              "KELP \xE2\x80\x93 A.ICN #1"}) {
        m.backend.setTitle(title);
    }
    const std::vector<std::string> given{
        "KELP \xE2\x80\x93 A.ICN #1", "KELP \xE2\x80\x93 A.ICN #1 *", "KELP \xE2\x80\x93 A.ICN #1"};
    EXPECT_EQ(m.backend.titles(), given);
    EXPECT_EQ(m.backend.title(), given.back());
}

TEST(HeadlessBackend, CheckpointRunsWhenReachedAndTheSamePollGoesOn) {
    std::vector<int> seenX;
    std::vector<int> seenPolls;
    Machine m;
    auto record = [&] {
        seenX.push_back(m.mouse().x());
        seenPolls.push_back(m.backend.polls());
    };
    m.backend.script().move(1, 1).checkpoint(record).checkpoint(record).move(2, 2).checkpoint(
        record);

    m.backend.pump();
    EXPECT_TRUE(seenX.empty());
    m.backend.pump();
    // Both checkpoints ran in the second poll, before its step was applied.
    EXPECT_EQ(seenX, (std::vector<int>{1, 1}));
    EXPECT_EQ(seenPolls, (std::vector<int>{2, 2}));
    EXPECT_EQ(m.mouse().x(), 2);
    // A checkpoint at the end runs, then the poll finds no input.
    EXPECT_THROW(m.backend.pump(), ScriptEnded);
    EXPECT_EQ(seenX, (std::vector<int>{1, 1, 2}));
}

TEST(HeadlessBackend, CheckpointMayAppendInput) {
    Machine m;
    m.backend.script().checkpoint([&] { m.backend.script().move(5, 6); });
    m.backend.pump();
    EXPECT_EQ(m.mouse().x(), 5);
    EXPECT_EQ(m.mouse().y(), 6);
}

TEST(HeadlessBackend, OptionsDecideDisplayAndMouse) {
    Machine noDisplay({}, {.display = false, .mouse = true});
    EXPECT_FALSE(noDisplay.open(1));
    EXPECT_FALSE(noDisplay.backend.displayOpen());
    EXPECT_TRUE(noDisplay.mouse().reset());

    Machine noMouse({}, {.display = true, .mouse = false});
    EXPECT_TRUE(noMouse.open(1));
    EXPECT_TRUE(noMouse.backend.displayOpen());
    EXPECT_FALSE(noMouse.mouse().reset());
}

TEST(HeadlessBackend, MouseRangeFollowsTheOpenMode) {
    Machine m(Script().move(900, 900).idle().move(-5, 900));
    ASSERT_TRUE(m.open(1));
    m.backend.pump();
    EXPECT_EQ(m.mouse().x(), 639);
    EXPECT_EQ(m.mouse().y(), 349);

    m.platform.graphics.setgraphmode(2);
    m.backend.pump();
    EXPECT_EQ(m.mouse().y(), 349);  // in range in the taller mode: stays
    m.backend.pump();
    EXPECT_EQ(m.mouse().x(), 0);
    EXPECT_EQ(m.mouse().y(), 479);

    m.platform.graphics.setgraphmode(1);  // back to 350 rows: pulled in
    EXPECT_EQ(m.mouse().y(), 349);
}

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

bool ReadPng(const std::string& path, PngImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
    image.format = PNG_FORMAT_RGB;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

std::tuple<int, int, int> Tie(const Rgb& c) {
    return {c.red, c.green, c.blue};
}

class SaveFramePngTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kelp_png_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const char* name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

TEST_F(SaveFramePngTest, WritesTheFrameInItsDisplayedColours) {
    for (int mode : {1, 2}) {
        Machine m;
        ASSERT_TRUE(m.open(mode));
        Graphics& g = m.platform.graphics;
        for (int c = 0; c < 16; ++c)
            g.putpixel(c, 0, c);
        g.putpixel(639, g.getmaxy(), 14);
        g.setrgbpalette(g.getpalette()[4], 63, 32, 0);  // colour 4 shows orange

        const std::string file = path(mode == 1 ? "350.png" : "480.png");
        ASSERT_TRUE(m.backend.savePng(file));
        PngImage png;
        ASSERT_TRUE(ReadPng(file, png));
        EXPECT_EQ(png.width, 640);
        EXPECT_EQ(png.height, g.getmaxy() + 1);
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(Tie(png.at(c, 0)), Tie(g.displayColour(c))) << "colour " << c;
        EXPECT_EQ(png.at(4, 0).red, 255);  // the palette change shows
        EXPECT_EQ(png.at(4, 0).blue, 0);
        EXPECT_EQ(Tie(png.at(639, png.height - 1)), Tie(g.displayColour(14)));
        EXPECT_EQ(Tie(png.at(320, 100)), Tie(g.displayColour(0)));
    }
}

TEST_F(SaveFramePngTest, ReportsAFileThatCannotBeWritten) {
    Machine m;
    ASSERT_TRUE(m.open(1));
    EXPECT_FALSE(SaveFramePng(m.platform.graphics, path("missing/dir/frame.png")));
    EXPECT_FALSE(HeadlessBackend().savePng(path("unattached.png")));
}

}  // namespace
}  // namespace kelp

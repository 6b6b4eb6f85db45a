// SPDX-License-Identifier: MIT
// Input icntool refuses: each case says why on standard error, exits with
// 1, and leaves every file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "icntool/icntool_fixtures.hpp"
#include "platform/child_process.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// A PNG in the EGA colours of a text picture, with one pixel changed.
void WritePng(const std::string& name, const std::string& picture, int x = -1, int y = -1,
              std::array<std::uint8_t, 4> other = {}) {
    const std::vector<std::string_view> rows = image::PictureRows(picture);
    const int width = static_cast<int>(rows.front().size());
    std::vector<std::uint8_t> rgba = RgbaOf(picture);
    if (x >= 0) std::copy(other.begin(), other.end(), rgba.begin() + 4 * (y * width + x));
    WriteRgbaPng(name, width, static_cast<int>(rows.size()), rgba);
}

struct BadCase {
    const char* what;
    std::function<void()> files;
    std::vector<std::string> args;
    std::string err;
    std::string out = {};    // what is shown before the failure
    std::string input = {};  // standard input
};

TEST(IcntoolBadInput, IsRefusedWithItsReasonAndNothingWritten) {
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    const auto threeIcons = [three] { WriteFile("F.ICN", three); };
    const auto truncated = [three] {
        WriteFile("T.ICN", Head(three, 30));
        WritePng("a.png", "123\n456\n");
    };
    // The file is valid, as the editor takes it, but icon 2 has no whole image.
    const std::string cutShort =
        "icntool: T.ICN: the last icon is cut short: icon 2 (10 x 2) at byte 14 needs 22 bytes, "
        "but the file ends after 16\n";
    const std::string tooWide =
        "the icon is 65 x 1 pixels; the editor shows at most 64 x 64 (--any-size allows more)\n";
    const std::vector<BadCase> cases{
        {"export of the icon cut short",
         truncated,
         {"export", "T.ICN", "-n", "2", "-o", "x.png"},
         cutShort},
        {"export of all icons of a truncated file",
         truncated,
         {"export", "T.ICN", "--all", "-o", "out"},
         cutShort},
        {"import after the icon cut short",
         truncated,
         {"import", "a.png", "T.ICN"},
         "icntool: the last icon of T.ICN is cut short\n"},
        {"sheet of a truncated file", truncated, {"sheet", "T.ICN", "-o", "s.png"}, cutShort},
        {"text of the icon cut short", truncated, {"text", "T.ICN", "-n", "2"}, cutShort},
        {"a 17th colour",
         [] {
             WritePng("c17.png", "0123\n4567\n", 2, 1, {0x12, 0x34, 0x56, 255});
         },
         {"import", "c17.png", "N.ICN"},
         "icntool: c17.png: the pixel at (2, 1) is #123456, not one of the 16 colours of the "
         "default palette\n"},
        {"a pixel not fully opaque",
         [] {
             WritePng("alpha.png", "0123\n4567\n", 3, 0, {85, 85, 255, 128});
         },
         {"import", "alpha.png", "N.ICN"},
         "icntool: alpha.png: the pixel at (3, 0) is #5555FF with alpha 128, not one of the 16 "
         "colours of the default palette\n"},
        {"an indexed PNG whose pixels go beyond its palette",
         [] {
             // Two colours, black and blue; indices 5 and 7 have none.
             WriteFile("beyond.png",
                       IndexedPng(4, 2, {0, 0, 0, 0, 0, 170}, {0, 1, 5, 1, 1, 0, 0, 7}));
         },
         {"import", "beyond.png", "N.ICN"},
         "icntool: beyond.png: the pixel at (2, 0) has index 5, but the palette holds only 2 "
         "colours\n"},
        {"a 65-pixel-wide PNG",
         [] { WritePng("w65.png", Pattern(65, 1)); },
         {"import", "w65.png", "N.ICN"},
         "icntool: w65.png: " + tooWide},
        {"a 65-pixel-wide text picture",
         [] {},
         {"fromtext", "-", "N.ICN"},
         "icntool: standard input: " + tooWide,
         "",
         Pattern(65, 1)},
        {"a PNG larger than an icon can be",
         [] { WritePng("big.png", Pattern(400, 400)); },
         {"import", "big.png", "N.ICN", "--any-size"},
         "icntool: big.png: an icon of 400 x 400 pixels does not fit the 65,535 bytes an icon "
         "can hold\n"},
        {"a replace of different size",
         [=] {
             threeIcons();
             WritePng("b.png", Pattern(3, 3));
         },
         {"import", "b.png", "F.ICN", "--replace", "1"},
         "icntool: F.ICN: icon 1 is 3 x 2 pixels, the new one 3 x 3; an icon is replaced only "
         "by one of the same width and height\n"},
        {"a replace beyond the last icon",
         [=] {
             threeIcons();
             WritePng("b.png", Pattern(3, 2));
         },
         {"import", "b.png", "F.ICN", "--replace", "4"},
         "icntool: F.ICN holds 3 icons; there is no icon 4\n"},
        {"a replace in a file that is not there",
         [] { WritePng("b.png", Pattern(3, 2)); },
         {"import", "b.png", "N.ICN", "--replace", "1"},
         "icntool: N.ICN does not exist: there is no icon 1 to replace\n"},
        {"not a PNG",
         [] {
             WriteFile("x.png", {'G', 'I', 'F', '8', '9', 'a', 0, 0});
         },
         {"import", "x.png", "N.ICN"},
         "icntool: x.png: Not a PNG, BMP or ICO file\n"},
        {"a palette file that is not there",
         threeIcons,
         {"export", "F.ICN", "-p", "NONE.RGB", "-o", "x.png"},
         "icntool: Read of NONE.RGB failed: No such file or directory\n"},
        {"an icon the file does not hold",
         threeIcons,
         {"text", "F.ICN", "-n", "9"},
         "icntool: F.ICN holds 3 icons; there is no icon 9\n"},
        {"an output in a missing folder",
         threeIcons,
         {"export", "F.ICN", "-n", "1", "-o", "gone/x.png"},
         "icntool: Write of gone/x.png failed: there is no folder gone\n"},
        {"a sheet into a missing folder",
         threeIcons,
         {"sheet", "F.ICN", "-o", "gone/s.png"},
         "icntool: Write of gone/s.png failed: there is no folder gone\n"},
        {"a new icon file in a missing folder",
         [] { WritePng("a.png", "12\n"); },
         {"import", "a.png", "gone/N.ICN"},
         "icntool: Write of gone/N.ICN failed: there is no folder gone\n"},
        {"several icons into a file",
         [=] {
             threeIcons();
             WriteFile("x.png", {1, 2, 3});
         },
         {"export", "F.ICN", "--all", "-o", "x.png"},
         "icntool: x.png is not a folder, and several icons need one\n"},
        {"a sheet larger than a picture can be",
         [] {
             WriteFile("L.ICN", Concat({Picture(Pattern(1000, 32)), Picture(Pattern(1000, 32))}));
         },
         {"sheet", "L.ICN", "-o", "s.png", "--scale", "16"},
         "icntool: L.ICN: the sheet would be 32448 x 912 pixels, more than 16384 each way\n"},
    };
    for (const BadCase& bc : cases) {
        SCOPED_TRACE(bc.what);
        WorkDir dir;
        bc.files();
        const auto before = Snapshot(dir.path());
        const ToolRun run = Icntool(bc.args, bc.input);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, bc.out);
        EXPECT_EQ(run.err, bc.err);
        EXPECT_EQ(Snapshot(dir.path()), before);
    }
}

// Files that cannot be written: a read-only icon file, a read-only folder,
// one of several PNG files read-only. Root may write any file, so the runs
// are made by an ordinary user.
TEST(IcntoolBadInput, AnUnwritableOutputWritesNothing) {
    WorkDir dir;
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    WriteFile("RO.ICN", three);
    fs::permissions("RO.ICN", fs::perms(0444));
    WritePng("a.png", "123\n456\n");
    fs::create_directory("shut");
    fs::permissions("shut", fs::perms(0555));
    fs::create_directory("some");
    WriteFile("some/RO-002.png", {1, 2, 3});
    fs::permissions("some/RO-002.png", fs::perms(0444));
    GiveToUnprivileged(dir.path());
    for (const char* name : {"RO.ICN", "a.png", "shut", "some", "some/RO-002.png"})
        GiveToUnprivileged(dir.path() / name);
    const auto before = Snapshot(dir.path());

    const ChildReport report = RunInChild(
        [] {
            struct Case {
                std::vector<std::string> args;
                std::string err;
            };
            const std::vector<Case> cases{
                {{"import", "a.png", "RO.ICN"},
                 "icntool: RO.ICN cannot be written: Permission denied\n"},
                {{"export", "RO.ICN", "-n", "1", "-o", "shut/x.png"},
                 "icntool: Write of shut/x.png failed: cannot create it: Permission denied\n"},
                {{"export", "RO.ICN", "--all", "-o", "some"},
                 "icntool: Write of some/RO-002.png failed: Permission denied\n"},
            };
            std::string wrong;
            for (const Case& c : cases) {
                const ToolRun run = Icntool(c.args);
                if (run.code != 1 || run.err != c.err) {
                    wrong += c.args[0] + ": exit " + std::to_string(run.code) + ", " + run.err;
                }
            }
            return wrong;
        },
        ChildUser::Unprivileged);
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_EQ(report.text, "");
    EXPECT_EQ(Snapshot(dir.path()), before);
}

}  // namespace
}  // namespace kelp::test

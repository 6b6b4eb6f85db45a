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
         "icntool: x.png: Not a PNG file\n"},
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
        {"a block of two colours to scale down",
         [] { WritePng("s.png", "1122\n1123\n"); },
         {"import", "s.png", "N.ICN", "--scale-down", "2"},
         "icntool: s.png: the 2 x 2 block at (2, 0) is not one colour: (2, 0) is #00AA00, (3, 1) "
         "#00AAAA\n"},
        {"a picture no multiple of the scale-down",
         [] { WritePng("s.png", "111\n111\n"); },
         {"import", "s.png", "N.ICN", "--scale-down", "2"},
         "icntool: s.png: the picture is 3 x 2 pixels, not a multiple of 2 each way\n"},
        {"a sheet its cells do not fill",
         [] { WritePng("s.png", Pattern(7, 5)); },
         {"import", "s.png", "N.ICN", "--sheet", "3x3", "--padding", "1"},
         "icntool: s.png: cells of 3 x 3 with padding 1 make a sheet 1 + N x 4 pixels wide and 1 + "
         "N x 4 tall, not 7 x 5\n"},
        {"a sheet of background alone",
         [] { WritePng("s.png", "000\n000\n"); },
         {"import", "s.png", "N.ICN", "--sheet", "1x1"},
         "icntool: s.png: every cell of the sheet is its background, #000000\n"},
        {"a sheet with a 17th colour in its second cell",
         [] {
             WritePng("s.png", "00000\n01020\n00000\n", 3, 1, {0x12, 0x34, 0x56, 255});
         },
         {"import", "s.png", "N.ICN", "--sheet", "1x1", "--padding", "1"},
         "icntool: s.png: the cell at (3, 1): the pixel at (0, 0) is #123456, not one of the 16 "
         "colours of the default palette\n"},
        {"a sheet cell larger than the editor shows",
         [] { WritePng("s.png", Pattern(130, 1)); },
         {"import", "s.png", "N.ICN", "--sheet", "65x1"},
         "icntool: s.png: the cell at (0, 0): " + tooWide},
        {"a sheet wider than a sheet can be",
         [] { WritePng("s.png", Pattern(16385, 1)); },
         {"import", "s.png", "N.ICN", "--sheet", "5x1"},
         "icntool: s.png: the picture is 16385 x 1 pixels; one to cut or scale down is at most "
         "16384 each way\n"},
        {"several icons of a sheet over one",
         [=] {
             threeIcons();
             WritePng("s.png", "0000000\n0120340\n0000000\n");
         },
         {"import", "s.png", "F.ICN", "--sheet", "2x1", "--padding", "1", "--replace", "1"},
         "icntool: F.ICN: --replace puts one icon in the place of another, not 2\n"},
        {"a sheet after the icon cut short",
         [=] {
             truncated();
             WritePng("s.png", "0000000\n0120340\n0000000\n");
         },
         {"import", "s.png", "T.ICN", "--sheet", "2x1", "--padding", "1"},
         "icntool: the last icon of T.ICN is cut short\n"},
        {"a sheet of more icons than an icon file reaches",
         [] { WritePng("s.png", Pattern(32 * 260, 32)); },
         {"import", "s.png", "N.ICN", "--sheet", "32x32", "--nearest"},
         "icntool: N.ICN is full: an icon must start below byte 65,536\n"},
        {"a transparent pixel without --transparent",
         [] {
             WritePng("t.png", "0123\n", 1, 0, {0, 0, 170, 0});
         },
         {"import", "t.png", "N.ICN", "--nearest"},
         "icntool: t.png: the pixel at (1, 0) is #0000AA with alpha 0, not one of the 16 colours "
         "of the default palette\n"},
        // Its colour depends on what lies beneath: no colour is taken for it.
        {"a pixel partly transparent, even with --nearest and --transparent",
         [] {
             WritePng("t.png", "0123\n", 2, 0, {0, 170, 0, 128});
         },
         {"import", "t.png", "N.ICN", "--nearest", "--transparent", "0"},
         "icntool: t.png: the pixel at (2, 0) is #00AA00 with alpha 128, not one of the 16 colours "
         "of the default palette\n"},
        {"a sheet larger than a picture can be",
         [] {
             WriteFile("L.ICN", Concat({Picture(Pattern(1000, 32)), Picture(Pattern(1000, 32))}));
         },
         {"sheet", "L.ICN", "-o", "s.png", "--scale", "16"},
         "icntool: L.ICN: the sheet would be 32448 x 912 pixels, more than 16384 each way\n"},
        // Several pictures: one that fails leaves the file as it was.
        {"a 17th colour in the second of several pictures",
         [=] {
             threeIcons();
             WritePng("a.png", "123\n456\n");
             WritePng("c17.png", "0123\n4567\n", 1, 0, {0x12, 0x34, 0x56, 255});
         },
         {"import", "a.png", "c17.png", "a.png", "F.ICN"},
         "icntool: c17.png: the pixel at (1, 0) is #123456, not one of the 16 colours of the "
         "default palette\n"},
        {"several pictures after the icon cut short",
         [=] {
             truncated();
             WritePng("b.png", "7\n");
         },
         {"import", "a.png", "b.png", "T.ICN"},
         "icntool: the last icon of T.ICN is cut short\n"},
        {"several pictures, one missing",
         [=] {
             threeIcons();
             WritePng("a.png", "123\n456\n");
         },
         {"import", "a.png", "none.png", "F.ICN"},
         "icntool: Read of none.png failed: No such file or directory\n"},
        {"a picture on standard input that is not a PNG",
         threeIcons,
         {"import", "-", "F.ICN"},
         "icntool: standard input: Not a PNG file\n",
         "",
         "GIF89a"},
        {"an icon file on standard input that is not one",
         [] {},
         {"list", "-"},
         "icntool: standard input is not a valid icon file: at byte 0: the file ends inside the "
         "header of icon 1 (3 of its 4 bytes)\n",
         "",
         "abc"},
        {"list --json of a file that is not an icon file",
         [] {
             WriteFile("X.ICN", {1, 2, 3});
         },
         {"list", "--json", "X.ICN"},
         "icntool: X.ICN is not a valid icon file: at byte 0: the file ends inside the header of "
         "icon 1 (3 of its 4 bytes)\n",
         "{\n  \"file\": \"X.ICN\",\n  \"valid\": false,\n  \"icons\": [],\n  \"count\": 0,\n"
         "  \"stop\": {\"offset\": 0, \"reason\": \"the file ends inside the header of icon 1 (3 "
         "of its 4 bytes)\"},\n  \"cut_short\": null\n}\n"},
        // The edits.
        {"a delete beyond the last icon",
         threeIcons,
         {"delete", "F.ICN", "1", "4"},
         "icntool: F.ICN holds 3 icons; there is no icon 4\n"},
        {"a move beyond the last icon",
         threeIcons,
         {"move", "F.ICN", "4", "1"},
         "icntool: F.ICN holds 3 icons; there is no icon 4\n"},
        {"a move of the icon cut short",
         truncated,
         {"move", "T.ICN", "2", "1"},
         "icntool: the last icon of T.ICN is cut short: it cannot move, nor another take its "
         "place\n"},
        {"a delete in a file that is not there",
         [] {},
         {"delete", "N.ICN", "1"},
         "icntool: Read of N.ICN failed: No such file or directory\n"},
        {"a delete in a file that is not an icon file",
         [] {
             WriteFile("X.ICN", {1, 2, 3});
         },
         {"delete", "X.ICN", "1"},
         "icntool: X.ICN is not a valid icon file: at byte 0: the file ends inside the header of "
         "icon 1 (3 of its 4 bytes)\n"},
        {"a name template into a missing folder",
         threeIcons,
         {"export", "F.ICN", "--all", "-o", "gone/{n}.png"},
         "icntool: Write of gone/1.png failed: there is no folder gone\n"},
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
    WritePng("s.png", "0000000\n0120340\n0000000\n");  // a sheet of two icons
    fs::create_directory("shut");
    fs::permissions("shut", fs::perms(0555));
    fs::create_directory("some");
    WriteFile("some/RO-002.png", {1, 2, 3});
    fs::permissions("some/RO-002.png", fs::perms(0444));
    GiveToUnprivileged(dir.path());
    for (const char* name : {"RO.ICN", "a.png", "s.png", "shut", "some", "some/RO-002.png"})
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
                {{"import", "a.png", "a.png", "RO.ICN"},
                 "icntool: RO.ICN cannot be written: Permission denied\n"},
                {{"delete", "RO.ICN", "2"},
                 "icntool: RO.ICN cannot be written: Permission denied\n"},
                {{"move", "RO.ICN", "1", "2"},
                 "icntool: RO.ICN cannot be written: Permission denied\n"},
                {{"import", "s.png", "RO.ICN", "--sheet", "2x1", "--padding", "1"},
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

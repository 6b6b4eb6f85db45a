// SPDX-License-Identifier: MIT
// Input icntool refuses: each case says why on standard error, exits with
// 1, and leaves every file as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "icntool/bmp_fixtures.hpp"
#include "icntool/icntool_fixtures.hpp"
#include "platform/child_process.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// A PNG in the EGA colours of a text picture, with one pixel changed.
void WritePng(const std::string& name, const std::string& picture, int x = -1, int y = -1,
              std::array<std::uint8_t, 4> other = {}) {
    const std::vector<std::string_view> rows = image::PictureRows(picture);
    // The first row gives the width for all, so a picture needs at least one row, and rows of
    // equal length.
    const int width = static_cast<int>(rows.front().size());
    std::vector<std::uint8_t> rgba = RgbaOf(picture);
    // RGBA holds four bytes a pixel, row by row: for the pixel at (2, 1) of a picture 4 wide, the
    // copy starts at 4 * (1 * 4 + 2) = 24. The default x of -1 leaves the picture unchanged.
    // Nothing checks the range, so x and y must lie inside the picture.
    if (x >= 0) std::copy(other.begin(), other.end(), rgba.begin() + 4 * (y * width + x));
    WriteRgbaPng(name, width, static_cast<int>(rows.size()), rgba);
}

// The cases fill this by position, so the order of the fields matters. A case that gives standard
// input must also give out, as "" when nothing is shown; one that needs neither leaves both off.
struct BadCase {
    const char* what;
    // Called by the loop once the case has its own folder, not while the table is built, so the
    // relative names land in that folder.
    std::function<void()> files;
    std::vector<std::string> args;
    std::string err;
    std::string out = {};    // what is shown before the failure
    std::string input = {};  // standard input
};

// The whole table is built first; the loop at the end then runs each case in a fresh folder and
// compares exit code, both outputs and the folder's contents. The texts are compared in full, so a
// reworded message or a changed number in the tool needs the same change here.
TEST(IcntoolBadInput, IsRefusedWithItsReasonAndNothingWritten) {
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    // Holds its own copy of the bytes, and is itself copied into the cases that capture by value
    // and add further files.
    const auto threeIcons = [three] { WriteFile("F.ICN", three); };
    const auto truncated = [three] {
        // Icon 1 is 3 x 2 and takes 4 + 1 * 4 * 2 + 2 = 14 bytes, so icon 2 starts at byte 14.
        // Being 10 x 2 it needs 4 + 2 * 4 * 2 + 2 = 22 bytes and would end at 36; cut at 30, the
        // file has 30 - 14 = 16 of them. The valid a.png beside it serves the imports, so that
        // only the icon file can be at fault.
        WriteFile("T.ICN", Head(three, 30));
        WritePng("a.png", "123\n456\n");
    };
    // The file is valid, as the editor takes it, but icon 2 has no whole image.
    const std::string cutShort =
        "icntool: T.ICN: the last icon is cut short: icon 2 (10 x 2) at byte 14 needs 22 bytes, "
        "but the file ends after 16\n";
    // The end of several messages, each with its own start for the source: a file, standard input
    // or a cell of a sheet. 65 is the first width over the limit.
    const std::string tooWide =
        "the icon is 65 x 1 pixels; the editor shows at most 64 x 64 (--any-size allows more)\n";
    // Where a case breaks one rule, the rest of its input is kept valid, so that the expected
    // reason is the one that applies. Keep to this when adding a case, or another check may answer
    // first.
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
             // The changed pixel is the 6 in the second row. It is fully opaque, so its colour
             // alone is refused.
             WritePng("c17.png", "0123\n4567\n", 2, 1, {0x12, 0x34, 0x56, 255});
         },
         {"import", "c17.png", "N.ICN"},
         "icntool: c17.png: the pixel at (2, 1) is #123456, not one of the 16 colours of the "
         "default palette\n"},
        {"a pixel not fully opaque",
         [] {
             // 85, 85, 255 is #5555FF, one of the 16 colours; only the alpha of 128 is wrong,
             // which is why the message names it.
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
             // Icon 1 is 3 x 2, so the 3 x 3 picture matches in width and differs in height alone.
             // It would need 18 bytes where the old icon has 14.
             threeIcons();
             WritePng("b.png", Pattern(3, 3));
         },
         {"import", "b.png", "F.ICN", "--replace", "1"},
         "icntool: F.ICN: icon 1 is 3 x 2 pixels, the new one 3 x 3; an icon is replaced only "
         "by one of the same width and height\n"},
        {"a replace beyond the last icon",
         [=] {
             threeIcons();
             // The size is that of icon 1, so only the number 4 is wrong.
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
             // The signature of a GIF: a real picture format, but not one that import reads.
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
             // An ordinary file stands where --all needs a folder. Its three bytes are part of the
             // snapshot, so overwriting it would show.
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
             // With cells of 1 x 1 and padding 1, two columns make a width of 1 + 2 * 2 = 5 and
             // one row a height of 1 + 1 * 2 = 3. The cells lie at (1, 1) and (3, 1), so the
             // changed pixel is the whole second cell. The message gives the cell's place in the
             // sheet, but the pixel's place within the cell: (0, 0).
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
             // Cells of 2 x 1 with padding 1 make a sheet 1 + 2 * 3 = 7 wide and 1 + 1 * 2 = 3
             // tall. They hold "12" at (1, 1) and "34" at (4, 1): two icons, where --replace takes
             // one.
             WritePng("s.png", "0000000\n0120340\n0000000\n");
         },
         {"import", "s.png", "F.ICN", "--sheet", "2x1", "--padding", "1", "--replace", "1"},
         "icntool: F.ICN: --replace puts one icon in the place of another, not 2\n"},
        {"a sheet after the icon cut short",
         [=] {
             // Adds the sheet to the cut-short file, to show that cutting up a sheet leads to the
             // same refusal as importing one picture.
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
             // The colour #0000AA is one of the 16, so alpha 0 is the only fault. --nearest is
             // given to show that it picks colours but does not excuse transparency.
             WritePng("t.png", "0123\n", 1, 0, {0, 0, 170, 0});
         },
         {"import", "t.png", "N.ICN", "--nearest"},
         "icntool: t.png: the pixel at (1, 0) is #0000AA with alpha 0, not one of the 16 colours "
         "of the default palette\n"},
        // Its colour depends on what lies beneath: no colour is taken for it.
        {"a pixel partly transparent, even with --nearest and --transparent",
         [] {
             // An alpha of 128 lies between the 0 that --transparent replaces and the 255 of an
             // opaque pixel, so neither option covers it.
             WritePng("t.png", "0123\n", 2, 0, {0, 170, 0, 128});
         },
         {"import", "t.png", "N.ICN", "--nearest", "--transparent", "0"},
         "icntool: t.png: the pixel at (2, 0) is #00AA00 with alpha 128, not one of the 16 colours "
         "of the default palette\n"},
        // BMP and ICO files that lie or end early; the icon file is left as it was.
        {"a BMP whose pixels are cut short",
         [=] {
             threeIcons();
             // The pixels start at 14 + 40 bytes of headers + 2 * 4 of palette = byte 62. A row of
             // 4 pixels at 4 bits takes 2 bytes, padded to 4, so two rows need 8; cutting 5 leaves
             // 3.
             Bytes bmp = BmpFile({.width = 4, .height = 2, .coloursUsed = 2}, EgaPalette({0, 1}),
                                 PackedRows("0110\n1001\n", 4));
             WriteFile("cut.bmp", Head(bmp, bmp.size() - 5));
         },
         {"import", "cut.bmp", "F.ICN"},
         "icntool: cut.bmp: the pixels of 4 x 2 need 8 bytes from byte 62, but only 3 are "
         "there\n"},
        {"a BMP header cut short",
         [] { WriteFile("cut.bmp", Head(BmpFile({.width = 4, .height = 2}, {}, {}), 30)); },
         {"import", "cut.bmp", "N.ICN"},
         "icntool: cut.bmp: the bitmap header is cut short\n"},
        {"a BMP whose pixel offset lies",
         [] {
             // The last argument is the pixel offset written into the header. The file itself is
             // 54 bytes of headers and one 24-bit pixel padded to 4 bytes, 58 in all, so byte
             // 100000 is far outside.
             WriteFile("far.bmp", BmpFile({.width = 1, .height = 1, .bitsPerPixel = 24}, {},
                                          PackedRows("1\n", 24), 100000));
         },
         {"import", "far.bmp", "N.ICN"},
         "icntool: far.bmp: the pixels start at byte 100000, past the end at 58\n"},
        {"a BMP whose palette count lies",
         [] {
             // 8 bits number at most 256 colours. The file holds just one palette entry, yet the
             // message is about the count: it is judged before the palette is read.
             WriteFile("pal.bmp",
                       BmpFile({.width = 1, .height = 1, .bitsPerPixel = 8, .coloursUsed = 300},
                               EgaPalette({1}), PackedRows("0\n", 8)));
         },
         {"import", "pal.bmp", "N.ICN"},
         "icntool: pal.bmp: the bitmap header gives 300 palette colours, more than 8 bits a "
         "pixel can number\n"},
        {"a BMP palette shorter than the header says",
         [] {
             // With no count of colours given, 4 bits a pixel mean a palette of 2^4 = 16 colours,
             // or 64 bytes. The file ends right after its headers.
             WriteFile("pal.bmp", BmpFile({.width = 1, .height = 1, .bitsPerPixel = 4}, {}, {}));
         },
         {"import", "pal.bmp", "N.ICN"},
         "icntool: pal.bmp: the palette of 16 colours is cut short\n"},
        {"a BMP pixel beyond its palette",
         [] {
             // The digits are palette indices: 0 and 1 exist, while the 5 at x = 2 has no entry in
             // a palette of two.
             WriteFile("idx.bmp", BmpFile({.width = 3, .height = 1, .coloursUsed = 2},
                                          EgaPalette({0, 1}), PackedRows("015\n", 4)));
         },
         {"import", "idx.bmp", "N.ICN"},
         "icntool: idx.bmp: the pixel at (2, 0) has index 5, but the palette holds only 2 "
         "colours\n"},
        {"an RLE8 run past the end of its row",
         [=] {
             threeIcons();
             // The pixel data start at byte 62 with a run of 3, which fills x 0 to 2. The run at
             // byte 64 asks for 2 more, but the row has only one pixel left. A BMP stores its
             // bottom row first, so the first row read is row 1 of the two.
             WriteFile("run.bmp", BmpFile({.width = 4,
                                           .height = 2,
                                           .bitsPerPixel = 8,
                                           .compression = 1,
                                           .coloursUsed = 2},
                                          EgaPalette({0, 1}), {3, 1, 2, 1, 0, 1}));
         },
         {"import", "run.bmp", "F.ICN"},
         "icntool: run.bmp: the RLE run at byte 64 goes past the end of row 1\n"},
        {"an RLE4 absolute run past the end of its row",
         [] {
             // A 0 followed by 5 means five pixels given one by one: three bytes of two pixels
             // each, then a byte of padding to an even length. The row has room for 4. The closing
             // 0, 1 is the proper end mark, so the run is the only fault.
             WriteFile("run.bmp",
                       BmpFile({.width = 4, .height = 1, .compression = 2, .coloursUsed = 2},
                               EgaPalette({0, 1}), {0, 5, 0x10, 0x10, 0x10, 0, 0, 1}));
         },
         {"import", "run.bmp", "N.ICN"},
         "icntool: run.bmp: the RLE run at byte 62 goes past the end of row 0\n"},
        {"an RLE8 move past the picture",
         [] {
             // One pixel is set at byte 62, then 0, 2 at byte 64 moves 1 to the right and 2 up.
             // Going right stays inside the 4 columns; going 2 up from the bottom of two rows
             // leaves the picture.
             WriteFile("move.bmp", BmpFile({.width = 4,
                                            .height = 2,
                                            .bitsPerPixel = 8,
                                            .compression = 1,
                                            .coloursUsed = 2},
                                           EgaPalette({0, 1}), {1, 1, 0, 2, 1, 2, 0, 1}));
         },
         {"import", "move.bmp", "N.ICN"},
         "icntool: move.bmp: the RLE move at byte 64 goes past the picture\n"},
        {"RLE8 rows past the last row",
         [] {
             // The run at byte 62 fills the only row and the 0, 0 at byte 64 ends it. The run at
             // byte 66 then has no row to go into, although its length would fit one.
             WriteFile("rows.bmp", BmpFile({.width = 2,
                                            .height = 1,
                                            .bitsPerPixel = 8,
                                            .compression = 1,
                                            .coloursUsed = 2},
                                           EgaPalette({0, 1}), {2, 1, 0, 0, 2, 1, 0, 1}));
         },
         {"import", "rows.bmp", "N.ICN"},
         "icntool: rows.bmp: the RLE run at byte 66 is past the last row\n"},
        {"RLE8 pixels without their end mark",
         [] {
             // The one run fills the whole picture, so no pixel is lacking. The data stop at 62 +
             // 2 = 64 without the 0, 1 that ends a bitmap, and that alone is refused.
             WriteFile("end.bmp", BmpFile({.width = 2,
                                           .height = 1,
                                           .bitsPerPixel = 8,
                                           .compression = 1,
                                           .coloursUsed = 2},
                                          EgaPalette({0, 1}), {2, 1}));
         },
         {"import", "end.bmp", "N.ICN"},
         "icntool: end.bmp: the RLE pixels end at byte 64 without their end mark\n"},
        {"a BMP of no pixels",
         [] { WriteFile("zero.bmp", BmpFile({.width = 0, .height = 2}, {}, {})); },
         {"import", "zero.bmp", "N.ICN"},
         "icntool: zero.bmp: the bitmap header gives 0 x 2 pixels\n"},
        {"a BMP far wider than an icon",
         [] {
             // No pixel bytes follow the palette, yet the message is about the size: the header's
             // width is refused before any pixel is looked for.
             WriteFile("wide.bmp", BmpFile({.width = 100000, .height = 1, .bitsPerPixel = 1},
                                           EgaPalette({0, 1}), {}));
         },
         {"import", "wide.bmp", "N.ICN"},
         "icntool: wide.bmp: the icon is 100000 x 1 pixels; the editor shows at most 64 x 64 "
         "(--any-size allows more)\n"},
        {"a BMP as large as the header can say",
         [] {
             // 0x7FFFFFFF is the largest signed 32-bit number, and a negative height means rows
             // stored from the top, so the message gives it without the sign. Width times height
             // does not fit 32 bits, so the size check must count in something wider. --any-size
             // lifts the 64 x 64 limit, which leaves the 65,535 bytes to refuse it.
             WriteFile(
                 "huge.bmp",
                 BmpFile({.width = 0x7FFFFFFF, .height = -0x7FFFFFFF, .bitsPerPixel = 32}, {}, {}));
         },
         {"import", "huge.bmp", "N.ICN", "--any-size"},
         "icntool: huge.bmp: an icon of 2147483647 x 2147483647 pixels does not fit the 65,535 "
         "bytes an icon can hold\n"},
        {"an ICO entry past the end of the file",
         [=] {
             threeIcons();
             // The directory takes 6 + 16 = 22 bytes. The image takes 48: a 40-byte header, one
             // 24-bit pixel padded to 4 bytes, and one mask row padded to 4. The file would be 70
             // bytes long and loses the last one.
             Bytes ico = IcoFile({{{1, 1},
                                   IconDib({.width = 1, .height = 1, .bitsPerPixel = 24}, {},
                                           PackedRows("1\n", 24))}});
             WriteFile("cut.ico", Head(ico, ico.size() - 1));
         },
         {"import", "cut.ico", "F.ICN"},
         "icntool: cut.ico: image 1: its 48 bytes at byte 22 go past the end of the file at 69\n"},
        {"an ICO directory cut short",
         [] {
             // After the type 1, the count says 2 images, so the directory needs 6 + 2 * 16 = 38
             // bytes; only 10 are there.
             WriteFile("dir.ico", {0, 0, 1, 0, 2, 0, 1, 1, 0, 0});
         },
         {"import", "dir.ico", "N.ICN"},
         "icntool: dir.ico: the ICO directory of 2 images is cut short\n"},
        {"an ICO of no images",
         [] {
             // The six bytes are a whole header with a count of 0, so nothing is cut short here;
             // there is just nothing to import.
             WriteFile("none.ico", {0, 0, 1, 0, 0, 0});
         },
         {"import", "none.ico", "N.ICN"},
         "icntool: none.ico: the ICO file holds no images\n"},
        {"an ICO image whose AND mask is cut short",
         [] {
             // A row of two 24-bit pixels takes 6 bytes, padded to 8, and a mask row takes 4, so
             // two rows need 16 + 8 = 24 bytes after the 40-byte header.
             Bytes dib = IconDib({.width = 2, .height = 2, .bitsPerPixel = 24}, {},
                                 PackedRows("12\n34\n", 24));
             // The image is cut before the ICO is built around it, so the directory entry fits the
             // file and the fault shows only inside the image.
             WriteFile("mask.ico", IcoFile({{{2, 2}, Head(dib, dib.size() - 1)}}));
         },
         {"import", "mask.ico", "N.ICN"},
         "icntool: mask.ico: image 1: the pixels and AND mask of 2 x 2 need 24 bytes from byte "
         "40, but only 23 are there\n"},
        {"an ICO pixel its AND mask hides",
         [=] {
             threeIcons();
             // The mask "010" hides the middle pixel, which is then read as alpha 0. Its index 1
             // gives #0000AA, a valid colour, so the hiding alone is refused.
             WriteFile("hid.ico",
                       IcoFile({{{3, 1},
                                 IconDib({.width = 3, .height = 1, .coloursUsed = 2},
                                         EgaPalette({0, 1}), PackedRows("011\n", 4), "010\n")}}));
         },
         {"import", "hid.ico", "F.ICN"},
         "icntool: hid.ico: the pixel at (1, 0) is #0000AA with alpha 0, not one of the 16 "
         "colours of the default palette\n"},
        {"an ICO whose second image has a colour not of the 16: none is added",
         [=] {
             threeIcons();
             // The first image is valid, being one pixel of EGA colour 2. The second holds 1, 2, 3
             // in the order blue, green, red, hence #030201, and a byte of row padding. F.ICN must
             // not gain the first icon when the second fails.
             WriteFile("two.ico", IcoFile({{{1, 1},
                                            IconDib({.width = 1, .height = 1, .coloursUsed = 1},
                                                    EgaPalette({2}), PackedRows("0\n", 4))},
                                           {{1, 1},
                                            IconDib({.width = 1, .height = 1, .bitsPerPixel = 24},
                                                    {}, {1, 2, 3, 0})}}));
         },
         {"import", "two.ico", "F.ICN"},
         "icntool: two.ico: image 2: the pixel at (0, 0) is #030201, not one of the 16 colours "
         "of the default palette\n"},
        {"a bitmap in an ICO that is not twice as high",
         [] {
             Bytes dib =
                 IconDib({.width = 1, .height = 1, .bitsPerPixel = 24}, {}, PackedRows("1\n", 24));
             // Byte 8 is the lowest byte of the height in the bitmap header. An icon's bitmap
             // counts its pixels and its mask there, so a picture 1 pixel high should say 2; 3 is
             // twice no whole height.
             dib[8] = 3;
             WriteFile("odd.ico", IcoFile({{{1, 1}, dib}}));
         },
         {"import", "odd.ico", "N.ICN"},
         "icntool: odd.ico: image 1: an icon image's bitmap gives a height of 3, not twice its "
         "height\n"},
        {"a PNG in an ICO that is not whole",
         [] {
             Bytes png = IndexedPng(1, 1, {0, 0, 0}, {0});
             // 20 bytes keep the 8-byte PNG signature but end inside the first chunk, so the image
             // is still recognised as a PNG and then found incomplete.
             WriteFile("png.ico", IcoFile({{{1, 1}, Head(png, 20)}}));
         },
         {"import", "png.ico", "N.ICN"},
         "icntool: png.ico: image 1: the file ends inside the PNG\n"},
        {"an ICO of more icons than a new file can reach",
         [] {
             const std::string picture = Pattern(64, 64);
             // Each picture becomes an icon of 4 + 8 * 4 * 64 + 2 = 2054 bytes.
             const Bytes dib = IconDib({.width = 64, .height = 64}, EgaPalette(AllSixteen()),
                                       PackedRows(picture, 4));
             // 33 is the smallest number that fails: icon 32 starts at 31 * 2054 = 63674, still
             // below 65,536, but icon 33 would start at 32 * 2054 = 65728. The check is on where
             // an icon starts, not on where it ends.
             WriteFile("many.ico", IcoFile(std::vector(33, std::pair{std::pair{64, 64}, dib})));
         },
         {"import", "many.ico", "N.ICN"},
         "icntool: N.ICN is full: an icon must start below byte 65,536\n"},
        {"an ICO whose two entries share one image's bytes (a few bytes, any number of pictures)",
         [=] {
             threeIcons();
             const Bytes one = IconDib({.width = 3, .height = 2, .coloursUsed = 2},
                                       EgaPalette({0, 1}), PackedRows("010\n101\n", 4));
             Bytes ico = IcoFile({{{3, 2}, one}, {{3, 2}, one}});
             // An entry is 16 bytes long and keeps its image's offset in the last 4, from byte 12
             // on. This copies the offset of entry 1, at byte 18 of the file, over that of entry
             // 2, at byte 34. Both images are equally long, so the two ranges now coincide.
             std::copy_n(ico.begin() + 6 + 12, 4, ico.begin() + 6 + 16 + 12);
             WriteFile("shared.ico", ico);
         },
         {"import", "shared.ico", "F.ICN"},
         "icntool: shared.ico: image 2: its bytes overlap those of image 1\n"},
        {"an ICO entry whose bytes lie within the directory",
         [=] {
             threeIcons();
             const Bytes one = IconDib({.width = 3, .height = 2, .coloursUsed = 2},
                                       EgaPalette({0, 1}), PackedRows("010\n101\n", 4));
             Bytes ico = IcoFile({{{3, 2}, one}});
             // Clears the offset in the only entry, so the image seems to start at byte 0, inside
             // a directory that ends at 6 + 16 = 22.
             std::fill_n(ico.begin() + 6 + 12, 4, 0);
             WriteFile("inside.ico", ico);
         },
         {"import", "inside.ico", "F.ICN"},
         "icntool: inside.ico: image 1: its bytes at byte 0 lie within the directory, which ends "
         "at 22\n"},
        {"an ICO of two images to replace one icon",
         [=] {
             threeIcons();
             const Bytes one = IconDib({.width = 3, .height = 2, .coloursUsed = 2},
                                       EgaPalette({0, 1}), PackedRows("010\n101\n", 4));
             // Both images are 3 x 2 like icon 1, so each alone could replace it; only their
             // number is refused.
             WriteFile("two.ico", IcoFile({{{3, 2}, one}, {{3, 2}, one}}));
         },
         {"import", "two.ico", "F.ICN", "--replace", "1"},
         "icntool: F.ICN: --replace puts one icon in the place of another, not 2\n"},
        {"a sheet larger than a picture can be",
         [] {
             // Unscaled, the sheet is 2028 x 57 pixels, with the two icons side by side. At scale
             // 16 that makes 32448 x 912: the width passes 16384, the height does not.
             WriteFile("L.ICN", Concat({Picture(Pattern(1000, 32)), Picture(Pattern(1000, 32))}));
         },
         {"sheet", "L.ICN", "-o", "s.png", "--scale", "16"},
         "icntool: L.ICN: the sheet would be 32448 x 912 pixels, more than 16384 each way\n"},
        // Several pictures: one that fails leaves the file as it was.
        {"a 17th colour in the second of several pictures",
         [=] {
             threeIcons();
             WritePng("a.png", "123\n456\n");
             // The bad picture stands between two uses of the good a.png, so the run has a valid
             // icon in hand when it fails. That icon must not reach F.ICN.
             WritePng("c17.png", "0123\n4567\n", 1, 0, {0x12, 0x34, 0x56, 255});
         },
         {"import", "a.png", "c17.png", "a.png", "F.ICN"},
         "icntool: c17.png: the pixel at (1, 0) is #123456, not one of the 16 colours of the "
         "default palette\n"},
        {"several pictures after the icon cut short",
         [=] {
             truncated();
             // The other picture, a.png, comes from truncated. Both are valid, which leaves the
             // icon file as the reason.
             WritePng("b.png", "7\n");
         },
         {"import", "a.png", "b.png", "T.ICN"},
         "icntool: the last icon of T.ICN is cut short\n"},
        {"several pictures, one missing",
         [=] {
             threeIcons();
             // The first picture can be read, so the run fails only at the second, and F.ICN must
             // still be unchanged.
             WritePng("a.png", "123\n456\n");
         },
         {"import", "a.png", "none.png", "F.ICN"},
         "icntool: Read of none.png failed: No such file or directory\n"},
        {"a picture on standard input that is not a PNG",
         threeIcons,
         {"import", "-", "F.ICN"},
         "icntool: standard input: Not a PNG, BMP or ICO file\n",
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
             // Three bytes cannot hold the 4-byte header of an icon. With --json the reason
             // appears twice, as an object on standard output and as the usual message on standard
             // error, and the exit code is still 1.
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
             // The same three bytes as for list --json, now given to an edit: the file must be
             // refused before anything in it is rewritten.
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
        // A new folder for each case, as many cases reuse names such as s.png, F.ICN and N.ICN.
        WorkDir dir;
        bc.files();
        // Taken after the case's own files are written and before the tool runs, so that any
        // difference later comes from the tool.
        const auto before = Snapshot(dir.path());
        const ToolRun run = Icntool(bc.args, bc.input);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, bc.out);
        EXPECT_EQ(run.err, bc.err);
        // Compares the folder as a whole, so it covers the input pictures and the output names as
        // well as the icon file.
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
    // The mode is set after the bytes are written; the other way round, an ordinary user could not
    // fill the file.
    fs::permissions("RO.ICN", fs::perms(0444));
    WritePng("a.png", "123\n456\n");
    WritePng("s.png", "0000000\n0120340\n0000000\n");  // a sheet of two icons
    fs::create_directory("shut");
    fs::permissions("shut", fs::perms(0555));
    fs::create_directory("some");
    // The folder some can be written, but the name that icon 2 of RO.ICN is exported to is taken
    // by a read-only file. Of the three outputs only the second is blocked, so the tool must find
    // this out before it writes the first.
    WriteFile("some/RO-002.png", {1, 2, 3});
    fs::permissions("some/RO-002.png", fs::perms(0444));
    // The user of the runs owns the folder and all that is in it, so the refusals come from the
    // read-only modes and not from someone else's ownership. A file added above must be added to
    // the list below too.
    GiveToUnprivileged(dir.path());
    for (const char* name : {"RO.ICN", "a.png", "s.png", "shut", "some", "some/RO-002.png"})
        GiveToUnprivileged(dir.path() / name);
    // Taken once, after the modes and owners are set; it is compared after all the runs together.
    const auto before = Snapshot(dir.path());

    const ChildReport report = RunInChild(
        [] {
            struct Case {
                std::vector<std::string> args;
                std::string err;
            };
            // The first five cases change RO.ICN by each way of editing it; the last two only read
            // it, which its mode allows, and fail on their output.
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
            // The checks run in a child process, where a failed EXPECT would not count in this
            // one. The differences are therefore gathered as text and returned, and an empty text
            // means that all cases passed.
            std::string wrong;
            for (const Case& c : cases) {
                const ToolRun run = Icntool(c.args);
                if (run.code != 1 || run.err != c.err) {
                    // Going on after a mismatch lets one run report all the wrong cases, each with
                    // its command, exit code and message.
                    wrong += c.args[0] + ": exit " + std::to_string(run.code) + ", " + run.err;
                }
            }
            return wrong;
        },
        ChildUser::Unprivileged);
    // A child that could not be set up as the unprivileged user has tested nothing, so the test is
    // skipped rather than passed.
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_EQ(report.text, "");
    // Checked here and not in the child: a refused run must leave behind neither a changed file
    // nor a partial export.
    EXPECT_EQ(Snapshot(dir.path()), before);
}

}  // namespace
}  // namespace kelp::test

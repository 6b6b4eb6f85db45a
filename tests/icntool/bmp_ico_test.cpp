// SPDX-License-Identifier: MIT
// Windows bitmaps and icons both ways: export then import gives the icon
// file back byte for byte, hand-made files of every depth and layout import
// to their pixels, and so do files ImageMagick makes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "icntool/bmp_fixtures.hpp"
#include "icntool/icntool_fixtures.hpp"
#include "support/x_display.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// Reads a 16-bit little-endian value, the reverse of Le16. It uses at(), so a file that is too
// short throws and fails the test instead of reading past the end.
std::uint16_t WordAt(const Bytes& b, std::size_t at) {
    return std::uint16_t(b.at(at) | (b.at(at + 1) << 8));
}

struct SizeCase {
    int width;
    int height;
};

// Odd widths pad their rows (4 bits a pixel, rows of whole 32-bit words;
// the AND mask's rows too); 256 is written as 0 in an ICO directory.
constexpr SizeCase kSizes[] = {{1, 1},   {2, 3},  {3, 2},  {7, 5},   {8, 8},  {9, 4},
                               {16, 16}, {17, 3}, {31, 2}, {32, 32}, {33, 1}, {64, 64}};

// Each pass needs a NEW.ICN that does not exist yet, because import appends to a file that is
// there. The four spellings of the extension check that its case does not matter.
TEST(IcntoolBmpIco, OneIconThroughBmpOrIcoComesBackByteForByte) {
    for (const char* extension : {".bmp", ".ico", ".BMP", ".Ico"}) {
        for (const SizeCase& size : kSizes) {
            SCOPED_TRACE(std::string(extension) + " " + std::to_string(size.width) + " x " +
                         std::to_string(size.height));
            WorkDir dir;
            const Bytes icon = Picture(Pattern(size.width, size.height, size.width));
            WriteFile("IN.ICN", icon);
            const std::string out = std::string("icon") + extension;
            const ToolRun exported = Icntool({"export", "IN.ICN", "-n", "1", "-o", out});
            ASSERT_EQ(exported.code, 0) << exported.err;
            const Bytes file = ReadFile(out);
            // The letter after the dot is enough to tell the two formats apart here.
            const bool bmp = extension[1] == 'b' || extension[1] == 'B';
            if (bmp) {
                EXPECT_EQ(file.at(0), 'B');
                EXPECT_EQ(file.at(1), 'M');
                // The file size is 32 bits at offset 2, put together from two words: bytes 10 02
                // 01 00 (hex) give 0x0210 | 1 << 16 = 0x10210. The shift binds tighter than the
                // OR, so no brackets are needed.
                EXPECT_EQ(WordAt(file, 2) | WordAt(file, 4) << 16, int(file.size()));
                // The depth is at 28: 14 bytes of file header, then 4 of header size, 4 of width,
                // 4 of height and 2 of planes.
                EXPECT_EQ(WordAt(file, 28), 4) << "bits a pixel";
            } else {
                EXPECT_EQ(WordAt(file, 2), 1) << "an icon";
                EXPECT_EQ(WordAt(file, 4), 1) << "one image";
                // The first directory entry starts at 6. Four single bytes and the word for planes
                // come before its depth, hence 12.
                EXPECT_EQ(WordAt(file, 12), 4) << "bits a pixel";
            }
            const ToolRun imported = Icntool({"import", out, "NEW.ICN"});
            ASSERT_EQ(imported.code, 0) << imported.err;
            // Import prints the number each icon gets in the target, so "1" also shows that
            // NEW.ICN started out empty.
            EXPECT_EQ(imported.out, "1\n");
            EXPECT_EQ(ReadFile("NEW.ICN"), icon);
        }
    }
}

// All icons of a file into one ICO, or into a folder of BMP files, and back.
TEST(IcntoolBmpIco, AllIconsThroughOneIcoOrManyBmpsComeBackByteForByte) {
    Bytes sizes;
    int offset = 0;
    // The growing offset gives each icon its own pattern argument on top of its own size, so that
    // icons put back in the wrong order would not compare equal.
    for (const SizeCase& size : kSizes)
        sizes = Concat({sizes, Picture(Pattern(size.width, size.height, offset++))});
    const struct {
        const char* what;
        Bytes file;
    } files[] = {{"the program's own Kelp.ICN", ReadFile(KELP_ICN_PATH)},
                 {"icons of many sizes", sizes},
                 {"one icon", IconB()}};
    for (const auto& fc : files) {
        SCOPED_TRACE(fc.what);
        WorkDir dir;
        WriteFile("IN.ICN", fc.file);
        const std::size_t count = Split(fc.file).size();

        const ToolRun ico = Icntool({"export", "IN.ICN", "--all", "-o", "set.ico"});
        ASSERT_EQ(ico.code, 0) << ico.err;
        // With --all, an .ico name has to give one file holding every icon, not a folder of that
        // name.
        ASSERT_TRUE(fs::is_regular_file("set.ico"));
        EXPECT_EQ(WordAt(ReadFile("set.ico"), 4), count);
        const ToolRun back = Icntool({"import", "set.ico", "ICO.ICN"});
        ASSERT_EQ(back.code, 0) << back.err;
        std::string numbers;
        for (std::size_t n = 1; n <= count; ++n)
            numbers += std::to_string(n) + "\n";
        EXPECT_EQ(back.out, numbers);
        EXPECT_EQ(ReadFile("ICO.ICN"), fc.file);

        // Here the output name d has no extension, so --format has to choose BMP, and d becomes a
        // folder with one file for each icon.
        const ToolRun bmps = Icntool({"export", "IN.ICN", "--all", "--format", "BMP", "-o", "d"});
        ASSERT_EQ(bmps.code, 0) << bmps.err;
        for (std::size_t n = 1; n <= count; ++n) {
            char name[32];
            // File numbers start at 1 and are padded to three digits, so icon 7 is d/IN-007.bmp.
            // The buffer has room even for a 20-digit number: 5 + 20 + 4 characters and the
            // closing null make 30.
            std::snprintf(name, sizeof name, "d/IN-%03zu.bmp", n);
            // Every import goes to the same BMP.ICN and appends one icon. Going through the names
            // in number order therefore rebuilds the whole file, and a missing or swapped BMP
            // shows in the comparison below.
            ASSERT_EQ(Icntool({"import", name, "BMP.ICN"}).code, 0) << name;
        }
        EXPECT_EQ(ReadFile("BMP.ICN"), fc.file);
    }
}

// The images of an ICO go after the icons a file holds, in order.
TEST(IcntoolBmpIco, AnIcoAppendsItsImagesToAFileThere) {
    WorkDir dir;
    const Bytes three = Concat({IconA(), IconB(), IconC()});
    WriteFile("F.ICN", three);
    WriteFile("TWO.ICN", Concat({IconC(), IconA()}));
    ASSERT_EQ(Icntool({"export", "TWO.ICN", "--all", "-o", "two.ico"}).code, 0);
    const ToolRun run = Icntool({"import", "two.ico", "F.ICN"});
    ASSERT_EQ(run.code, 0) << run.err;
    // Three icons are there already, so the two new ones are numbered 4 and 5, not 1 and 2.
    EXPECT_EQ(run.out, "4\n5\n");
    EXPECT_EQ(ReadFile("F.ICN"), Concat({three, IconC(), IconA()}));
}

// The option wins over the name: c.bmp with --format=ico holds an icon. Without the option, a
// known extension decides in any case of letters, and a missing or unknown one (a, a.gif) falls
// back to PNG.
TEST(IcntoolBmpIco, TheFormatComesFromTheOptionOrTheName) {
    WorkDir dir;
    WriteFile("IN.ICN", IconA());
    const Bytes png{0x89, 'P', 'N', 'G'};
    const Bytes bmp{'B', 'M'};
    // A reserved word of 0, then the type word 1, both little-endian.
    const Bytes ico{0, 0, 1, 0};
    const struct {
        std::vector<std::string> options;
        std::string out;
        Bytes starts;
    } cases[] = {
        {{}, "a.png", png},
        {{}, "a", png},
        {{}, "a.gif", png},
        {{}, "a.bMp", bmp},
        {{}, "a.ICO", ico},
        {{"--format", "bmp"}, "b.png", bmp},
        {{"--format=ico"}, "c.bmp", ico},
        {{"--format", "PNG"}, "d.ico", png},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        std::vector<std::string> args{"export", "IN.ICN", "-o", c.out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = Icntool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        const Bytes file = ReadFile(c.out);
        // This must stop the test before the next line, which would otherwise form an iterator
        // past the end of a short file.
        ASSERT_GE(file.size(), c.starts.size());
        EXPECT_EQ(Bytes(file.begin(), file.begin() + std::ptrdiff_t(c.starts.size())), c.starts);
    }

    // Into a folder, each icon is a file of its own, named for the format.
    WriteFile("TWO.ICN", Concat({IconA(), IconB()}));
    fs::create_directory("icons");
    // Neither -n nor --all is given, yet both icons are exported because the target is a folder.
    // Unlike the single set.ico that --all makes, each ICO here holds one image.
    ASSERT_EQ(Icntool({"export", "TWO.ICN", "--format", "ico", "-o", "icons"}).code, 0);
    EXPECT_EQ(Snapshot("icons").size(), 2u);
    for (const char* name : {"icons/TWO-001.ico", "icons/TWO-002.ico"})
        EXPECT_EQ(WordAt(ReadFile(name), 4), 1) << name;

    const ToolRun wrong = Icntool({"export", "IN.ICN", "--format", "gif", "-o", "x.gif"});
    // A bad option value is a usage error and exits with 2, while an icon the format cannot hold
    // exits with 1, as in the test of ICO sizes below.
    EXPECT_EQ(wrong.code, 2);
    EXPECT_EQ(wrong.err,
              "icntool: --format takes png, bmp or ico, not gif\n"
              "Try 'icntool --help' for more information.\n");
    EXPECT_FALSE(fs::exists("x.gif"));
}

// An icon of 256 x 255 pixels (only with --any-size) fits an ICO, written
// as 0 in the directory's width byte; a wider one does not.
TEST(IcntoolBmpIco, IcoImagesGoUpTo256PixelsEachWay) {
    WorkDir dir;
    const Bytes big = BigIcon(3);
    WriteFile("BIG.ICN", big);
    ASSERT_EQ(Icntool({"export", "BIG.ICN", "-o", "big.ico"}).code, 0);
    const Bytes ico = ReadFile("big.ico");
    // Bytes 6 and 7 are the width and height of the first directory entry. 255 is the largest size
    // a byte holds as it is, so this one icon covers both sides of the limit.
    EXPECT_EQ(ico.at(6), 0) << "256 is written as 0";
    EXPECT_EQ(ico.at(7), 255);
    ASSERT_EQ(Icntool({"import", "big.ico", "NEW.ICN", "--any-size"}).code, 0);
    EXPECT_EQ(ReadFile("NEW.ICN"), big);

    // One pixel over the limit: cut to a byte, 257 would read as 1, so the export has to refuse
    // and leave no file behind.
    WriteFile("WIDE.ICN", Picture(Pattern(257, 2)));
    const ToolRun wide = Icntool({"export", "WIDE.ICN", "-o", "wide.ico"});
    EXPECT_EQ(wide.code, 1);
    EXPECT_EQ(wide.err,
              "icntool: WIDE.ICN: icon 1 is 257 x 2 pixels; an ICO image holds at most "
              "256 x 256\n");
    EXPECT_FALSE(fs::exists("wide.ico"));
}

// A PNG of a text picture, as bytes.
Bytes PngBytes(const std::string& picture) {
    // The picture needs at least one row, and its rows must be equally long, since the first row
    // alone gives the width.
    const std::vector<std::string_view> rows = image::PictureRows(picture);
    WriteRgbaPng("made.png", int(rows.front().size()), int(rows.size()), RgbaOf(picture));
    Bytes png = ReadFile("made.png");
    // The file was just a way to get the bytes. Removing it leaves nothing in the folder but what
    // the test itself writes.
    fs::remove("made.png");
    return png;
}

struct MadeCase {
    const char* what;
    // A function rather than ready bytes, so that PngBytes, which writes a file for a moment, runs
    // after the case's WorkDir has been set up.
    std::function<Bytes()> file;
    std::string icons;  // the icons it becomes, as text pictures split by '|'
};

// RLE8, bottom row first: a run and a word-padded absolute run; a run, a
// move right, a run; a run, then a move right and up into the top row.
Bytes Rle8Stream() {
    // A count of 0 starts a code: 0 ends the row, 1 ends the bitmap, 2 moves by the next two
    // bytes, and 3 or more copies that many indices. In the third line, one 9 leaves the position
    // at column 1; the move 2, 1 goes to column 3 of the row above, where three pixels of index 10
    // fill columns 3 to 5.
    return {3, 1, 0, 3, 2, 3, 4, 0,  0, 0,   // "111234"
            2, 5, 0, 2, 2, 0, 2, 6,  0, 0,   // "550066"
            1, 9, 0, 2, 2, 1, 3, 10, 0, 1};  // "9" then "000AAA" above
}

// RLE4: runs alternate two nibbles; absolute runs of 3 and 5 nibbles fill
// whole bytes, then a word.
Bytes Rle4Stream() {
    // Counts are pixels, not bytes: 4, 0x12 gives 1 2 1 2. The absolute run of 3 takes two bytes,
    // 0x13 0x40, whose last nibble is filler, and needs no padding. The run of 5 takes three
    // bytes, so a zero byte follows to reach a whole word. Both rows come to 7 pixels.
    return {4, 0x12, 0,    3,    0x13, 0x40, 0, 0,            // "1212" "134"
            0, 5,    0xAB, 0xCD, 0xE0, 0,    2, 0xDE, 0, 1};  // "ABCDE" "DE"
}

// The lambdas run after this function has returned, so they capture the pictures and the palette
// by copy; references would dangle.
std::vector<MadeCase> MadeCases() {
    const std::string sixteen = "0123456789ABCDEF\nFEDCBA9876543210\n";
    // Five pixels a row make padding necessary at 4, 8 and 24 bits (3, 5 and 15 bytes become 4, 8
    // and 16). The three rows differ, and none reads the same backwards as another, so a flip
    // either way would show.
    const std::string odd = "12345\nABCDE\n0F0F0\n";
    // Entry n is colour n, so a digit of a picture serves both as the index in the file and as the
    // colour expected back.
    const Bytes pal16 = EgaPalette(AllSixteen());
    return {
        {"1-bit BMP, two colours of the 16",
         [] {
             // With coloursUsed 0 the depth sets the palette's length, here two entries. The row
             // 01101 is packed as 0x68, highest bit first, and its digits 0 and 1 become colours 1
             // and E: 1EE1E.
             return BmpFile({.width = 5, .height = 2, .bitsPerPixel = 1}, EgaPalette({1, 14}),
                            PackedRows("01101\n10010\n", 1));
         },
         "1EE1E\nE11E1\n"},
        {"4-bit BMP with a short palette",
         [] {
             // Three entries put the pixels at 14 + 40 + 12 = 66. Indices 2, 1, 0 select colours
             // 9, 2 and 4.
             return BmpFile({.width = 3, .height = 1, .bitsPerPixel = 4, .coloursUsed = 3},
                            EgaPalette({4, 2, 9}), PackedRows("210\n", 4));
         },
         "924\n"},
        {"4-bit BMP, top-down",
         [=] {
             // The negative height and the true passed to PackedRows belong together; with just
             // one of them the rows would come out upside down.
             return BmpFile({.width = 5, .height = -3, .bitsPerPixel = 4}, pal16,
                            PackedRows(odd, 4, true));
         },
         odd},
        {"8-bit BMP",
         [=] {
             // Without coloursUsed, 8 bits would imply 256 palette entries, and the reader would
             // take pixels for colours.
             return BmpFile({.width = 16, .height = 2, .bitsPerPixel = 8, .coloursUsed = 16}, pal16,
                            PackedRows(sixteen, 8));
         },
         sixteen},
        {"8-bit BMP whose pixels start past a gap",
         [=] {
             Bytes gap(10, 0xEE);
             // The gap is passed as part of the pixels, so the offset has to be given by hand:
             // headers and palette end at 118, and the rows start at 128. Read as pixels, the
             // gap's 0xEE would lie far outside the 16 entries.
             Bytes file = BmpFile({.width = 5, .height = 3, .bitsPerPixel = 8, .coloursUsed = 16},
                                  pal16, Concat({gap, PackedRows(odd, 8)}), 14 + 40 + 64 + 10);
             return file;
         },
         odd},
        {"24-bit BMP, odd width",
         [=] {
             return BmpFile({.width = 5, .height = 3, .bitsPerPixel = 24}, {}, PackedRows(odd, 24));
         },
         odd},
        {"24-bit BMP with a 108-byte header, top-down",
         [=] {
             // HeaderBytes fills the rest of the longer header with zeros. The pixels must be
             // found by the header's own size, not by a fixed 40.
             return BmpFile({.width = 5, .height = -3, .bitsPerPixel = 24, .headerSize = 108}, {},
                            PackedRows(odd, 24, true));
         },
         odd},
        {"32-bit BMP, its fourth byte unused",
         [=] {
             // 0x5A would mean partly transparent if it were taken for alpha. The pixels have to
             // come out solid all the same.
             return BmpFile({.width = 5, .height = 3, .bitsPerPixel = 32}, {},
                            PackedRows(odd, 32, false, 0x5A));
         },
         odd},
        {"32-bit BMP with bit fields and alpha in a 124-byte header",
         [=] {
             // The masks lie inside a header this long, so nothing is inserted between it and the
             // pixels. Red is 0xFF0000 because PackedRows writes blue first, and the fourth byte,
             // 0xFF, is full alpha.
             return BmpFile({.width = 5,
                             .height = 3,
                             .bitsPerPixel = 32,
                             .compression = 3,
                             .headerSize = 124,
                             .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000}},
                            {}, PackedRows(odd, 32, false, 0xFF));
         },
         odd},
        {"16-bit BMP, 5-5-5 bits, black and white",
         [] {
             // PackedRows can write just two values at this depth, which is why the picture uses 0
             // and F alone. Each 5-bit channel of 0x7FFF is 31 and has to be scaled up to reach
             // white.
             return BmpFile({.width = 3, .height = 2, .bitsPerPixel = 16}, {},
                            PackedRows("0F0\nFF0\n", 16));
         },
         "0F0\nFF0\n"},
        {"16-bit BMP with 5-5-5 bit fields after a 40-byte header",
         [] {
             // The three masks follow the 40-byte header, moving the pixels to 14 + 40 + 12 = 66.
             // HeaderBytes copies 12 bytes of masks here, so a case like this must give at least
             // three.
             return BmpFile({.width = 3,
                             .height = 2,
                             .bitsPerPixel = 16,
                             .compression = 3,
                             .masks = {0x7C00, 0x3E0, 0x1F}},
                            {}, PackedRows("F00\n0FF\n", 16));
         },
         "F00\n0FF\n"},
        {"4-bit BMP with the core header and 3-byte palette entries",
         [=] {
             // A headerSize of 12 needs the palette made with core set. The entries then take 48
             // bytes, and the pixels start at 14 + 12 + 48 = 74.
             return BmpFile({.width = 5, .height = 3, .bitsPerPixel = 4, .headerSize = 12},
                            EgaPalette(AllSixteen(), true), PackedRows(odd, 4));
         },
         odd},
        {"RLE8 with moves and ends of rows; skipped pixels take entry 0",
         [=] {
             // The expected picture is written top row first, the reverse of the stream. Its zeros
             // are the pixels that were passed over by moves or left unset when a row or the
             // bitmap ended.
             return BmpFile(
                 {.width = 6, .height = 4, .bitsPerPixel = 8, .compression = 1, .coloursUsed = 16},
                 pal16, Rle8Stream());
         },
         "000AAA\n900000\n550066\n111234\n"},
        {"RLE4 with runs and an odd absolute run",
         [=] {
             return BmpFile({.width = 7, .height = 2, .bitsPerPixel = 4, .compression = 2}, pal16,
                            Rle4Stream());
         },
         "ABCDEDE\n1212134\n"},
        {"ICO of a 1-bit image",
         [] {
             // The height given is that of the picture; IconDib doubles it to 4 in the header.
             // With no mask given, the mask is all 0, which leaves each pixel opaque.
             return IcoFile({{{5, 2},
                              IconDib({.width = 5, .height = 2, .bitsPerPixel = 1},
                                      EgaPalette({0, 12}), PackedRows("01100\n00011\n", 1))}});
         },
         "0CC00\n000CC\n"},
        {"ICO of two 4-bit images, its directory's sizes wrong",
         [=] {
             // The directory says 0 x 0 and 1 x 1, so the sizes have to come from each bitmap's
             // own header.
             return IcoFile(
                 {{{0, 0}, IconDib({.width = 5, .height = 3}, pal16, PackedRows(odd, 4))},
                  {{1, 1}, IconDib({.width = 16, .height = 2}, pal16, PackedRows(sixteen, 4))}});
         },
         odd + "|" + sixteen},
        {"ICO of an 8-bit image with a palette of 16",
         [=] {
             return IcoFile(
                 {{{5, 3},
                   IconDib({.width = 5, .height = 3, .bitsPerPixel = 8, .coloursUsed = 16}, pal16,
                           PackedRows(odd, 8))}});
         },
         odd},
        {"ICO of a 24-bit image",
         [=] {
             return IcoFile({{{5, 3},
                              IconDib({.width = 5, .height = 3, .bitsPerPixel = 24}, {},
                                      PackedRows(odd, 24))}});
         },
         odd},
        {"ICO of a 24-bit image that carries a palette of 16 before its pixels",
         [=] {
             // True colour has no use for a palette, but coloursUsed still announces 64 bytes of
             // it, which must be skipped to reach the pixels.
             return IcoFile(
                 {{{5, 3},
                   IconDib({.width = 5, .height = 3, .bitsPerPixel = 24, .coloursUsed = 16}, pal16,
                           PackedRows(odd, 24))}});
         },
         odd},
        {"ICO of 32-bit images, alpha opaque or all zero (the mask alone counts)",
         [=] {
             // Taken literally, alpha 0 throughout would make the second image wholly transparent.
             // Both must give the same icon, since the mask marks every pixel opaque.
             return IcoFile({{{5, 3},
                              IconDib({.width = 5, .height = 3, .bitsPerPixel = 32}, {},
                                      PackedRows(odd, 32, false, 0xFF))},
                             {{5, 3},
                              IconDib({.width = 5, .height = 3, .bitsPerPixel = 32}, {},
                                      PackedRows(odd, 32, false, 0))}});
         },
         odd + "|" + odd},
        {"ICO of a PNG image beside a bitmap",
         [=] {
             // The kind of data is told for each image separately: the PNG is stored as a whole
             // file, the bitmap without its file header.
             return IcoFile(
                 {{{16, 2}, PngBytes(sixteen)},
                  {{5, 3}, IconDib({.width = 5, .height = 3}, pal16, PackedRows(odd, 4))}});
         },
         sixteen + "|" + odd},
    };
}

TEST(IcntoolBmpIco, HandMadeFilesImportToTheirPixels) {
    for (const MadeCase& mc : MadeCases()) {
        SCOPED_TRACE(mc.what);
        WorkDir dir;
        // A name that says nothing: the first bytes tell the format.
        WriteFile("picture.dat", mc.file());
        const ToolRun run = Icntool({"import", "picture.dat", "NEW.ICN"});
        ASSERT_EQ(run.code, 0) << run.err;
        // A successful import must be silent too, so a warning about an unusual layout would fail
        // the case.
        EXPECT_EQ(run.err, "");
        Bytes expected;
        std::string numbers;
        std::size_t from = 0;
        // Splits icons at the bars while building the expected file and numbers. For odd + "|" +
        // sixteen the bar is at 18 and the second picture starts at 19. After the last bar, find
        // returns npos, and substr cuts the huge count down to the rest of the text.
        for (int n = 1;; ++n) {
            const std::size_t bar = mc.icons.find('|', from);
            expected = Concat({expected, Picture(mc.icons.substr(from, bar - from))});
            numbers += std::to_string(n) + "\n";
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        EXPECT_EQ(run.out, numbers);
        EXPECT_EQ(ReadFile("NEW.ICN"), expected);
    }
}

// ImageMagick from Debian writes the 16 colours as ICO and as BMP of each
// kind it makes: 4-bit, RLE, true colour, and its own later header.
TEST(IcntoolBmpIco, FilesMadeByImageMagickImportToTheirPixels) {
    std::optional<fs::path> convert;
    // The first name found wins; if none is, convert is left empty and the test is skipped instead
    // of failing.
    for (const char* name : {"magick", "convert-im6.q16", "convert"}) {
        if ((convert = FindProgram(name))) break;
    }
    if (!convert) GTEST_SKIP() << "ImageMagick is not installed";
    WorkDir dir;
    // 5 + 1 + 3 rows make the 9 in the PPM header below. The middle row uses all sixteen colours,
    // so the picture never has fewer, and -colors 16 has no need to merge any.
    const std::string picture = Pattern(16, 5, 0) + "0123456789ABCDEF\n" + Pattern(16, 3, 7);
    const Bytes expected = Picture(picture);
    {
        // The stream lives in a block of its own, so that it is flushed and closed before
        // ImageMagick reads the file.
        std::ofstream ppm("in.ppm");
        ppm << "P3\n16 9\n255\n";
        for (const std::string_view row : image::PictureRows(picture)) {
            for (const char c : row) {
                const Rgb8& rgb =
                    kEgaColours[std::size_t(std::stoi(std::string(1, c), nullptr, 16))];
                ppm << int(rgb[0]) << ' ' << int(rgb[1]) << ' ' << int(rgb[2]) << '\n';
            }
        }
    }
    // The prefix before the colon sets the format. The name made has no extension, so import has
    // to recognise each file by its contents.
    for (const std::string kind :
         {"-colors 16 ICO:made", "-colors 16 BMP3:made", "-colors 16 -compress RLE BMP3:made",
          "-colors 16 BMP:made", "-type TrueColor BMP3:made", "-colors 16 -alpha on ICO:made"}) {
        SCOPED_TRACE(kind);
        // A file left from the previous kind would be appended to, and the comparison with a
        // single icon would fail.
        fs::remove("M.ICN");
        std::string command = "'";
        command += convert->string();
        // The program's path is quoted to allow spaces, while kind stays unquoted so that the
        // shell splits it into options and output name.
        command += "' in.ppm " + kind + " 2>convert.txt";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const ToolRun imported = Icntool({"import", "made", "M.ICN"});
        ASSERT_EQ(imported.code, 0) << imported.err;
        EXPECT_EQ(imported.err, "");
        EXPECT_EQ(ReadFile("M.ICN"), expected);
        // Without this, a later kind that wrote no file could pass on the output of the one
        // before.
        fs::remove("made");
    }
}

}  // namespace
}  // namespace kelp::test

// SPDX-License-Identifier: MIT
// Export then import gives the file back byte for byte, through PNG (with the
// default colours and with a palette file's) and through text pictures; a
// PNG made by another tool in the 16 colours imports to its pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "icntool/icntool_fixtures.hpp"
#include "palette/rgb_file.hpp"
#include "support/result_text.hpp"
#include "support/x_display.hpp"

namespace kelp::test {
namespace {

namespace fs = std::filesystem;

// Runs icntool on small icon files and compares what comes out with the bytes that went in, so a
// lost pixel or a changed order of icons shows as a difference. Files gives the inputs and
// TestPalette a second set of colours; the first test pairs export with import, then text with
// fromtext, one icon at a time. Both ways back append to their target, so there the icons must go
// in ascending order into a file that does not exist at the start. The other tests overwrite
// single icons and import PNGs written by ImageMagick.
std::string Numbered(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "%03d", n);
    return name;
}

// The bytes serve twice: as the input file and as the result expected after each way there and
// back.
struct FileCase {
    const char* what;
    Bytes bytes;
};

std::vector<FileCase> Files() {
    Bytes widths;
    // The widths lie on and next to multiples of 8: 7, 8, 9 and 63, 64.
    const int sizes[][2] = {{1, 1}, {7, 5}, {8, 64}, {9, 3}, {63, 17}, {64, 64}, {64, 1}};
    int offset = 0;
    // The offset goes from 0 to 6, one for each size, so that the pictures do not all start from
    // the same pattern.
    for (const auto& [w, h] : sizes)
        widths = Concat({widths, Picture(Pattern(w, h, offset++))});
    return {{"the program's own Kelp.ICN", ReadFile(KELP_ICN_PATH)},
            {"widths 1, 7, 8, 9, 63 and 64", widths}};
}

// A palette of 16 different colours with intensities above 63 among them,
// which keep their low 6 bits.
PaletteTable TestPalette() {
    PaletteTable table = DefaultPalette();
    for (int c = 0; c < 16; ++c) {
        // 4 * c is at most 60, so adding 64 or 128 leaves the low 6 bits alone: colour 5 gets 20 +
        // 128 = 148, which keeps 20. Those low bits differ for all 16 colours, so a pixel's colour
        // still tells its index.
        table[std::size_t(c)].red = static_cast<std::int16_t>(4 * c + 64 * (c % 3));
        table[std::size_t(c)].green = static_cast<std::int16_t>(63 - 4 * c);
        table[std::size_t(c)].blue = static_cast<std::int16_t>(c * c % 64);
    }
    return table;
}

TEST(IcntoolRoundTrip, ExportThenImportGivesTheSameBytes) {
    for (const FileCase& fc : Files()) {
        SCOPED_TRACE(fc.what);
        WorkDir dir;
        WriteFile("IN.ICN", fc.bytes);
        ASSERT_EQ(ReasonOf(WritePaletteFile("TEST.RGB", TestPalette())), "");
        const int count = static_cast<int>(Split(fc.bytes).size());

        struct Way {
            const char* what;
            std::vector<std::string> palette;
        };
        for (const Way& way :
             {Way{"default colours", {}}, Way{"palette file", {"-p", "TEST.RGB"}}}) {
            SCOPED_TRACE(way.what);
            // What the first way left must go: import would append to the old OUT.ICN, giving
            // numbers from count + 1 and a file twice as long, and old PNGs could stand in for
            // ones not exported.
            fs::remove_all("png");
            fs::remove("OUT.ICN");
            std::vector<std::string> exportArgs{"export", "IN.ICN", "--all", "-o", "png"};
            exportArgs.insert(exportArgs.end(), way.palette.begin(), way.palette.end());
            const ToolRun exported = Icntool(exportArgs);
            ASSERT_EQ(exported.code, 0) << exported.err;
            for (int n = 1; n <= count; ++n) {
                // The exported names carry the input's stem and a three-digit number, as in
                // png/IN-001.png. The palette arguments must match those of the export, since the
                // pixels are turned back into indices by colour.
                std::vector<std::string> importArgs{"import", "png/IN-" + Numbered(n) + ".png",
                                                    "OUT.ICN"};
                importArgs.insert(importArgs.end(), way.palette.begin(), way.palette.end());
                const ToolRun imported = Icntool(importArgs);
                ASSERT_EQ(imported.code, 0) << imported.err;
                EXPECT_EQ(imported.out, std::to_string(n) + "\n");
            }
            EXPECT_EQ(ReadFile("OUT.ICN"), fc.bytes);
        }

        // The text goes straight from one run's output to the next one's standard input. TEXT.ICN
        // starts absent in this file's own directory and grows by one icon a turn.
        for (int n = 1; n <= count; ++n) {
            const ToolRun text = Icntool({"text", "IN.ICN", "-n", std::to_string(n)});
            ASSERT_EQ(text.code, 0) << text.err;
            const ToolRun back = Icntool({"fromtext", "-", "TEXT.ICN"}, text.out);
            ASSERT_EQ(back.code, 0) << back.err;
        }
        EXPECT_EQ(ReadFile("TEXT.ICN"), fc.bytes) << "through text pictures";
    }
}

// Replacing writes over that icon only; the others and the length stay.
TEST(IcntoolRoundTrip, ReplaceWritesOverOneIconOnly) {
    WorkDir dir;
    // Both are 5 x 4 but start at different offsets, so b can take a's place without moving the
    // icons after it.
    const Bytes a = Picture(Pattern(5, 4, 0)), b = Picture(Pattern(5, 4, 7));
    const Bytes c = IconC();
    WriteFile("F.ICN", Concat({a, IconB(), c}));
    WriteFile("NEW.ICN", Concat({b, Picture(Pattern(10, 2, 3))}));
    ASSERT_EQ(Icntool({"export", "NEW.ICN", "-n", "2", "-o", "two.png"}).code, 0);
    const ToolRun replaced = Icntool({"import", "two.png", "F.ICN", "--replace", "2"});
    ASSERT_EQ(replaced.code, 0) << replaced.err;
    EXPECT_EQ(replaced.out, "2\n");
    EXPECT_EQ(ReadFile("F.ICN"), Concat({a, Picture(Pattern(10, 2, 3)), c}));

    // This starts from the file the first replacement left, so the bytes expected below hold both
    // changes. It also covers the --replace=1 spelling and a picture from standard input.
    const ToolRun first = Icntool({"fromtext", "-", "F.ICN", "--replace=1"}, Pattern(5, 4, 7));
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(ReadFile("F.ICN"), Concat({b, Picture(Pattern(10, 2, 3)), c}));
}

// ImageMagick from Debian makes PNG files of each kind from a plain picture
// in the 16 colours: indexed (as it chooses, and 8-bit), RGB and RGBA.
TEST(IcntoolRoundTrip, APngMadeByImageMagickImportsToItsPixels) {
    std::optional<fs::path> convert;
    // The first name found wins; if none is, convert stays empty and the test is skipped.
    for (const char* name : {"magick", "convert-im6.q16", "convert"}) {
        if ((convert = FindProgram(name))) break;
    }
    if (!convert) GTEST_SKIP() << "ImageMagick is not installed";
    WorkDir dir;
    // The last row holds each digit once, so all 16 colours occur whatever the pattern gives. It
    // is also the sixth row of the 16 x 6 in the header below.
    const std::string picture = Pattern(16, 5, 0) + "0123456789ABCDEF\n";
    const Bytes expected = Picture(picture);
    {
        // The enclosing block closes the stream, so the whole picture is on disk before
        // ImageMagick reads it.
        std::ofstream ppm("in.ppm");
        ppm << "P3\n16 6\n255\n";
        for (const std::string_view row : image::PictureRows(picture)) {
            for (const char c : row) {
                const Rgb8& rgb =
                    kEgaColours[std::size_t(std::stoi(std::string(1, c), nullptr, 16))];
                // Without the int casts the 8-bit samples would be written as characters, not as
                // the decimal numbers a P3 file needs.
                ppm << int(rgb[0]) << ' ' << int(rgb[1]) << ' ' << int(rgb[2]) << '\n';
            }
        }
    }
    for (const std::string kind : {"", "PNG8:", "PNG24:", "PNG32:"}) {
        SCOPED_TRACE(kind.empty() ? "ImageMagick's own choice" : kind);
        // Import appends, so an M.ICN from the previous kind would make the comparison fail.
        fs::remove("M.ICN");
        std::string command = "'";
        // The quotes keep a path with spaces in one piece for the shell. The prefix before
        // made.png picks the kind of PNG, as in PNG24:made.png, and an empty one leaves the choice
        // to ImageMagick.
        command += convert->string();
        command += "' in.ppm " + kind + "made.png 2>convert.txt";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const ToolRun imported = Icntool({"import", "made.png", "M.ICN"});
        ASSERT_EQ(imported.code, 0) << imported.err;
        EXPECT_EQ(imported.err, "");
        EXPECT_EQ(ReadFile("M.ICN"), expected);
    }
}

}  // namespace
}  // namespace kelp::test

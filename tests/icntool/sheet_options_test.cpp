// SPDX-License-Identifier: MIT
// sheet --columns, --padding, --no-numbers and --background, shown as text
// pictures of small sheets; the sheets cut back into icons by
// import --sheet.
#include <gtest/gtest.h>

#include "icntool/icntool_fixtures.hpp"
#include "platform/graphics/font8x8.hpp"
#include "support/png_read.hpp"

namespace kelp::test {
namespace {

// A sheet as a text picture: each pixel in one of the 16 colours as its hex
// digit, the grey ground as '-', the darker grey of the frames as '#'.
std::string SheetText(const RgbImage& sheet) {
    std::string text;
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const std::size_t at = (std::size_t(y) * sheet.width + x) * 3;
            const Rgb8 c{sheet.rgb[at], sheet.rgb[at + 1], sheet.rgb[at + 2]};
            const auto found = std::find(kEgaColours.begin(), kEgaColours.end(), c);
            if (found != kEgaColours.end()) {
                text += "0123456789ABCDEF"[found - kEgaColours.begin()];
            } else {
                text += c == Rgb8{128, 128, 128} ? '-' : c == Rgb8{96, 96, 96} ? '#' : '?';
            }
        }
        text += '\n';
    }
    return text;
}

// Colour type of a PNG file's header: 2 RGB, 3 indexed.
int ColourType(const Bytes& png) {
    return png.size() > 25 ? png[25] : -1;
}

// The 8x8 glyph of a digit as rows of ink and ground, at a column.
std::string Glyph(char digit, char ink, char ground, int left, int width) {
    std::string rows;
    for (int y = 0; y < 8; ++y) {
        std::string row(std::size_t(width), ground);
        for (int x = 0; x < 8; ++x) {
            if (kFont8x8[std::uint8_t(digit)][std::size_t(y)] & (0x80 >> x))
                row[std::size_t(left + x)] = ink;
        }
        rows += row + '\n';
    }
    return rows;
}

TEST(IcntoolSheetOptions, LayOutTheSheetAsAsked) {
    struct Case {
        const char* what;
        std::vector<std::string> icons;
        std::vector<std::string> options;
        std::string sheet;
        int colourType;
    };
    const std::vector<std::string> two{"12\n", "3\n4\n"};
    const std::vector<Case> cases{
        {"padding between and round the cells",
         two,
         {"--padding", "1", "--no-numbers"},
         "-------\n"
         "-12-3--\n"
         "----4--\n"
         "-------\n",
         2},
        {"more columns than icons",
         two,
         {"--columns", "3", "--padding", "1", "--no-numbers"},
         "----------\n"
         "-12-3-----\n"
         "----4-----\n"
         "----------\n",
         2},
        {"one column, no padding, a ground of colour 15",
         two,
         {"--columns", "1", "--padding", "0", "--no-numbers", "--background", "15"},
         "12\n"
         "FF\n"
         "3F\n"
         "4F\n",
         3},
        {"two rows on a ground of colour 2 at scale 2",
         {"5\n", "6\n", "7\n"},
         {"--padding", "1", "--no-numbers", "--background", "2", "--scale", "2"},
         "2222222222\n2222222222\n"
         "2255226622\n2255226622\n"
         "2222222222\n2222222222\n"
         "2277222222\n2277222222\n"
         "2222222222\n2222222222\n",
         3},
        {"the framed look without numbers",
         {"5\n"},
         {"--no-numbers"},
         "---------------\n---------------\n---------------\n---------------\n"
         "---------------\n---------------\n"
         "------###------\n"
         "------#5#------\n"
         "------###------\n"
         "---------------\n---------------\n---------------\n---------------\n"
         "---------------\n---------------\n",
         2},
        {"the framed look on black: frames in white",
         {"5\n"},
         {"--no-numbers", "--background", "0"},
         "000000000000000\n000000000000000\n000000000000000\n000000000000000\n"
         "000000000000000\n000000000000000\n"
         "000000FFF000000\n"
         "000000F5F000000\n"
         "000000FFF000000\n"
         "000000000000000\n000000000000000\n000000000000000\n000000000000000\n"
         "000000000000000\n000000000000000\n",
         3},
        {"a number below its icon, on white in black",
         {"9\n"},
         {"--padding", "1", "--background", "15"},
         "FFFFFFFFFF\n"
         "FFFF9FFFFF\n"
         "FFFFFFFFFF\nFFFFFFFFFF\nFFFFFFFFFF\n" +
             Glyph('1', '0', 'F', 1, 10) + "FFFFFFFFFF\n",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        Bytes file;
        for (const std::string& icon : c.icons)
            file = Concat({file, Picture(icon)});
        WriteFile("F.ICN", file);
        std::vector<std::string> args{"sheet", "F.ICN", "-o", "s.png"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ToolRun run = Icntool(args);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        const std::optional<RgbImage> sheet = ReadPng("s.png");
        ASSERT_TRUE(sheet);
        EXPECT_EQ(SheetText(*sheet), c.sheet);
        EXPECT_EQ(ColourType(ReadFile("s.png")), c.colourType);
    }
}

// What `sheet --no-numbers --padding P` writes, `import --sheet WxH
// --padding P` cuts back into the same icons; the empty cells after the
// last icon are left out.
TEST(IcntoolSheetOptions, ASheetCutsBackIntoItsIcons) {
    const Bytes icons = Concat({Picture("012\n345\n"), Picture("678\n9AB\n"), Picture("CDE\nF00\n"),
                                Picture("111\n000\n"), Picture("070\n707\n")});
    struct Case {
        std::vector<std::string> options;
    };
    const std::vector<Case> cases{
        {{"--padding", "0"}},
        {{"--padding", "1"}},
        {{"--padding", "3", "--columns", "4"}},
        {{"--padding", "2", "--background", "9"}},
        {{"--padding", "0", "--background", "14", "--columns", "3"}},
        {{"--padding", "1", "--scale", "2"}},
    };
    for (const Case& c : cases) {
        WorkDir dir;
        std::string padding;
        std::string scaled = "1";
        std::vector<std::string> args{"sheet", "F.ICN", "-o", "s.png", "--no-numbers"};
        for (std::size_t i = 0; i + 1 < c.options.size(); i += 2) {
            if (c.options[i] == "--padding") padding = c.options[i + 1];
            if (c.options[i] == "--scale") scaled = c.options[i + 1];
            args.insert(args.end(), {c.options[i], c.options[i + 1]});
        }
        SCOPED_TRACE(testing::PrintToString(args));
        WriteFile("F.ICN", icons);
        ASSERT_EQ(Icntool(args).code, 0);
        const int k = std::stoi(scaled);
        // At scale K the padding and the cells are K times larger.
        const std::string cell = std::to_string(3 * k) + "x" + std::to_string(2 * k);
        const ToolRun run =
            Icntool({"import", "s.png", "G.ICN", "--sheet", cell, "--padding",
                     std::to_string(std::stoi(padding) * k), "--scale-down", scaled});
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, "1\n2\n3\n4\n5\n");
        EXPECT_EQ(ReadFile("G.ICN"), icons);
    }
}

// A cell wholly of the background is no icon: on a ground of colour 0 an
// icon all of colour 0 does not come back. Appended icons follow the ones a
// file holds.
TEST(IcntoolSheetOptions, CellsWhollyOfTheBackgroundAreLeftOut) {
    WorkDir dir;
    WriteFile("F.ICN", Concat({Picture("12\n"), Picture("00\n"), Picture("03\n")}));
    ASSERT_EQ(Icntool({"sheet", "F.ICN", "-o", "s.png", "--no-numbers", "--padding", "1",
                       "--background", "0", "--columns", "3"})
                  .code,
              0);
    WriteFile("G.ICN", Picture("F\n"));
    const ToolRun run = Icntool({"import", "s.png", "G.ICN", "--sheet", "2x1", "--padding", "1"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "2\n3\n");
    EXPECT_EQ(ReadFile("G.ICN"), Concat({Picture("F\n"), Picture("12\n"), Picture("03\n")}));
}

}  // namespace
}  // namespace kelp::test

// SPDX-License-Identifier: MIT
// fromtext and text: the text pictures of the program's assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "icntool/icntool_fixtures.hpp"

namespace kelp::test {
namespace {

// The program's own icons, drawn as text pictures in assets/, make its
// Kelp.ICN; and a picture's comments, blank lines, blanks, '.' and lower case.
TEST(IcntoolText, ReadsPicturesAsTheAssetsHoldThem) {
    WorkDir dir;
    std::vector<std::filesystem::path> pictures;
    for (const auto& e : std::filesystem::directory_iterator(
             std::filesystem::path(KELP_SOURCE_DIR) / "assets/icons"))
        pictures.push_back(e.path());
    // A directory is listed in no set order, while the runs below all write to one K.ICN, so the
    // order of the pictures decides the order of the icons. Sorting by path makes the final byte
    // comparison repeatable.
    std::sort(pictures.begin(), pictures.end());
    for (const std::filesystem::path& picture : pictures) {
        const ToolRun run = Icntool({"fromtext", picture.string(), "K.ICN"});
        ASSERT_EQ(run.code, 0) << run.err;
    }
    EXPECT_EQ(ReadFile("K.ICN"), ReadFile(KELP_ICN_PATH));

    // The input - stands for standard input, which is the second argument here. From the row "
    // 0.2a" the blanks and the carriage return go, '.' counts as 0 and a as A, which leaves 002A.
    const ToolRun small = Icntool({"fromtext", "-", "F.ICN"}, "; two rows\n  0.2a\r\n\nF1c3\n");
    ASSERT_EQ(small.code, 0) << small.err;
    EXPECT_EQ(ReadFile("F.ICN"), Picture("002A\nF1C3\n"));
    EXPECT_EQ(Icntool({"text", "F.ICN"}).out, "002A\nF1C3\n");
}

TEST(IcntoolText, NamesTheLineOfAWrongPicture) {
    WorkDir dir;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"012\n34\n", "line 2: a row of 2 pixels after rows of 3"},
        {"; only a comment\n\n", "no rows of pixels"},
        {"01\n0g\n", "line 2: 'g' is not a hex digit (column 2)"},
    };
    // Lines and columns in the messages count from 1: in the last case g is the second character
    // of the second line.
    for (const auto& [text, message] : cases) {
        WriteFile("in.txt", Bytes(text.begin(), text.end()));
        const ToolRun run = Icntool({"fromtext", "in.txt", "F.ICN"});
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "icntool: in.txt: " + message + "\n");
    }
    // The cases share one directory, so this single check covers them all: a refused picture must
    // not leave an icon file behind.
    EXPECT_FALSE(std::filesystem::exists("F.ICN"));
}

TEST(IcntoolText, AnySizeAllowsIconsBeyondWhatTheEditorShows) {
    WorkDir dir;
    const ToolRun run = Icntool({"fromtext", "-", "F.ICN", "--any-size"}, Pattern(100, 2));
    ASSERT_EQ(run.code, 0) << run.err;
    // One Pattern text is both the input and the source of the expected bytes.
    EXPECT_EQ(ReadFile("F.ICN"), Picture(Pattern(100, 2)));
    EXPECT_EQ(Icntool({"text", "F.ICN", "-n", "1"}).out, Pattern(100, 2));
}

}  // namespace
}  // namespace kelp::test

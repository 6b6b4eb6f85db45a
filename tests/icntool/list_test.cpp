// SPDX-License-Identifier: MIT
// list: the icons of a file, or where and why its walk stops.
#include <gtest/gtest.h>

#include <filesystem>

#include "icn/icn_file.hpp"
#include "icntool/icntool_fixtures.hpp"
#include "iconlib/icn_by_name.hpp"
#include "iconlib/odd_files.hpp"

namespace kelp::test {
namespace {

struct ListCase {
    const char* what;
    Bytes bytes;
    int code;
    std::string out;
    std::string err;
};

TEST(IcntoolList, ShowsEachIconAndTheCountOrWhereTheWalkStops) {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    const std::string three = "    1       0  3x2\n    2      14  10x2\n    3      36  9x1\n";
    const std::string invalid = "icntool: F.ICN is not a valid icon file: ";
    const std::vector<ListCase> cases{
        {"three icons", Concat({a, b, c}), 0, three + "3 icons\n", ""},
        {"one icon", a, 0, "    1       0  3x2\n1 icon\n", ""},
        {"empty", {}, 0, "0 icons\n", ""},
        {"last icon cut short", Head(Concat({a, b}), 24), 0,
         "    1       0  3x2\n    2      14  10x2\n2 icons\n",
         "icntool: warning: F.ICN: the last icon is cut short: icon 2 (10 x 2) at byte 14 needs "
         "22 bytes, but the file ends after 10\n"},
        {"ends inside a header", Concat({a, b, c, {0x02, 0x00}}), 1, three,
         invalid + "at byte 50: the file ends inside the header of icon 4 (2 of its 4 bytes)\n"},
        {"width of 32,768", Concat({a, Header(32'767, 0, 10)}), 1, "    1       0  3x2\n",
         invalid + "at byte 14: the header of icon 2 gives 32768 x 1 pixels; an icon has at most "
                   "32,767 each way\n"},
        {"image too large", Header(1000, 1000, 6), 1, "",
         invalid + "at byte 0: the header of icon 1 gives 1001 x 1001 pixels, more than the 65,535 "
                   "bytes an icon can hold\n"},
        {"sixth icon beyond byte 131,070",
         Concat({BigIcon(0), BigIcon(1), BigIcon(2), BigIcon(3), BigIcon(4), BigIcon(5)}), 1,
         "    1       0  256x255\n    2   32646  256x255\n    3   65292  256x255\n"
         "    4   97938  256x255\n    5  130584  256x255\n",
         invalid + "at byte 163230: icon 6 starts beyond byte 131,070, where icon files end\n"},
    };
    for (const ListCase& lc : cases) {
        SCOPED_TRACE(lc.what);
        WorkDir dir;
        WriteFile("F.ICN", lc.bytes);
        const ToolRun run = Icntool({"list", "F.ICN"});
        EXPECT_EQ(run.code, lc.code);
        EXPECT_EQ(run.out, lc.out);
        EXPECT_EQ(run.err, lc.err);
        // One verdict: list takes a file for an icon file when the editor does.
        EXPECT_EQ(run.code == 0, IsIconFile("F.ICN", kTPImage));
    }
}

// The editor opens a file whose last icon is cut short, and so does icntool:
// the icons before it are whole, and can be shown and exported.
TEST(IcntoolList, TheWholeIconsOfAFileWhoseLastIconIsCutShortCanBeUsed) {
    WorkDir dir;
    WriteFile("T.ICN", Head(Concat({IconA(), IconB()}), 24));
    const ToolRun text = Icntool({"text", "T.ICN", "-n", "1"});
    EXPECT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out, "123\n456\n");
    const ToolRun exported = Icntool({"export", "T.ICN", "-n", "1", "-o", "one.png"});
    EXPECT_EQ(exported.code, 0) << exported.err;
    EXPECT_TRUE(std::filesystem::is_regular_file("one.png"));
}

// Names are found as the editor finds them; a missing file is named.
TEST(IcntoolList, FindsNamesInAnyLetterCaseAndNamesAMissingFile) {
    WorkDir dir;
    WriteFile("Mixed.Icn", IconA());
    EXPECT_EQ(Icntool({"list", "MIXED.ICN"}).out, "    1       0  3x2\n1 icon\n");
    const ToolRun missing = Icntool({"list", "NONE.ICN"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "icntool: Read of NONE.ICN failed: No such file or directory\n");
}

// A file that reports more bytes than it holds (a file of /sys behind a
// link) is walked over what it holds, as the editor walks it: its verdict is
// the editor's, not a failed read.
TEST(IcntoolList, WalksWhatAFileHoldsWhateverLengthItReports) {
    std::vector<std::uint8_t> held;
    const std::filesystem::path source = FileHoldingLessThanItReports(held);
    if (source.empty()) GTEST_SKIP() << "no file here reports more bytes than it holds";
    WorkDir dir;
    std::filesystem::create_symlink(source, "S.ICN");
    const ToolRun run = Icntool({"list", "S.ICN"});
    EXPECT_EQ(run.code, IsIconFile("S.ICN", kTPImage) ? 0 : 1) << run.err;
    EXPECT_EQ(run.err.find("ends first"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace kelp::test

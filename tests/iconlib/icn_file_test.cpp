// SPDX-License-Identifier: MIT
#include "icn/icn_file.hpp"
#include "icn/write.hpp"
#include "iconlib/icn_by_name.hpp"
#include "iconlib/load_icon.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "iconlib/icn_fixtures.hpp"
#include "iconlib/icon_entry.hpp"
#include "iconlib/image_cache.hpp"
#include "platform/child_process.hpp"
#include "platform/system/memory.hpp"

namespace kelp::test {
namespace {

// Builds small icon files in a temporary directory and checks what the header walks, the file
// helpers and NameOnly answer. FileCases pairs the bytes of one file with the expected answers,
// and the first test writes those bytes under one shared name and runs the walks on it. The other
// tests that need files make them in a WorkDir, which must exist before the first plain name is
// used. Fatal endings are caught by FatalText and compared as text.
struct FileCase {
    const char* what;
    Bytes bytes;
    // One more than the number of icons, so 1 for an empty file; 0 when the bytes are not an icon
    // file.
    int next;
    std::vector<std::string> dims;  // IconDimensions for n = 1, 2, 3, 4
    // Width - 1 and height - 1, each the largest among the icons passed before the walk stops;
    // both stay 0 when the first header already stops it.
    std::uint16_t maxW1, maxH1;
    // A number past the last icon gives the place where the walk stopped: with one icon of 14
    // bytes, n = 2, 3 and 4 all give 14. That place can lie past the end of a file cut short, as
    // 36 does for 31 bytes.
    std::vector<std::uint16_t> offsets;  // IconByteOffset for n = 1, 2, 3, 4
};

// An icon takes 4 header bytes, 4 planes of (width + 7) / 8 bytes per row, and 2 bytes more: 3 x 2
// gives 4 + 4 * 1 * 2 + 2 = 14 and 10 x 2 gives 4 + 4 * 2 * 2 + 2 = 22, hence the offsets 0, 14
// and 36. A last icon cut short still counts because its header is whole. Once a header stops the
// walk, higher numbers repeat the answer for that header.
std::vector<FileCase> FileCases() {
    const Bytes a = IconA(), b = IconB(), c = IconC();
    return {
        {"empty", {}, 1, {"EOF", "EOF", "EOF", "EOF"}, 0, 0, {0, 0, 0, 0}},
        {"one icon", a, 2, {"3x2", "EOF", "EOF", "EOF"}, 2, 1, {0, 14, 14, 14}},
        {"three icons", Concat({a, b, c}), 4, {"3x2", "10x2", "9x1", "EOF"}, 9, 1, {0, 14, 36, 50}},
        {"last icon cut short",
         Head(Concat({a, b}), 14 + 17),
         3,
         {"3x2", "10x2", "EOF", "EOF"},
         9,
         1,
         {0, 14, 36, 36}},
        {"header of 65,535",
         Header(0xFFFF, 1, 10),
         0,
         {"65536x2", "65536x2", "65536x2", "65536x2"},
         0,
         0,
         {0, 0, 0, 0}},
        {"image size 0",
         Header(1000, 1000, 6),
         0,
         {"1001x1001", "1001x1001", "1001x1001", "1001x1001"},
         0,
         0,
         {0, 0, 0, 0}},
        {"ends inside a header",
         Concat({a, {0x02, 0x00}}),
         0,
         {"3x2", "OutOfRange", "OutOfRange", "OutOfRange"},
         2,
         1,
         {0, 14, 14, 14}},
        {"one byte",
         {0x07},
         0,
         {"OutOfRange", "OutOfRange", "OutOfRange", "OutOfRange"},
         0,
         0,
         {0, 0, 0, 0}},
        // Counted in 2-byte units, positions reach byte 131,070: the fourth
        // icon, at 97,938, counts (its offset shows as 65,535, the largest
        // 16-bit value); a sixth, at 163,230, lies beyond.
        {"fourth icon beyond byte 65,535",
         Concat({BigIcon(0), BigIcon(1), BigIcon(2), BigIcon(3)}),
         5,
         {"256x255", "256x255", "256x255", "256x255"},
         255,
         254,
         {0, 32646, 65292, 65535}},
        {"sixth icon beyond byte 131,070",
         Concat({BigIcon(0), BigIcon(1), BigIcon(2), BigIcon(3), BigIcon(4), BigIcon(5)}),
         0,
         {"256x255", "256x255", "256x255", "256x255"},
         255,
         254,
         {0, 32646, 65292, 65535}},
    };
}

TEST(IcnFile, HeaderWalksGiveCountsDimensionsAndOffsets) {
    WorkDir dir;
    for (const FileCase& fc : FileCases()) {
        SCOPED_TRACE(fc.what);
        // WriteFile truncates, so no bytes of the previous case remain under the shared name.
        WriteFile("CASE.ICN", fc.bytes);
        EXPECT_EQ(NextIconNumber("CASE.ICN", kTPImage), fc.next);
        // An empty file passes as an icon file, since its next number is 1.
        EXPECT_EQ(IsIconFile("CASE.ICN", kTPImage), fc.next != 0);
        // Icon numbers start at 1 and the expectation vectors at 0, hence n - 1.
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(Text(IconDimensions("CASE.ICN", kTPImage, n)), fc.dims[n - 1]) << "n = " << n;
            EXPECT_EQ(IconByteOffset("CASE.ICN", kTPImage, n), fc.offsets[n - 1]) << "n = " << n;
        }
        const icn::HeaderWords max = MaxIconDimensions("CASE.ICN", kTPImage);
        EXPECT_EQ(max.w1, fc.maxW1);
        EXPECT_EQ(max.h1, fc.maxH1);
    }
}

TEST(IcnFile, NumbersBelowOneAndOtherFileTypes) {
    WorkDir dir;
    WriteFile("THREE.ICN", Concat({IconA(), IconB(), IconC()}));
    EXPECT_EQ(Text(IconDimensions("THREE.ICN", kTPImage, 0)), "OutOfRange");
    EXPECT_EQ(Text(IconDimensions("THREE.ICN", kTPImage, -1)), "OutOfRange");
    // An offset of 0 is also the right answer for icon 1, so it cannot tell a caller that the
    // number was out of range; IconDimensions can.
    EXPECT_EQ(IconByteOffset("THREE.ICN", kTPImage, 0), 0);
    EXPECT_EQ(IconByteOffset("THREE.ICN", kTPImage, -5), 0);
    // Under kTPImage this file has next number 4 and icon 3 at offset 36. These types give 0
    // instead, and an optional without a value, which Text turns into "".
    for (std::uint8_t type : {0, 2}) {
        EXPECT_EQ(NextIconNumber("THREE.ICN", type), 0);
        EXPECT_EQ(Text(IconDimensions("THREE.ICN", type, 1)), "");
        EXPECT_EQ(IconByteOffset("THREE.ICN", type, 3), 0);
    }
}

TEST(IcnFile, WalkingAFileThatCannotBeOpenedIsFatal) {
    WorkDir dir;
    std::filesystem::create_directory("DIR.ICN");
    // Had the walk returned normally, FatalText would give "no fatal error" and the comparison
    // would fail.
    EXPECT_EQ(FatalText([] { NextIconNumber("GONE.ICN", kTPImage); }),
              "ERROR: Open of GONE.ICN failed: No such file or directory");
    EXPECT_EQ(FatalText([] { IconDimensions("DIR.ICN", kTPImage, 1); }),
              "ERROR: Open of DIR.ICN failed: Is a directory");
    // An empty name has a reason of its own, and the two spaces in the message are where the name
    // would stand.
    EXPECT_EQ(FatalText([] { MaxIconDimensions("", kTPImage); }),
              "ERROR: Open of  failed: no file name");
}

TEST(IcnFile, FileExistsAndCreateEmptyFile) {
    WorkDir dir;
    std::filesystem::create_directory("DIR.ICN");
    EXPECT_FALSE(FileExists(""));
    EXPECT_FALSE(FileExists("NEW.ICN"));
    EXPECT_FALSE(FileExists("DIR.ICN"));  // not a regular file

    // The file has content, so that a create which truncated it would show in the comparison at
    // the end.
    WriteFile("OLD.ICN", IconA());
    EXPECT_TRUE(CreateEmptyFile("NEW.ICN").created);
    EXPECT_TRUE(FileExists("NEW.ICN"));
    EXPECT_EQ(ReadFile("NEW.ICN"), Bytes{});
    EXPECT_EQ(NextIconNumber("NEW.ICN", kTPImage), 1);

    // A name that is taken is neither cut nor followed.
    std::filesystem::create_directory("Elsewhere");
    // The target does not exist, so a create that followed the link would make it; the check that
    // Elsewhere is still empty rules that out.
    std::filesystem::create_symlink("Elsewhere/TARGET.ICN", "DANGLING.ICN");
    const struct {
        const char* name;
        // True when something already has the name, be it a file, a link or a directory; a missing
        // parent directory or an empty name fails with false.
        bool taken;
        const char* message;
    } refused[] = {
        {"OLD.ICN", true, "OLD.ICN cannot be created: File exists"},
        {"DANGLING.ICN", true, "DANGLING.ICN cannot be created: File exists"},
        {"DIR.ICN", true, "DIR.ICN cannot be created: File exists"},
        {"NO_SUCH_DIR/X.ICN", false,
         "NO_SUCH_DIR/X.ICN cannot be created: No such file or directory"},
        {"", false, " cannot be created: no file name"},
    };
    for (const auto& r : refused) {
        const CreateResult made = CreateEmptyFile(r.name);
        EXPECT_FALSE(made.created) << r.name;
        EXPECT_EQ(made.nameTaken, r.taken) << r.name;
        EXPECT_EQ(made.message, r.message);
    }
    EXPECT_EQ(ReadFile("OLD.ICN"), IconA());
    EXPECT_TRUE(std::filesystem::is_empty("Elsewhere"));
    EXPECT_FALSE(FileExists("NO_SUCH_DIR/X.ICN"));
}

// A file the user may read but not write is counted and loaded from like any
// other; only writing to it is refused. Root may write any file, so the checks
// run in a child that is an ordinary user.
TEST(IcnFile, AReadOnlyFileIsReadButNotWritten) {
    WorkDir dir;
    const Bytes a = IconA(), b = IconB();
    WriteFile("RO.ICN", a);
    std::filesystem::permissions("RO.ICN", std::filesystem::perms(0444));
    // The child returns one string, either the first check that failed or the refusal message, so
    // a single comparison in the parent covers both.
    const ChildReport report = RunInChild(
        [&]() -> std::string {
            if (!FileExists("RO.ICN")) return "FileExists is false";
            if (NextIconNumber("RO.ICN", kTPImage) != 2) return "NextIconNumber is not 2";
            if (Text(IconDimensions("RO.ICN", kTPImage, 1)) != "3x2")
                return "IconDimensions is not 3x2";
            MemoryBudget memory;
            ImageCache cache(memory);
            IconEntry loaded;
            LoadIcon(memory, cache, "RO.ICN", 1, loaded);
            if (!std::ranges::equal(loaded.image, a)) return "LoadIcon read other bytes";
            IconEntry entry;
            entry.width = 10;
            entry.height = 2;
            entry.image = b;
            // Number 2 is the next number of a file with one icon, so this asks for an append. The
            // lower-case name has to find RO.ICN; taken as a new name it would leave a second
            // file, which the check of dir.Names() would show.
            const WriteResult result = WriteIcon("ro.icn", kTPImage, 2, 2, entry);
            if (result.outcome != WriteOutcome::Refused) return "not refused: " + result.message;
            return result.message;
        },
        ChildUser::Unprivileged);
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    EXPECT_EQ(report.text, "ro.icn cannot be written: Permission denied");
    EXPECT_EQ(ReadFile("RO.ICN"), a);
    EXPECT_EQ(dir.Names(), std::set<std::string>{"RO.ICN"});
}

// Backslash, slash and colon all end the directory part, and the extension is looked for only
// after it, so the dot in DIR.D does not count. What remains is cut to 8 characters: LONGERNAME
// becomes LONGERNA.
TEST(IcnFile, NameOnly) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\ICONS\\SAMPLE.ICN", "SAMPLE"},
        {"Kelp.ICN", "Kelp"},
        {"TEST.", "TEST"},
        {"ICONS", "ICONS"},
        {"/home/user/icons/Ship.icn", "Ship"},
        {"A:LONGERNAME.ICN", "LONGERNA"},
        {"DIR.D\\FILE", "FILE"},
        {"C:\\ICONS\\", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameOnly(c.path), c.name) << c.path;
}

}  // namespace
}  // namespace kelp::test
